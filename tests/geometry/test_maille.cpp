// Surface cells of the smoothed solid: neighbours, normal, corner queries, the plane under a
// pixel, and the smooth shading of points inside the cell.
#include "geometry/Maille.h"
#include "geometry/Segment3d.h"
#include "render/CellShader.h"
#include "render/MailleDrawing.h"
#include "render/Scene.h"
#include "VariantTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace marelune {
namespace {

using test::lookingDown;

// The unit square in the plane z = 0, counterclockwise seen from above.
Maille unitCell(Colour colour = rgb(200, 100, 50), int reflexion = 0)
{
    return Maille({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, colour, reflexion, 5, Maille::neighboursOf(5, 4, 3));
}

TEST(Maille, NeighboursStopAtTheEdgesOfTheMesh)
{
    // Three rows of four cells.
    const struct {
        int i;
        int previous, next, below, above;
    } cases[] = {
        {0, -1, 1, -1, 4},  {3, 2, -1, -1, 7}, {4, -1, 5, 0, 8},
        {5, 4, 6, 1, 9},    {8, -1, 9, 4, -1}, {11, 10, -1, 7, -1},
    };
    for (const auto& c : cases) {
        const Maille::Neighbours n = Maille::neighboursOf(c.i, 4, 3);
        EXPECT_EQ(n.previous, c.previous) << c.i;
        EXPECT_EQ(n.next, c.next) << c.i;
        EXPECT_EQ(n.below, c.below) << c.i;
        EXPECT_EQ(n.above, c.above) << c.i;
    }
}

TEST(Maille, ConstructionStoresACellWithItsUnitNormal)
{
    const Maille cell = unitCell(rgb(1, 2, 3), 2);
    EXPECT_FALSE(cell.open());
    EXPECT_EQ(cell.count(), 4);
    EXPECT_EQ(cell.normal(), (Point3d{0, 0, 1}));
    EXPECT_EQ(cell.colour, rgb(1, 2, 3));
    EXPECT_EQ(cell.index, 5);
    EXPECT_EQ(cell.neighbours.below, 1);
    EXPECT_DOUBLE_EQ(cell.highlightNorm(), std::numbers::pi / 2);
    EXPECT_EQ(cell.vertexNormals[2], (Point3d{}));

    // A warped cell takes the normal of its diagonals' plane, of unit length.
    const Maille warped({0, 0, 0}, {2, 0, 1}, {2, 2, 0}, {0, 2, 1}, 0, 0, 0, {});
    EXPECT_NEAR(norm(warped.normal()), 1, 1e-12);
    EXPECT_GT(warped.normal().z, 0);

    // Corners that span no area leave no normal rather than a NaN.
    const Maille flat({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, 0, 0, 0, {});
    EXPECT_EQ(flat.normal(), (Point3d{}));

    const Maille blank;
    EXPECT_EQ(blank.colour, 0xfffffu);
    EXPECT_FALSE(blank.open());
    EXPECT_EQ(blank.normal(), (Point3d{}));
}

TEST(Maille, CopiesKeepTheCornerNormals)
{
    // The mesh is an array of cells: growing or copying it must not lose what the mesh code
    // worked out for the corners.
    Maille cell = unitCell();
    cell.vertexNormals[1] = {0, 1, 1};
    cell.cornerFlags[1] = 1;
    cell.u = 12.5;
    std::vector<Maille> mesh{cell};
    mesh.reserve(100);
    const Maille copy = mesh[0];
    EXPECT_EQ(copy.vertexNormals[1], (Point3d{0, 1, 1}));
    EXPECT_EQ(copy.cornerFlags[1], 1);
    EXPECT_EQ(copy.u, 12.5);

    cell.resetVertexNormals();
    EXPECT_EQ(cell.vertexNormals[1], (Point3d{}));
    EXPECT_EQ(cell.cornerFlags[1], 0);
}

TEST(Maille, CornerQueries)
{
    const Maille cell({0, 0, 0}, {3, 0, 0}, {3, 4, 0}, {0, 4, 0}, 0, 0, 0, {});
    EXPECT_EQ(cell.cornerIndex({3, 4, 0}), 2);
    EXPECT_EQ(cell.cornerIndex({3, 4, 1e-12}), -1);  // exactly equal only
    EXPECT_DOUBLE_EQ(cell.edgeLength(0), 3);
    EXPECT_DOUBLE_EQ(cell.edgeLength(1), 4);
    EXPECT_DOUBLE_EQ(cell.edgeLength(3), 4);  // back from c3 to c0

    Camera camera = lookingDown();
    EXPECT_TRUE(facesEye(camera, cell));
    camera.eye = {0, 0, -100};
    EXPECT_FALSE(facesEye(camera, cell));
    camera.eye = {100, 2, 0};  // edge-on still counts
    EXPECT_TRUE(facesEye(camera, cell));
}

TEST(Maille, IntersectLineFindsThePointOfTheCellUnderALine)
{
    const Maille cell({0, 0, 5}, {1, 0, 5}, {1, 1, 5}, {0, 1, 5}, 0, 0, 0, {});
    const Point3d down = cell.intersectLine(Segment3d({2, 3, 100}, {2, 3, 0}));
    EXPECT_NEAR(down.x, 2, 1e-12);
    EXPECT_NEAR(down.y, 3, 1e-12);
    EXPECT_NEAR(down.z, 5, 1e-12);
    const Point3d slanted = cell.intersectLine(Segment3d({0, 0, 0}, {1, 1, 1}));
    EXPECT_NEAR(slanted.x, 5, 1e-9);
    EXPECT_NEAR(slanted.z, 5, 1e-9);
    // A line along the plane has no meeting point: its own point stands in.
    EXPECT_EQ(cell.intersectLine(Segment3d({0, 0, 7}, {1, 0, 7})), (Point3d{0, 0, 7}));
}

// Seen from above with the light straight above the point q, so that the diffuse part is the
// cosine of the blended normal with the vertical.
Scene sceneAbove(const Point3d& q)
{
    Scene scene;
    scene.camera = lookingDown();
    scene.eclairage.position = q + Point3d{0, 0, 1000};
    return scene;
}

TEST(Maille, ShadeAtBlendsTheCornerNormals)
{
    Maille cell = unitCell(rgb(200, 200, 200));
    // The normals lean toward -x on the x = 0 side and toward +x on the x = 1 side.
    cell.vertexNormals = {Point3d{-1, 0, 1}, Point3d{1, 0, 1}, Point3d{1, 0, 1}, Point3d{-1, 0, 1}};
    // A normal 45 degrees from the light gives (cos 45 + 1) / 2 of the colour: 170.7.
    const struct {
        const char* what;
        Point3d q;
        int red;
    } cases[] = {
        {"on the x = 0 edge: that edge alone", {0, 0.5, 0}, 170},
        {"on the x = 1 edge", {1, 0.3, 0}, 170},
        {"at a corner, no overflow", {0, 0, 0}, 170},
        {"in the middle the two sides cancel to upright", {0.5, 0.5, 0}, 200},
        // Inverse-distance blend of the four edges gives the normal (-0.5, 0, 1) here: 189.4.
        {"off the middle it leans a little", {0.25, 0.5, 0}, 189},
    };
    for (const auto& c : cases) {
        const std::optional<Colour> colour = shadeAt(sceneAbove(c.q), cell, c.q, std::nullopt);
        ASSERT_TRUE(colour.has_value()) << c.what;
        EXPECT_EQ(redOf(*colour), c.red) << c.what;
    }
}

TEST(Maille, ShadeAtUsesTheGivenColourAndHidesWhatFacesAway)
{
    Maille cell = unitCell(rgb(200, 100, 50));
    cell.vertexNormals = {Point3d{0, 0, 1}, Point3d{0, 0, 1}, Point3d{0, 0, -1}, Point3d{0, 0, -1}};
    const Scene scene = sceneAbove({0.5, 0, 0});
    EXPECT_EQ(shadeAt(scene, cell, {0.5, 0, 0}, std::nullopt), rgb(200, 100, 50)) << "the cell's own colour";
    EXPECT_EQ(shadeAt(scene, cell, {0.5, 0, 0}, rgb(10, 20, 30)), rgb(10, 20, 30)) << "a decoration colour";
    EXPECT_EQ(shadeAt(scene, cell, {0.5, 1, 0}, std::nullopt), std::nullopt) << "normals turned down there";
}

// The smoothed solid shades four points of a row side by side. Each lane must come out as its
// point alone would, whatever shares the batch with it (a point on an edge, a corner, one facing
// away), and within a level of shadeAt, which works each point out from scratch.
TEST(Maille, CellShaderShadesEachPointOfABatchAsAlone)
{
    Maille cell = unitCell(rgb(200, 160, 90), 12);
    cell.vertexNormals = {Point3d{-1, 0, 1}, Point3d{1, 0.3, 1}, Point3d{1, 0, -0.2}, Point3d{-1, -0.4, 1}};
    Scene scene;
    scene.camera = lookingDown();
    scene.eclairage.position = {3, -2, 40};
    const CellShader shader(cell, scene);
    std::array<Colour, CellShader::kLanes> base;
    base.fill(cell.colour);
    const auto withinALevel = [](std::optional<Colour> a, std::optional<Colour> b) {
        return a.has_value() == b.has_value() &&
               (!a || (std::abs(redOf(*a) - redOf(*b)) <= 1 && std::abs(greenOf(*a) - greenOf(*b)) <= 1 &&
                       std::abs(blueOf(*a) - blueOf(*b)) <= 1));
    };

    // Rows along the bottom edge, through the middle and along the top edge; offsets from the
    // left edge to the right one.
    const Point3d step{0.111, 0, 0};
    const std::array<int, 6> offsets = {0, 9, 2, 4, 7, 5};
    for (const double y : {0.0, 0.5, 0.999}) {
        const Point3d start{0, y, 0};
        std::array<std::optional<Colour>, offsets.size()> alone;
        for (std::size_t p = 0; p < offsets.size(); ++p) {
            const int k = offsets[p];
            alone[p] = shader.shade(start, step, {k, k, k, k}, base)[0];
            EXPECT_TRUE(withinALevel(alone[p], shadeAt(scene, cell, start + step * k, std::nullopt)))
                << "y " << y << ", offset " << k;
        }
        for (std::size_t first = 0; first < offsets.size(); ++first) {
            CellShader::Offsets batch;
            for (std::size_t i = 0; i < batch.size(); ++i)
                batch[i] = offsets[(first + i) % offsets.size()];
            const CellShader::Colours colours = shader.shade(start, step, batch, base);
            for (std::size_t i = 0; i < batch.size(); ++i)
                EXPECT_EQ(colours[i], alone[(first + i) % offsets.size()]) << "y " << y << ", lane " << i;
        }
        EXPECT_EQ(alone[1].has_value(), y < 0.9) << "near the corner whose normal turns down the cell faces away";
    }
}

}  // namespace
}  // namespace marelune
