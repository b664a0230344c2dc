// Facet meshes: their colour arrays, flat shading with mirror twins and another look, and their
// drawing through the projected polygons (wire outlines, filled solid with progress and Stop,
// hit test).
#include "geometry/Facettes.h"
#include "geometry/Facettes2d.h"
#include "geometry/Polygone.h"
#include "render/Facettes2dDrawing.h"
#include "render/FacettesDrawing.h"
#include "render/Polygone3dDrawing.h"
#include "render/Scene.h"
#include "support/RecordingDeviceContext.h"
#include "VariantTestSupport.h"

#include <gtest/gtest.h>

namespace marelune {
namespace {

using test::RecordingDeviceContext;
using test::Recorded;
using test::RecordingProgress;
using test::lookingDown;

const Point3d kAbove{0, 0, 100};
const Point3d kBelow{0, 0, -100};

Eclairage lightAt(const Point3d& position)
{
    Eclairage light;
    light.position = position;
    return light;
}

// A unit square at (x, y) in the plane z = 0, wound counterclockwise seen from above.
void setSquare(Facettes& mesh, int f, double x, double y)
{
    mesh.setFacet(f, {x, y, 0}, {x + 1, y, 0}, {x + 1, y + 1, 0}, {x, y + 1, 0});
}

TEST(Facettes, ConstructionSizesTheArraysForTheMirror)
{
    const Facettes plain(4, 3, rgb(1, 2, 3), 8, Mirror::None);
    EXPECT_EQ(plain.count(), 12);
    EXPECT_TRUE(plain.open());
    EXPECT_EQ(plain.facetCount(), 3);
    EXPECT_EQ(plain.facetColours(), std::vector<Colour>(3, rgb(1, 2, 3)));

    const Facettes mirrored(3, 5, rgb(1, 2, 3), 8, Mirror::AboutY);
    EXPECT_EQ(mirrored.count(), 15);
    EXPECT_EQ(mirrored.shownFacetCount(), 10);
    EXPECT_EQ(mirrored.facetColours().size(), 10u);

    // A copy carries every array and the exponent.
    Facettes copy(mirrored);
    EXPECT_EQ(copy.facetColours(), mirrored.facetColours());
    EXPECT_EQ(copy.reflexion(), 8);
    EXPECT_EQ(copy.pointsPerFacet(), 3);
}

TEST(Facettes, MirroringLaterGivesEachTwinItsFacetsColour)
{
    Facettes mesh(4, 2, 0, 0, Mirror::None);
    mesh.setFacetColour(0, rgb(10, 0, 0));
    mesh.setFacetColour(1, rgb(20, 0, 0));
    mesh.setSymetrique(Mirror::AboutY);
    EXPECT_EQ(mesh.facetColours(), (std::vector<Colour>{rgb(10, 0, 0), rgb(20, 0, 0), rgb(20, 0, 0), rgb(10, 0, 0)}));
    EXPECT_EQ(shadeFacets(mesh, Eclairage{}, kAbove).visible.size(), 4u);
    mesh.setAllColours(rgb(7, 7, 7));
    EXPECT_EQ(mesh.facetColours(), std::vector<Colour>(4, rgb(7, 7, 7)));
}

TEST(Facettes, QuadrilateralsAndTrianglesFaceOppositeWaysForOneWinding)
{
    // The same three first points, counterclockwise from above: a quadrilateral faces up, a
    // triangle faces down.
    Facettes quads(4, 1, rgb(200, 100, 50), 0, Mirror::None);
    setSquare(quads, 0, 0, 0);
    Facettes triangles(3, 1, rgb(200, 100, 50), 0, Mirror::None);
    triangles.setFacet(0, {0, 0, 0}, {1, 0, 0}, {1, 1, 0});

    const Eclairage edgeOn = lightAt({100, 0, 0});  // half the colour whichever way a facet faces
    const FacetShading quadsAbove = shadeFacets(quads, edgeOn, kAbove);
    EXPECT_EQ(quadsAbove.visible[0], 1);
    EXPECT_EQ(quadsAbove.colours[0], rgb(100, 50, 25));
    EXPECT_EQ(shadeFacets(triangles, edgeOn, kAbove).visible[0], 0);

    const FacetShading trianglesBelow = shadeFacets(triangles, edgeOn, kBelow);
    EXPECT_EQ(trianglesBelow.visible[0], 1);
    EXPECT_EQ(trianglesBelow.colours[0], rgb(100, 50, 25));
}

TEST(Facettes, ALookShadesEveryFacetInItsColourAndHighlight)
{
    // Two facets of different colours and no highlight, shaded as one colour with a sharp
    // highlight: the same as a mesh made that way, whatever the mesh's own colours.
    Facettes own(4, 2, rgb(200, 100, 50), 0, Mirror::AboutY);
    own.setFacetColour(1, rgb(0, 0, 200));
    Facettes made(4, 2, rgb(10, 120, 240), 30, Mirror::AboutY);
    for (Facettes* mesh : {&own, &made}) {
        setSquare(*mesh, 0, 0, 1);
        mesh->setFacet(1, {3, 1, 0}, {4, 1, 0}, {4, 2, 1}, {3, 2, 1});
    }
    const Eclairage light = lightAt({2, 0, 60});
    const FacetShading looked = shadeFacets(own, light, kAbove, {.colour = rgb(10, 120, 240), .reflexion = 30});
    const FacetShading expected = shadeFacets(made, light, kAbove);
    EXPECT_EQ(looked.colours, expected.colours);
    EXPECT_EQ(looked.visible, expected.visible);
    EXPECT_NE(shadeFacets(own, light, kAbove).colours, expected.colours) << "the mesh's own look differs";
    EXPECT_EQ(own.facetColours()[1], rgb(0, 0, 200)) << "the mesh keeps its own colours";
}

TEST(Facettes, MirrorTwinIsShadedAsTheMirroredFacet)
{
    // Two facets of the half on the +y side, the first rising toward +y so that it faces -y; the
    // light stands on the +y side. The twins (indices 3 and 2) must shade exactly as the same
    // facets built mirrored by hand: the twin of facet 0 faces the light.
    const Point3d p[2][4] = {{{0, 1, 0}, {1, 1, 0}, {1, 2, 1}, {0, 2, 1}},
                             {{0, 3, 0}, {1, 3, 0}, {1, 4, 0}, {0, 4, 0}}};
    Facettes half(4, 2, 0, 0, Mirror::AboutY);
    Facettes byHand(4, 2, 0, 0, Mirror::None);
    const Colour halfColours[] = {rgb(200, 0, 0), rgb(0, 200, 0), rgb(0, 0, 200), rgb(100, 100, 100)};
    for (int f = 0; f < 4; ++f)
        half.setFacetColour(f, halfColours[f]);
    byHand.setFacetColour(0, halfColours[3]);  // the twins' own colours
    byHand.setFacetColour(1, halfColours[2]);
    const Point3d flip{1, -1, 1};
    for (int f = 0; f < 2; ++f) {
        half.setFacet(f, p[f][0], p[f][1], p[f][2], p[f][3]);
        // Mirroring reverses the winding; listing the points backwards restores it.
        byHand.setFacet(f, p[f][3] * flip, p[f][2] * flip, p[f][1] * flip, p[f][0] * flip);
    }
    const Eclairage light = lightAt({0, 100, 30});
    const FacetShading halfShading = shadeFacets(half, light, kAbove);
    const FacetShading byHandShading = shadeFacets(byHand, light, kAbove);

    EXPECT_EQ(halfShading.colours[3], byHandShading.colours[0]);
    EXPECT_EQ(halfShading.colours[2], byHandShading.colours[1]);
    EXPECT_LT(redOf(halfShading.colours[0]), 60);  // 200 at a quarter of the light
    EXPECT_GT(redOf(halfShading.colours[3]), 85);  // 100 almost fully lit
}

TEST(Facettes, WireDrawingOutlinesEveryFacetInTheCurrentPen)
{
    Facettes mesh(4, 2, 0, 0, Mirror::None);
    setSquare(mesh, 0, 0, 0);
    setSquare(mesh, 1, 2, 0);
    // The wire picture takes no shading: every facet is drawn, whichever way it faces.
    RecordingDeviceContext dc;
    const Pen pen{PenStyle::Dotted, 3, rgb(1, 2, 3)};
    dc.setPen(pen);
    draw(dc, lookingDown(), mesh, Projection::Absolute);

    const auto lines = dc.of(Recorded::Line);
    ASSERT_EQ(lines.size(), 8u);
    // The first square: four sides, the last back to the start.
    const std::vector<LogicalPoint> expected = {{500, 0}, {500, -10}, {490, -10}, {490, 0}, {500, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i].points[0], expected[i]);
        EXPECT_EQ(lines[i].points[1], expected[i + 1]);
        EXPECT_EQ(lines[i].pen, pen);
    }
    EXPECT_EQ(lines[4].points[0], (LogicalPoint{500, -20}));
}

TEST(Facettes, ShadedDrawingFillsTheVisibleFacetsInTheirColours)
{
    // Facet 0 faces up, facet 1 is wound the other way and faces down.
    Facettes mesh(4, 2, rgb(200, 100, 50), 0, Mirror::None);
    setSquare(mesh, 0, 0, 0);
    mesh.setFacet(1, {2, 0, 0}, {2, 1, 0}, {3, 1, 0}, {3, 0, 0});
    Scene scene;
    scene.camera = lookingDown();
    scene.eclairage.position = {100, 0, 0};  // edge-on: half the colour
    RecordingDeviceContext dc;
    const Pen pen{PenStyle::Dotted, 3, rgb(1, 2, 3)};
    dc.setPen(pen);
    dc.setBrush(rgb(9, 9, 9));
    RecordingProgress progress;
    drawShaded(dc, scene, mesh, Projection::Absolute, progress);

    const auto polygons = dc.of(Recorded::Polygon);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].points, (std::vector<LogicalPoint>{{500, 0}, {500, -10}, {490, -10}, {490, 0}}));
    EXPECT_EQ(polygons[0].brush, rgb(100, 50, 25));
    EXPECT_EQ(polygons[0].pen, (Pen{PenStyle::Solid, 0, rgb(100, 50, 25)}));
    EXPECT_EQ(dc.pen(), pen);  // pen and brush put back
    EXPECT_EQ(dc.brush(), rgb(9, 9, 9));
    EXPECT_TRUE(progress.opened.empty());  // eight points: no progress shown
}

// A strip of n unit squares along x, all visible, projected through the top camera.
Facettes2d squares(int n)
{
    Facettes mesh(4, n, rgb(50, 60, 70), 0, Mirror::None);
    for (int f = 0; f < n; ++f)
        setSquare(mesh, f, 2 * f, 0);
    const std::vector<Colour> colours(std::size_t(n), rgb(50, 60, 70));
    const std::vector<std::uint8_t> shown(std::size_t(n), 1);
    return Facettes2d(projectThrough(lookingDown(), mesh, Projection::Absolute), 4, colours, shown);
}

TEST(Facettes2d, FillSkipsPolygonsOutsideTheRepaintedArea)
{
    const Camera camera = lookingDown();
    ViewTransform transform = camera.transform;
    transform.clipRect = {0, -15, 1000, -1000};  // from logical y -15 down: squares 1 and 2
    RecordingDeviceContext dc;
    RecordingProgress progress;
    fillPolygons(dc, transform, squares(3), progress);
    const auto polygons = dc.of(Recorded::Polygon);
    ASSERT_EQ(polygons.size(), 2u);
    EXPECT_EQ(polygons[0].points[0], (LogicalPoint{500, -20}));
}

TEST(Facettes2d, LargeFillsReportProgressAndStopWhenAsked)
{
    const Camera camera = lookingDown();
    {
        // 251 squares are 1004 points: the report opens, moves by polygon and closes.
        RecordingDeviceContext dc;
        RecordingProgress progress;
        fillPolygons(dc, camera.transform, squares(251), progress);
        EXPECT_EQ(progress.opened, std::vector<std::string>{"Decoration processing..."});
        ASSERT_EQ(progress.percents.size(), 251u);
        EXPECT_EQ(progress.percents[0], 0);
        EXPECT_EQ(progress.percents[125], 500 * 100 / 1004);
        EXPECT_EQ(progress.closes, 1);
        EXPECT_EQ(dc.of(Recorded::Polygon).size(), 251u);
    }
    {
        // Stop at the tenth polygon: ten are drawn, the report is still closed.
        RecordingDeviceContext dc;
        RecordingProgress progress(10);
        fillPolygons(dc, camera.transform, squares(251), progress);
        EXPECT_EQ(dc.of(Recorded::Polygon).size(), 10u);
        EXPECT_EQ(progress.closes, 1);
    }
    {
        // 250 squares are 1000 points, and a printer never shows the report.
        RecordingDeviceContext screen;
        RecordingDeviceContext printer;
        printer.printer = true;
        RecordingProgress small, printed;
        fillPolygons(screen, camera.transform, squares(250), small);
        fillPolygons(printer, camera.transform, squares(251), printed);
        EXPECT_TRUE(small.opened.empty());
        EXPECT_TRUE(printed.opened.empty());
        EXPECT_EQ(printer.of(Recorded::Polygon).size(), 251u);
    }
}

TEST(Facettes2d, ContainsTestsEachPolygonInTurn)
{
    const Facettes2d flat = squares(3);  // view-plane squares [-1, 0] x [-2f - 1, -2f]
    const struct {
        Point2d q;
        bool inside;
    } cases[] = {
        {{-0.5, -0.5}, true},   // first square
        {{-0.5, -4.5}, true},   // last square
        {{-0.5, -1.5}, false},  // the gap between two squares
        {{0.5, -0.5}, false},   // beside them
    };
    for (const auto& c : cases)
        EXPECT_EQ(flat.contains(c.q), c.inside) << c.q.x << ", " << c.q.y;
}

TEST(Facettes, ContainsAPointSeenOnAnyFacet)
{
    Facettes mesh(4, 2, 0, 0, Mirror::AboutY);
    setSquare(mesh, 0, 0, 1);
    setSquare(mesh, 1, 3, 1);
    const Camera camera = lookingDown();
    EXPECT_TRUE(contains(camera, mesh, {0.5, 1.5, 40}));  // height does not matter from above
    EXPECT_TRUE(contains(camera, mesh, {3.5, -1.5, 0}));  // on the mirror half
    EXPECT_FALSE(contains(camera, mesh, {2.5, 1.5, 0}));
}

}  // namespace
}  // namespace marelune
