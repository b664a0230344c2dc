// The surface of a box-like board, whose sections are all the same rectangle: sections, volume,
// deck, rail-edge line, shape lines, mesh strips and core sections can be checked by hand.
#include "BoardFixtures.h"

#include "board/ChangeMask.h"
#include "board/EtatCalcul.h"
#include "board/MeshStripsBuilder.h"
#include "geometry/Facettes.h"
#include "support/BoardTestAccess.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace marelune {
namespace {

using test::BoxShape;
using test::boxBoard;

constexpr double kEps = 1e-9;

class BoxSurface : public ::testing::Test {
protected:
    BoxShape shape;
    std::unique_ptr<PlancheStd> board = boxBoard(shape);
    void SetUp() override { board->recompute(Recompute::Sections); }
    double area() const { return shape.width * shape.thickness; }
};

TEST_F(BoxSurface, EverySectionIsTheFullRectangle)
{
    const int n = shape.intermediates;
    ASSERT_EQ(board->getIntermediates().size(), std::size_t(n));
    EXPECT_EQ(board->builtState(), EtatCalcul::BaseCurvesFitted | EtatCalcul::IntermediatesBuilt);
    EXPECT_NEAR(board->getIntermediates().front()[0].x, 0, kEps);
    EXPECT_NEAR(board->getIntermediates().back()[0].x, shape.length, kEps);
    for (int k = 0; k < n; ++k) {
        const Polygone3d& section = board->getIntermediates()[std::size_t(k)];
        SCOPED_TRACE(k);
        if (k > 0) {
            EXPECT_GE(section[0].x, board->getIntermediates()[std::size_t(k - 1)][0].x);
        }
        EXPECT_NEAR(section.sectionArea(), area(), 1e-9);
        EXPECT_NEAR(section.maxY(), shape.width / 2, kEps);
        EXPECT_NEAR(section.minZ(), 0, kEps);
        EXPECT_NEAR(section.maxZ(), shape.thickness, kEps);
    }
}

// At the tail too the deck stands a thickness above the hull, square to it, so that the tail
// section has its full height.
TEST_F(BoxSurface, DeckStandsAThicknessAboveTheHullFromTheTailOn)
{
    ASSERT_GT(board->getDeck().count(), 1);
    for (int i = 0; i < board->getDeck().count(); ++i)
        EXPECT_NEAR(board->getDeck()[i].z, shape.thickness, kEps) << i;
    EXPECT_NEAR(board->getDeck()[0].x, 0, kEps);
    EXPECT_NEAR(board->getDeck().last().x, shape.length, kEps);
}

// Sections of one area A: the two end pieces are cones (a third of the summed areas), the
// others prisms. With two sections the one piece is both ends: V = 2 A L / 3.
TEST(Volume, IntegratesTheSectionsWithConicalEnds)
{
    for (int n : {2, 5, 10, 40}) {
        SCOPED_TRACE(n);
        BoxShape shape;
        shape.intermediates = n;
        auto board = boxBoard(shape);
        board->recompute(Recompute::Sections);
        const double a = shape.width * shape.thickness;
        EXPECT_NEAR(board->getVolume(), test::prismVolume(*board, a), 1e-6);
        if (n == 2) {
            EXPECT_NEAR(board->getVolume(), 2 * a / 3 * shape.length, 1e-6);
        }

        // The distribution integrates to one over the length.
        const auto& s = board->getIntermediates();
        double total = 0;
        for (std::size_t j = 0; j + 1 < s.size(); ++j)
            total += board->getVolumeDistribution()[j] * (s[j + 1][0].x - s[j][0].x);
        EXPECT_NEAR(total, 1, 1e-12);
    }
}

TEST_F(BoxSurface, RailEdgeRunsHalfWayUpTheSide)
{
    ASSERT_EQ(board->getRailEdge().count(), shape.intermediates);
    EXPECT_EQ(board->getRailEdge().symetrique(), Mirror::AboutY);
    for (int k = 0; k < board->getRailEdge().count(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(board->getRailEdge()[k].x, board->getIntermediates()[std::size_t(k)][0].x, kEps);
        EXPECT_NEAR(board->getRailEdge()[k].y, shape.width / 2, kEps);
        EXPECT_NEAR(board->getRailEdge()[k].z, shape.thickness / 2, kEps);
    }
}

// A pointed tail: its slice has no width. The width of a section near it comes from the next
// slice alone, but the height is still shared between the two, so the rail edge stays half-way
// up the side instead of rising above the deck.
TEST(RailEdgeAt, ASliceWithoutWidthStillSharesTheHeight)
{
    BoxShape shape;
    shape.outline = {{0, 0, 0}, {shape.length, shape.width / 2, 0}};
    auto board = boxBoard(shape);
    board->recompute(Recompute::Sections);
    ASSERT_NEAR(board->getSlices()[0].samples().maxY(), 0, kEps);
    ASSERT_NEAR(board->getSlices()[0].samples().maxZ(), shape.thickness, kEps);
    for (double x : {1.0, 25.0, 50.0, 99.0, 150.0}) {
        SCOPED_TRACE(x);
        const double halfWidth = shape.width / 2 * x / shape.length;
        const Point3d p = board->railEdgeAt(x);
        EXPECT_NEAR(p.x, x, kEps);
        EXPECT_NEAR(p.y, halfWidth, kEps);
        EXPECT_NEAR(p.z, shape.thickness / 2, kEps);
        // ... which is where the rail edge of the section there lies.
        const Polygone3d section = board->interpolateSection(x, true);
        EXPECT_NEAR(section.maxY(), halfWidth, kEps);
        double distance2 = 1;
        section.nearestPoint(p, &distance2);
        EXPECT_NEAR(distance2, 0, 1e-18);
    }
}

TEST_F(BoxSurface, ShapeLinesSpreadFromTheDeckCentreToTheRailEdge)
{
    BoardTestAccess::buildShapeLines(*board);
    ASSERT_EQ(board->getShapeLines().size(), 5u);  // lineCount 4: lines 0..4, half = 2
    EXPECT_TRUE(board->builtState().has(EtatCalcul::ShapeLinesBuilt));
    const double topRun = shape.width / 2 + shape.thickness / 2;  // deck centre -> deck corner -> rail edge
    for (int k = 0; k < shape.intermediates; ++k) {
        SCOPED_TRACE(k);
        const double x = board->getIntermediates()[std::size_t(k)][0].x;
        const Point3d centre = board->getShapeLines()[0][k];
        EXPECT_NEAR(centre.x, x, kEps);
        EXPECT_NEAR(centre.y, 0, kEps);
        EXPECT_NEAR(centre.z, shape.thickness, kEps);
        EXPECT_NEAR(board->getShapeLines()[1][k].y, topRun / 2, 1e-9);
        EXPECT_NEAR(board->getShapeLines()[1][k].z, shape.thickness, 1e-9);
        EXPECT_NEAR(board->getShapeLines()[2][k].y, shape.width / 2, 1e-9);
        EXPECT_NEAR(board->getShapeLines()[2][k].z, shape.thickness / 2, 1e-9);
        for (std::size_t i : {3u, 4u})
            EXPECT_EQ(board->getShapeLines()[i][k], Point3d{}) << i;
    }
}

TEST(ShapeLines, OddLineCountRoundsTheHalfDown)
{
    BoxShape shape;
    shape.lines = 5;
    auto board = boxBoard(shape);
    BoardTestAccess::buildShapeLines(*board);
    ASSERT_EQ(board->getShapeLines().size(), 6u);
    const int k = shape.intermediates / 2;
    EXPECT_NEAR(board->getShapeLines()[2][k].y, shape.width / 2, 1e-9);  // line 2 on the rail edge
    for (std::size_t i : {3u, 4u, 5u})
        EXPECT_EQ(board->getShapeLines()[i][k], Point3d{}) << i;
}

TEST(MeshStrips, OneStripPerIntervalOfTwoFacetsPerMesh)
{
    struct Case {
        int meshes;
        int expectedFacets;  // the sections have 17 samples
    };
    for (const Case c : {Case{8, 16}, Case{40, 34}}) {
        SCOPED_TRACE(c.meshes);
        BoxShape shape;
        shape.meshes = c.meshes;
        auto board = boxBoard(shape);
        board->recompute(Recompute::MeshStrips);
        ASSERT_EQ(board->getIntermediates()[1].count(), 17);
        ASSERT_EQ(board->getMeshStrips().size(), std::size_t(shape.intermediates - 1));
        EXPECT_TRUE(board->builtState().has(EtatCalcul::MeshNormal));
        EXPECT_FALSE(board->builtState().has(EtatCalcul::MeshFine));
        for (const auto& strip : board->getMeshStrips()) {
            EXPECT_EQ(strip->facetCount(), c.expectedFacets);
            EXPECT_EQ(strip->symetrique(), Mirror::AboutY);
        }
        // A strip joins its two sections: its first triangle has two corners on the second.
        const Facettes& strip = *board->getMeshStrips()[3];
        EXPECT_NEAR(strip[0].x, board->getIntermediates()[3][0].x, kEps);
        EXPECT_NEAR(strip[1].x, board->getIntermediates()[4][0].x, kEps);
        EXPECT_NEAR(strip[2].x, board->getIntermediates()[4][0].x, kEps);
    }
}

// Sections of 3, 5 and 2 samples, point j of section k at (k, j, 0), four meshes wanted. Worked
// by hand: strip 0 has m = 3 (section 0's count), section 1 thinned to 3 is samples 0, 1, 4;
// strip 1 has m = 4 (section 1's count), section 2 cannot give 4 and keeps its 2 samples, and the
// rows read past their end take their last point.
TEST(MeshStrips, SizeFollowsThePreviousSectionAndShortRowsRepeatTheirLastPoint)
{
    const auto section = [](int k, int n) {
        Polygone3d p(n, true, Mirror::None);
        for (int j = 0; j < n; ++j)
            p[j] = {double(k), double(j), 0};
        return p;
    };
    const std::vector<Polygone3d> sections{section(0, 3), section(1, 5), section(2, 2)};
    MeshStripsBuilder builder;
    builder.meshes = 4;
    const auto strips = builder.build(sections);
    ASSERT_EQ(strips.size(), 2u);

    using Triangle = std::array<Point3d, 3>;
    const auto p = [](int k, int j) { return Point3d{double(k), double(j), 0}; };
    const Point3d o{};
    const std::vector<std::vector<Triangle>> expected{
        {{p(0, 0), p(1, 0), p(1, 1)}, {p(0, 0), p(1, 1), p(0, 1)},
         {p(0, 1), p(1, 1), p(1, 4)}, {p(0, 1), p(1, 4), p(0, 2)},
         {o, o, o}, {o, o, o}},
        {{p(1, 0), p(2, 0), p(2, 1)}, {p(1, 0), p(2, 1), p(1, 1)},
         {p(1, 1), p(2, 1), p(2, 1)}, {p(1, 1), p(2, 1), p(1, 4)},
         {p(1, 4), p(2, 1), p(2, 1)}, {p(1, 4), p(2, 1), p(1, 4)},
         {o, o, o}, {o, o, o}},
    };
    for (std::size_t k = 0; k < strips.size(); ++k) {
        const Facettes& strip = *strips[k];
        ASSERT_EQ(strip.facetCount(), int(expected[k].size())) << k;
        for (int f = 0; f < strip.facetCount(); ++f)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(strip[3 * f + c], expected[k][std::size_t(f)][std::size_t(c)]) << "strip " << k << " facet " << f << " corner " << c;
    }
}

TEST(CoreSections, SkinThicknessShrinksTheSectionsInward)
{
    struct Case {
        double sandwich;
    };
    for (const Case c : {Case{0}, Case{1}}) {
        SCOPED_TRACE(c.sandwich);
        BoxShape shape;
        auto board = boxBoard(shape);
        BoardTestAccess::sandwich(*board) = c.sandwich;
        BoardTestAccess::buildCoreSections(*board);
        EXPECT_TRUE(board->builtState().has(EtatCalcul::CoreSectionsBuilt));
        ASSERT_EQ(board->getCoreSections().size(), std::size_t(shape.intermediates));
        ASSERT_EQ(board->getCoreRailEdge().count(), shape.intermediates);
        for (int k = 0; k < shape.intermediates; ++k) {
            const Polygone3d& core = board->getCoreSections()[std::size_t(k)];
            const Polygone3d& section = board->getIntermediates()[std::size_t(k)];
            ASSERT_EQ(core.count(), section.count());
            // Bottom centre up by the skin, deck centre down by it, the side in by it.
            EXPECT_NEAR(core[0].z, c.sandwich, 1e-9);
            EXPECT_NEAR(core.last().z, shape.thickness - c.sandwich, 1e-9);
            EXPECT_NEAR(core.maxY(), shape.width / 2 - c.sandwich, 1e-9);
            const Point3d rail = board->getCoreRailEdge()[k];
            EXPECT_NEAR(rail.y, shape.width / 2 - c.sandwich, 1e-9);
            EXPECT_NEAR(rail.z, shape.thickness / 2, 1e-9);
        }
        if (c.sandwich == 0) {
            for (int i = 0; i < board->getIntermediates()[5].count(); ++i)
                EXPECT_EQ(board->getCoreSections()[5][i], board->getIntermediates()[5][i]);
        }
    }
}

// With only the tail and nose slices there is nothing to resample: every section blends the two.
TEST(TwoSlices, EverySectionBlendsTheEndSlices)
{
    BoxShape shape;
    shape.stations = {0, 200};
    auto board = boxBoard(shape);
    const int samples = board->getSlices()[0].samples().count();
    board->recompute(Recompute::Sections);
    EXPECT_EQ(board->getSlices()[1].samples().count(), samples);
    for (std::size_t k = 0; k < board->getIntermediates().size(); ++k)
        EXPECT_NEAR(board->getIntermediates()[k].sectionArea(), shape.width * shape.thickness, 1e-6) << k;
}

TEST(SectionStanding, FlatSectionsKeepTheirBottomAtZero)
{
    BoxShape shape;
    auto board = boxBoard(shape);
    BoardTestAccess::hull(*board) = test::straightCurve({{0, 0, 4}, {200, 0, 4}}, true, Mirror::None, PlaneCode::XZ);
    BoardTestAccess::rocker(*board) = BoardTestAccess::scoop(*board) = 4;
    board->recompute(Recompute::Sections);
    EXPECT_NEAR(board->interpolateSection(50, false).minZ(), 4, kEps);
    EXPECT_NEAR(board->interpolateSection(50, true).minZ(), 0, kEps);
    // Past the nose the section stands at the height of the hull's nose end.
    EXPECT_NEAR(board->interpolateSection(230, false).minZ(), 4, kEps);
}

TEST(EmptyBoard, ComputingABoardWithoutCurvesGivesNothing)
{
    PlancheStd board;
    BoardTestAccess::intermediateSlices(board) = BoardTestAccess::activeIntermediates(board) = 5;
    board.recompute(Recompute::Sections);
    board.changed(ChangeMask::allComponents());
    board.recompute(Recompute::MeshStrips);
    EXPECT_EQ(board.getVolume(), 0);
    EXPECT_EQ(board.getIntermediates().size(), 5u);
}

}  // namespace
}  // namespace marelune
