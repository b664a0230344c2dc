// The shape's further numbers (plan area and its centre, centre of volume, skin area, bottom over
// the curve): worked out by hand on a box, and on the sample boards against independent
// computations: the plan area against the whole outline's polygon, the centre of volume and
// the skin area against the closed mesh the workshop exports write.
#include "BoardFixtures.h"
#include "board/BoardSummary.h"
#include "board/ShapeMeasurements.h"
#include "io/SurfaceMesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace marelune {
namespace {

using test::BoxShape;
using test::boxBoard;
using test::hullThrough;
using test::loadedBoard;

TEST(ShapeMeasurements, ABoxMeasuresAsWorkedOutByHand)
{
    auto board = boxBoard();  // 200 x 50 x 6 cm
    board->recompute(Recompute::Sections);
    const ShapeMeasurements m = ShapeMeasurements::of(*board);
    EXPECT_NEAR(m.planArea, 200 * 50, 1e-6);
    EXPECT_NEAR(m.planAreaCentre, 100, 1e-9);
    EXPECT_NEAR(m.volumeCentre, 100, 1e-9);
    // Deck and bottom, two rails, tail and nose faces.
    EXPECT_NEAR(m.surfaceArea, 2 * 200 * 50 + 2 * 200 * 6 + 2 * 50 * 6, 1e-6);
    EXPECT_NEAR(m.bottomOverCurve, 200, 1e-9);
}

TEST(ShapeMeasurements, CentresFollowTheShape)
{
    // The outline widens from nothing at the tail to 50 cm at the nose: a triangle in plan, and
    // sections growing with the width. Both centres lie two thirds of the way to the nose.
    BoxShape shape;
    shape.outline = {{0, 0, 0}, {200, 25, 0}};
    auto board = boxBoard(shape);
    board->recompute(Recompute::Sections);
    const ShapeMeasurements m = ShapeMeasurements::of(*board);
    EXPECT_NEAR(m.planArea, 200 * 50 / 2, 1e-6);
    EXPECT_NEAR(m.planAreaCentre, 200 * 2 / 3.0, 1e-9);
    EXPECT_NEAR(m.volumeCentre, 200 * 2 / 3.0, 1e-6);
}

TEST(ShapeMeasurements, TheTapeRunsOverTheRocker)
{
    auto board = boxBoard();
    BoardTestAccess::hull(*board) = hullThrough({{0, 0, 6}, {80, 0, 0}, {200, 0, 12}});
    BoardTestAccess::rocker(*board) = 6;
    BoardTestAccess::scoop(*board) = 12;
    board->recompute(Recompute::Sections);
    const ShapeMeasurements m = ShapeMeasurements::of(*board);
    EXPECT_NEAR(m.bottomOverCurve, std::hypot(80.0, 6.0) + std::hypot(120.0, 12.0), 1e-9);
    // The outline is developed along the bottom: its plan runs over the tape's length.
    EXPECT_NEAR(m.planArea, m.bottomOverCurve * 50, 1e-6);
}

// The whole outline (the drawn half and its mirror image) as one polygon in plan: its area and
// the x of its centroid, by the shoelace formula.
void wholeOutline(const Polygone3d& half, double& area, double& centre)
{
    std::vector<Point3d> ring;
    for (int i = 0; i < half.count(); ++i)
        ring.push_back(half[i]);
    for (int i = half.count() - 1; i >= 0; --i)
        ring.push_back({half[i].x, -half[i].y, 0});
    double twice = 0;
    double moment = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Point3d& a = ring[i];
        const Point3d& b = ring[(i + 1) % ring.size()];
        const double c = a.x * b.y - b.x * a.y;
        twice += c;
        moment += (a.x + b.x) * c;
    }
    area = std::fabs(twice) / 2;
    centre = moment / (3 * twice);
}

// The closed skin's area, and the centroid of the solid it encloses (divergence theorem: the
// signed tetrahedra from the origin to each triangle).
void meshMeasures(const SurfaceMesh& mesh, double& area, double& volumeCentre)
{
    area = 0;
    double volume = 0;
    double moment = 0;
    for (const auto& t : mesh.triangles()) {
        const Point3d& a = mesh.vertices()[std::size_t(t[0])];
        const Point3d& b = mesh.vertices()[std::size_t(t[1])];
        const Point3d& c = mesh.vertices()[std::size_t(t[2])];
        area += norm(cross(b - a, c - a)) / 2;
        const double v = dot(a, cross(b, c)) / 6;
        volume += v;
        moment += v * (a.x + b.x + c.x) / 4;
    }
    volumeCentre = moment / volume;
}

class SampleBoard : public testing::TestWithParam<const char*> {};

TEST_P(SampleBoard, AgreesWithTheOutlinePolygonAndTheExportedMesh)
{
    auto board = loadedBoard(GetParam());
    const ShapeMeasurements m = ShapeMeasurements::of(*board);

    double planArea = 0;
    double planCentre = 0;
    wholeOutline(board->getOutline().samples(), planArea, planCentre);
    EXPECT_NEAR(m.planArea, planArea, planArea * 1e-9);
    EXPECT_NEAR(m.planAreaCentre, planCentre, 1e-6);
    EXPECT_NEAR(m.bottomOverCurve, board->getHull().samples().lengthBetween(0, board->getHull().samples().count() - 1),
                1e-9);

    board->setMeshLevel(false);
    double meshArea = 0;
    double meshCentre = 0;
    meshMeasures(SurfaceMesh(board->getMeshStrips()), meshArea, meshCentre);
    // The mesh takes fewer points round each section than the sections hold.
    EXPECT_NEAR(m.surfaceArea, meshArea, meshArea * 0.005);
    EXPECT_NEAR(m.volumeCentre, meshCentre, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Boards, SampleBoard, testing::Values("gun_v41.mrl", "windsurf_v4.mrl", "retrofish_v1.mrl"),
                         [](const auto& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('_'));
                         });

TEST(ShapeMeasurements, TheSummaryListsThemAfterTheDimensions)
{
    auto board = boxBoard();
    board->recompute(Recompute::Sections);
    const BoardSummary summary = BoardSummary::of(*board);
    EXPECT_EQ(summary.measurements[summary.firstShapeMeasurement].key, "planArea");
    EXPECT_EQ(summary.at("planArea").formatted(SystemeMesure::Cm), "10000 cm\u00b2");
    EXPECT_EQ(summary.at("surfaceArea").formatted(SystemeMesure::PiedsPouces), "24.76 sq ft");
    EXPECT_EQ(summary.at("bottomOverCurve").formatted(SystemeMesure::Cm), Mesure(200).format(1, StyleMesure::Normal, SystemeMesure::Cm));
}

}  // namespace
}  // namespace marelune
