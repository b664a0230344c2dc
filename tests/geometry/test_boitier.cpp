// Box fittings: the faces built from the shaper's corner, sizes and pitch; resizing, centring
// and moving; seating on two deck sections; hit test and drawing of pairs.
#include "geometry/Boitier.h"
#include "geometry/Segment3d.h"
#include "render/BoitierDrawing.h"
#include "render/FacettesDrawing.h"
#include "render/Scene.h"
#include "support/PointAssertions.h"
#include "support/RecordingDeviceContext.h"
#include "VariantTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace marelune {
namespace {

using test::RecordingDeviceContext;
using test::Recorded;
using test::expectNear;
using test::lookingDown;

// A fitting of the given corner and sizes (cm), level unless pitched, single unless paired.
Boitier::Description describe(const Point3d& corner, double longueur, double largeur, double hauteur, double angle = 0,
                              bool paire = false)
{
    Boitier::Description d;
    d.nom = "Footstrap_avant";
    d.position = corner;
    d.longueur = longueur;
    d.largeur = largeur;
    d.hauteur = hauteur;
    d.angle = angle;
    d.colour = rgb(200, 100, 50);
    d.paire = paire;
    return d;
}

Boitier::Description finBox(double angle = 0)
{
    Boitier::Description d = describe({14, -1.5, 3}, 27, 3, 4, angle);
    d.nom = "Aileron";
    d.colour = rgb(10, 20, 30);
    d.reflexion = 8;
    return d;
}

TEST(Boitier, LevelBoxHasItsTopAtTheCornerAndItsBottomBelow)
{
    const Boitier box(finBox());
    EXPECT_EQ(box.count(), 24);
    EXPECT_EQ(box.facetCount(), 6);
    EXPECT_EQ(box.nom(), "Aileron");
    EXPECT_EQ(box.facetColours(), std::vector<Colour>(6, rgb(10, 20, 30)));
    const struct {
        const char* what;
        Point3d got;
        Point3d expected;
    } corners[] = {
        {"top x0 y0", box.topX0Y0(), {14, -1.5, 3}},    {"top x0 y1", box.topX0Y1(), {14, 1.5, 3}},
        {"top x1 y0", box.topX1Y0(), {41, -1.5, 3}},    {"top x1 y1", box.topX1Y1(), {41, 1.5, 3}},
        {"bottom x0 y0", box.bottomX0Y0(), {14, -1.5, -1}}, {"bottom x0 y1", box.bottomX0Y1(), {14, 1.5, -1}},
        {"bottom x1 y0", box.bottomX1Y0(), {41, -1.5, -1}}, {"bottom x1 y1", box.bottomX1Y1(), {41, 1.5, -1}},
        {"top mid x0", box.topMidX0(), {14, 0, 3}},     {"top mid x1", box.topMidX1(), {41, 0, 3}},
        {"bottom mid x0", box.bottomMidX0(), {14, 0, -1}}, {"bottom mid x1", box.bottomMidX1(), {41, 0, -1}},
        {"centre", box.centre(), {27.5, 0, 1}},
    };
    for (const auto& c : corners)
        expectNear(c.got, c.expected, c.what);
}

TEST(Boitier, EveryFaceIsWoundOutward)
{
    // Shading relies on it: each face's normal, by the quadrilateral rule, points away from the
    // middle of the box.
    const Boitier box(finBox(0.3));
    const Point3d middle = box.centre();
    for (int f = 0; f < 6; ++f) {
        const Point3d& p0 = box[4 * f];
        const Point3d normal = cross(box[4 * f + 1] - p0, box[4 * f + 2] - p0);
        const Point3d faceMiddle = (p0 + box[4 * f + 1] + box[4 * f + 2] + box[4 * f + 3]) / 4;
        EXPECT_GT(dot(normal, faceMiddle - middle), 0) << "face " << f;
        // and the four points of a face lie in one plane
        EXPECT_NEAR(dot(normal, box[4 * f + 3] - p0), 0, 1e-9) << "face " << f;
    }
}

TEST(Boitier, PitchTurnsTheBoxAboutItsCorner)
{
    const double a = 0.2;
    const Boitier box(finBox(a));
    expectNear(box.topX0Y0(), {14, -1.5, 3}, "the corner stays");
    expectNear(box.topX1Y0(), {14 + 27 * std::cos(a), -1.5, 3 - 27 * std::sin(a)}, "a positive pitch lowers the nose");
    expectNear(box.bottomX0Y0(), {14 - 4 * std::sin(a), -1.5, 3 - 4 * std::cos(a)}, "bottom turns too");
}

TEST(Boitier, SetDimensionsRebuildsOnlyOnAChange)
{
    Boitier box(finBox());
    box.translate({0, 0, 5});  // as a seating would
    box.setDimensions(27, 3, 4);
    EXPECT_DOUBLE_EQ(box.topX0Y0().z, 8) << "unchanged sizes keep the moved points";

    box.setDimensions(20, 3, 4);
    EXPECT_DOUBLE_EQ(box.longueur(), 20);
    EXPECT_DOUBLE_EQ(box.topX0Y0().z, 3) << "a new size starts again from the corner";
    EXPECT_DOUBLE_EQ(box.topX1Y0().x, 34);
}

TEST(Boitier, MoveCentreToKeepsASingleFittingOnItsLine)
{
    Boitier single(finBox());
    single.moveCentreTo({100, 7, 2});
    expectNear(single.centre(), {100, 0, 2}, "single fitting");
    expectNear(single.position(), {86.5, -1.5, 4}, "corner moved with it");

    Boitier::Description d = finBox();
    d.paire = true;
    Boitier pair(d);
    pair.moveCentreTo({100, 7, 2});
    expectNear(pair.centre(), {100, 7, 2}, "pair");
    expectNear(pair.position(), {86.5, 5.5, 4}, "pair corner");
}

// A half section at station x from the bottom centre out and up to the deck centre, crossed
// twice by any half-width below 30 cm: at the bottom (z = 0) and at the deck.
Polygone3d boxSection(double x, double deck)
{
    Polygone3d section(4, false, Mirror::AboutY);
    section.setPlan(PlaneCode::YZ);
    section.store(0, {x, 0, 0});
    section.store(1, {x, 30, 0});
    section.store(2, {x, 30, deck});
    section.store(3, {x, 0, deck});
    return section;
}

// The same section with a bottom sample at half-width y: a line through it crosses the bottom twice.
Polygone3d boxSectionWithSampleAt(double x, double deck, double y)
{
    Polygone3d section = boxSection(x, deck);
    section.insertAt(1, {x, y, 0});
    return section;
}

// A section crossed once, at height z, by every half-width below 30 cm.
Polygone3d flatSection(double x, double z, double halfWidth = 30)
{
    Polygone3d section(2, true, Mirror::None);
    section.store(0, {x, 0, z});
    section.store(1, {x, halfWidth, z});
    return section;
}

double edgeZAt(const Boitier& box, double x)
{
    return yzAtXOnLine(Segment3d(box.topX0Y1(), box.topX1Y1()), x).z;
}

TEST(Boitier, PlaceOnSectionsSeatsTheTopEdgeOnTheDeck)
{
    const struct {
        const char* what;
        double angle;
        Polygone3d a;
        Polygone3d b;
        double za;
        double zb;
    } cases[] = {
        {"level deck", 0, boxSection(100, 8), boxSection(110, 8), 8, 8},
        {"rising deck", 0, boxSection(100, 8), boxSection(110, 10), 8, 10},
        {"falling deck", 0, boxSection(100, 8), boxSection(110, 5), 8, 5},
        // The shaper's own pitch is replaced by the deck's slope, not added to it.
        {"pitched box on a rising deck", 0.3, boxSection(100, 8), boxSection(110, 10), 8, 10},
        {"strap edge over a bottom sample", 0, boxSectionWithSampleAt(100, 8, 4), boxSectionWithSampleAt(110, 9, 4), 8, 9},
        {"sections crossed once", 0, flatSection(100, 6), flatSection(110, 7), 6, 7},
        {"section not reaching the box counts as 0", 0, flatSection(100, 6, 3), flatSection(110, 7), 0, 7},
    };
    for (const auto& c : cases) {
        const Boitier::Description d = describe({95, 2, 0}, 10, 2, 3, c.angle, true);
        Boitier seated(d);
        const Boitier before = seated;
        seated.placeOnSections(c.a, c.b);

        EXPECT_NEAR(edgeZAt(seated, 100), c.za, 1e-9) << c.what;
        EXPECT_NEAR(edgeZAt(seated, 110), c.zb, 1e-9) << c.what;
        EXPECT_DOUBLE_EQ(seated.topX0Y1().y, 4) << c.what;
        // Only the points move: the corner and pitch the file keeps are the shaper's.
        EXPECT_EQ(seated.position(), d.position) << c.what;
        EXPECT_EQ(seated.angle(), c.angle) << c.what;
        // and the box stays the same box
        for (int i = 1; i < 24; ++i)
            EXPECT_NEAR(norm(seated[i] - seated[0]), norm(before[i] - before[0]), 1e-9) << c.what << ", point " << i;
    }
}

TEST(Boitier, PlaceOnSectionsAtOneStationOnlyLifts)
{
    Boitier seated(describe({95, 2, 0}, 10, 2, 3));
    seated.placeOnSections(boxSection(100, 8), boxSection(100, 12));
    for (int i = 0; i < 24; ++i)
        ASSERT_TRUE(std::isfinite(seated[i].x) && std::isfinite(seated[i].z)) << "point " << i;
    EXPECT_DOUBLE_EQ(seated.topX0Y1().z, 8);
    EXPECT_DOUBLE_EQ(seated.topX1Y1().z, 8);
}

TEST(Boitier, APairIsHitAndDrawnOnBothSides)
{
    Boitier::Description d = describe({80, 3, 10}, 10, 2, 3);
    const Camera camera = lookingDown();
    const Point3d onTwin{85, -4, 0};
    const Point3d onBox{85, 4, 0};

    const Boitier single(d);
    EXPECT_TRUE(contains(camera, single, onBox));
    EXPECT_FALSE(contains(camera, single, onTwin));
    RecordingDeviceContext singleDc;
    draw(singleDc, camera, single, Projection::Absolute);
    EXPECT_EQ(singleDc.of(Recorded::Line).size(), 24u);

    d.paire = true;
    const Boitier pair(d);
    EXPECT_TRUE(contains(camera, pair, onTwin));
    EXPECT_FALSE(contains(camera, pair, {85, 0, 0}));
    RecordingDeviceContext pairDc;
    draw(pairDc, camera, pair, Projection::Absolute);
    const auto lines = pairDc.of(Recorded::Line);
    ASSERT_EQ(lines.size(), 48u);
    // The twin's lines are the box's seen across the axis, which lies at logical x = 500.
    for (std::size_t i = 0; i < 24; ++i) {
        EXPECT_EQ(lines[24 + i].points[0].x, 1000 - lines[i].points[0].x);
        EXPECT_EQ(lines[24 + i].points[0].y, lines[i].points[0].y);
    }
    EXPECT_EQ(pair.count(), 24) << "drawing a pair leaves the box itself alone";
    EXPECT_DOUBLE_EQ(pair.topX0Y0().y, 3);
}

TEST(Boitier, DrawFacesShowsOnlyTheChosenFace)
{
    const struct {
        BoxFaces which;
        Point3d eye;
        bool paire;
        std::size_t polygons;
        double polygonZ;  // of the face drawn, to tell top from bottom
    } cases[] = {
        {BoxFaces::Top, {0, 0, 100}, false, 1, 10},  // top of a deck fitting, seen from above
        {BoxFaces::Bottom, {0, 0, 100}, false, 0, 0},   // the bottom cannot be seen from above
        {BoxFaces::Bottom, {0, 0, -100}, false, 1, 7},  // the fin box's bottom from below
        {BoxFaces::Top, {0, 0, -100}, false, 0, 0},
        {BoxFaces::TopAndBottom, {0, 0, 100}, false, 1, 10},  // only the top faces the eye
        {BoxFaces::Top, {0, 0, 100}, true, 2, 10},  // a pair: the twin too, in the same colour
    };
    for (const auto& c : cases) {
        Boitier fitting(describe({80, 3, 10}, 10, 2, 3, 0, c.paire));
        Scene scene;
        scene.camera = lookingDown();
        scene.camera.eye = c.eye;
        scene.camera.updateAngles();
        scene.eclairage.position = c.eye;
        RecordingDeviceContext dc;
        drawFaces(dc, scene, fitting, c.which);
        const auto polygons = dc.of(Recorded::Polygon);
        ASSERT_EQ(polygons.size(), c.polygons) << "which " << int(c.which) << ", eye z " << c.eye.z;
        if (c.polygons == 0)
            continue;
        // The face drawn first is the chosen one, its points in the face's own order, in its
        // shaded colour; a twin shares that colour.
        const int face = c.polygonZ == 10 ? Boitier::FaceTop : Boitier::FaceBottom;
        for (const auto& p : polygons)
            EXPECT_EQ(p.brush, shadeFacets(fitting, scene.eclairage, scene.camera.eye).colours[std::size_t(face)]);
        for (int i = 0; i < 4; ++i) {
            const Point3d& p = fitting[4 * face + i];
            EXPECT_DOUBLE_EQ(p.z, c.polygonZ);
            EXPECT_EQ(polygons[0].points[std::size_t(i)],
                      scene.camera.transform.worldToLogicalPoint(scene.camera.project(p, false)))
                << "which " << int(c.which) << ", point " << i;
        }
    }
}

}  // namespace
}  // namespace marelune
