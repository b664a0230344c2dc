// The hot-wire cuts of the shape plans: where each pass touches the core section, the slope the
// bevels take from the middle of the board, where the passes leave the block, and the lines the
// board keeps of them, station by station.
#include "BoardFixtures.h"

#include "board/ChangeMask.h"
#include "board/Composant.h"
#include "board/EtatCalcul.h"
#include "board/PlancheStd.h"
#include "board/ShapePlanCuts.h"
#include "support/BoardTestAccess.h"
#include "support/PointAssertions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace marelune {
namespace {

using test::expectNear;
using test::loadedBoard;

constexpr double kStation = 50;

// A half section at the station, from the bottom centre round to the deck centre; (y, z) pairs.
Polygone3d section(const std::vector<std::pair<double, double>>& yz)
{
    Polygone3d s(int(yz.size()), false, Mirror::AboutY);
    for (std::size_t i = 0; i < yz.size(); ++i)
        s[int(i)] = {kStation, yz[i].first, yz[i].second};
    return s;
}

// A 10 x 6 block with its deck-side corner cut at 45 degrees and its bottom-side corner too.
Polygone3d chamfered()
{
    return section({{0, 0}, {8, 0}, {10, 2}, {10, 4}, {8, 6}, {0, 6}});
}

double degrees(double d)
{
    return d * std::numbers::pi / 180;
}

TEST(TouchPoint, IsThePointOfTheSectionFarthestAlongTheCut)
{
    struct Case {
        const char* what;
        Polygone3d s;
        double a;
        Point3d expected;
    };
    const Case cases[] = {
        // Deck centre farther than anything along 8 degrees: the top of the turned copy is the
        // last sample, crossed once; the touch point is that sample, on the section.
        {"8 degrees on a domed deck", section({{0, 0}, {10, 0}, {10, 3}, {7, 4.6}, {4, 5.4}, {0, 6}}), degrees(8),
         {kStation, 0, 6}},
        // Bottom centre farthest down a V bottom standing on rocker: the first sample.
        {"near-vertical pass on a V bottom", section({{0, 3}, {10, 5}, {10, 8}, {0, 9}}), degrees(170),
         {kStation, 0, 3}},
        {"a rail corner, inner sample", chamfered(), degrees(63.43494882292201), {kStation, 10, 4}},
        {"level pass: the outer end of a flat deck", section({{0, 0}, {10, 0}, {10, 6}, {0, 6}}), 0,
         {kStation, 10, 6}},
        // The deck falls 0.00005 cm to the rail corner: both ends of it cross the pass's
        // height within the crossing tolerance, and the pass touches at the outer one, on its
        // own level rather than at the corner sample just below it.
        {"a near-flat deck: the outer crossing, on the pass", section({{0, 0}, {10, 0}, {10, 5.99995}, {0, 6}}), 0,
         {kStation, 10, 6}},
        {"a single point: on the centre line at its height", section({{4, 3}}), 0, {kStation, 0, 3}},
        {"a gently sloping pass finds the deck corner", chamfered(), degrees(26.56505117707799), {kStation, 8, 6}},
        {"a pass rising toward the rail finds the bottom corner", chamfered(), degrees(153.434948822922),
         {kStation, 8, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectNear(ShapePlanCuts::touchPoint(c.s, c.a), c.expected);
    }
}

TEST(BevelSlope, TakesTheSegmentCuttingTheLargestCorner)
{
    struct Case {
        const char* what;
        Polygone3d middle;
        double deck;    // slope of S1
        double bottom;  // slope of S2
    };
    const Case cases[] = {
        {"45 degree chamfers", chamfered(), 1, -1},
        {"a box rail offers no segment", section({{0, 0}, {10, 0}, {10, 3}, {10, 6}, {0, 6}}), 0, 0},
        // (10,3)-(9,5) cuts 1.5 x 3 off the corner, (9,5)-(6,6) 4 x 4/3: the second wins.
        {"the larger corner wins", section({{0, 0}, {10, 0}, {10, 3}, {9, 5}, {6, 6}, {0, 6}}), 1.0 / 3, 0},
        // (10,3)-(9,5) and (9,5)-(7,6) both cut 4.5: the first wins.
        {"the first of equal corners wins", section({{0, 0}, {10, 0}, {10, 3}, {9, 5}, {7, 6}, {0, 6}}), 2, 0},
        {"a lower rail only", section({{0, 0}, {6, 0}, {10, 3}, {10, 6}, {0, 6}}), 0, -0.75},
        {"no points", Polygone3d(0, false, Mirror::AboutY), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(ShapePlanCuts::bevelSlope(c.middle, true), c.deck, 1e-12);
        EXPECT_NEAR(ShapePlanCuts::bevelSlope(c.middle, false), c.bottom, 1e-12);
    }
}

TEST(TraceBevel, TouchesTheCoreAndLeavesThroughTheBlock)
{
    struct Case {
        double s;
        Point3d touch, level, side;
    };
    const Case cases[] = {
        {2, {kStation, 10, 4}, {kStation, 9, 6}, {kStation, 10, 4}},
        {0.5, {kStation, 8, 6}, {kStation, 8, 6}, {kStation, 10, 5}},
        {-0.5, {kStation, 8, 0}, {kStation, 8, 0}, {kStation, 10, 1}},
        {-2, {kStation, 10, 2}, {kStation, 9, 0}, {kStation, 10, 2}},
        // A level pass (no bevel found): it lies on the block's top, touching at the deck corner.
        {0, {kStation, 8, 6}, {kStation, 8, 6}, {kStation, 10, 6}},
    };
    const std::vector<Polygone3d> core{chamfered()};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        Polygone3d touch(1, true, Mirror::None), level(1, true, Mirror::None), side(1, true, Mirror::None);
        ShapePlanCuts{core, core}.traceBevel(c.s, touch, level, side);
        expectNear(touch[0], c.touch);
        expectNear(level[0], c.level);
        expectNear(side[0], c.side);
    }
}

TEST(ShapePlanCuts, ASectionWithoutCoreMarksItsCentreLineForBevelsAndTheOriginForAngles)
{
    const std::vector<Polygone3d> core{Polygone3d(0, false, Mirror::AboutY), chamfered()};
    const std::vector<Polygone3d> sections{section({{0, 1}, {12, 1}, {12, 8}, {0, 9}}), chamfered()};
    const ShapePlanCuts cuts{core, sections};
    std::vector<Polygone3d> lines(9, Polygone3d(2, true, Mirror::None));
    cuts.traceBevel(1, lines[0], lines[1], lines[2]);
    cuts.traceAngleCut(ShapePlanCuts::kAngleA1, lines[1], lines[2], lines[3], lines[4], lines[5],
                       ShapePlanCuts::BlockFace::Top);
    cuts.traceAngleCut(ShapePlanCuts::kAngleA2, lines[1], lines[2], lines[6], lines[7], lines[8],
                       ShapePlanCuts::BlockFace::Side);
    for (int k = 0; k < 3; ++k)
        expectNear(lines[std::size_t(k)][0], {kStation, 0, 5});
    for (int k = 3; k < 9; ++k) {
        expectNear(lines[std::size_t(k)][0], {0, 0, 0});
        EXPECT_NE(lines[std::size_t(k)][1], Point3d{}) << k;  // the section with a core is traced
    }
}

// Seven sections of the same 45 degree chamfer, but the fourth (index 3) is chamfered steeper:
// the bevels take their slope from it alone.
TEST(BuildBevelCuts, TakesTheSlopeFromSectionHalfTheCount)
{
    PlancheStd board;
    const Polygone3d steeper = section({{0, 0}, {8, 0}, {10, 2}, {10, 4}, {9, 6}, {0, 6}});
    BoardTestAccess::activeIntermediates(board) = 7;
    BoardTestAccess::intermediates(board).assign(7, chamfered());
    BoardTestAccess::intermediates(board)[3] = steeper;
    BoardTestAccess::coreSections(board) = BoardTestAccess::intermediates(board);
    BoardTestAccess::built(board) = EtatCalcul::BaseCurvesFitted | EtatCalcul::IntermediatesBuilt | EtatCalcul::CoreSectionsBuilt;

    BoardTestAccess::buildBevelCuts(board);

    ASSERT_EQ(board.getCuts().s1Y.count(), 7);
    // Slope 2 on a 45 degree chamfer touches at (10, 4) and leaves the top at y = 9.
    expectNear(board.getCuts().s1Y[0], {kStation, 9, 6});
    expectNear(board.getCuts().s1Y[6], {kStation, 9, 6});
    EXPECT_TRUE(board.builtState().has(EtatCalcul::BevelCutsBuilt));
    EXPECT_FALSE(board.builtState().has(EtatCalcul::AngleCutsBuilt));
}

// Distance in the section's plane from p to the line through a and b; from p to a where the
// two meet (a section shrunk to a point at the nose or the tail).
double offLine(const Point3d& p, const Point3d& a, const Point3d& b)
{
    const double dy = b.y - a.y;
    const double dz = b.z - a.z;
    const double length = std::hypot(dy, dz);
    if (length < 1e-6)
        return std::hypot(p.y - a.y, p.z - a.z);
    return std::abs((p.y - a.y) * dz - (p.z - a.z) * dy) / length;
}

// Distance in the section's plane from p to the pass at angle a through t (dz/dy = -tan a).
double offPass(const Point3d& p, const Point3d& t, double a)
{
    return std::abs((p.y - t.y) * std::sin(a) + (p.z - t.z) * std::cos(a));
}

// Distance in the section's plane from p to the segment from a to b.
double offSegment(const Point3d& p, const Point3d& a, const Point3d& b)
{
    const double dy = b.y - a.y;
    const double dz = b.z - a.z;
    const double squared = dy * dy + dz * dz;
    const double t = squared > 0 ? std::clamp(((p.y - a.y) * dy + (p.z - a.z) * dz) / squared, 0.0, 1.0) : 0;
    return std::hypot(p.y - (a.y + t * dy), p.z - (a.z + t * dz));
}

// Whether t lies on the section and no sample lies farther in direction (sin a, cos a), both to
// within the 0.0001 cm at which a crossing is found (a segment just below the top height counts
// as crossing it, a little beyond its end).
void expectTouches(const Polygone3d& core, const Point3d& t, double a)
{
    double off = core.count() == 1 ? offSegment(t, core[0], core[0]) : 1e9;
    for (int j = 0; j + 1 < core.count(); ++j)
        off = std::min(off, offSegment(t, core[j], core[j + 1]));
    EXPECT_LT(off, 1e-4);
    const double reach = t.y * std::sin(a) + t.z * std::cos(a);
    for (int j = 0; j < core.count(); ++j)
        EXPECT_LE(core[j].y * std::sin(a) + core[j].z * std::cos(a), reach + 1e-4) << j;
}

TEST(ShapePlanCuts, OnRealBoardsEveryPointLiesWhereItsColumnSays)
{
    for (const char* file : {"template.mrl", "windsurf_v4.mrl", "gun_v41.mrl", "retrofish_v1.mrl"}) {
        SCOPED_TRACE(file);
        auto board = loadedBoard(file);
        board->setSandwich(0.3);
        board->changed(ChangeMask::allComponents());
        board->recompute(Recompute::AngleCuts);
        ASSERT_EQ(board->builtState() & (EtatCalcul::CoreSectionsBuilt | EtatCalcul::BevelCutsBuilt | EtatCalcul::AngleCutsBuilt),
                  EtatCalcul::CoreSectionsBuilt | EtatCalcul::BevelCutsBuilt | EtatCalcul::AngleCutsBuilt);
        const int n = board->getActiveIntermediates();
        for (const Polygone3d* line : {&board->getCuts().touchS1, &board->getCuts().touchS2, &board->getCuts().s1Y, &board->getCuts().s1Z, &board->getCuts().s2Y,
                                       &board->getCuts().s2Z, &board->getCuts().touchA1, &board->getCuts().touchA2, &board->getCuts().a1Y, &board->getCuts().a1,
                                       &board->getCuts().a2, &board->getCuts().a2Z})
            ASSERT_EQ(line->count(), n);

        const double middleS1 = ShapePlanCuts::bevelSlope(board->getCoreSections()[std::size_t(n / 2)], true);
        const double middleS2 = ShapePlanCuts::bevelSlope(board->getCoreSections()[std::size_t(n / 2)], false);
        ASSERT_GT(middleS1, 0);
        ASSERT_LT(middleS2, 0);
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(i);
            const Polygone3d& core = board->getCoreSections()[std::size_t(i)];
            if (core.count() == 0)
                continue;
            const double ymax = core.maxY();
            const double zmin = core.minZ();
            const double zmax = core.maxZ();
            expectTouches(core, board->getCuts().touchS1[i], std::atan(middleS1));
            expectTouches(core, board->getCuts().touchS2[i], std::atan(middleS2) + std::numbers::pi);
            expectTouches(core, board->getCuts().touchA1[i], ShapePlanCuts::kAngleA1);
            expectTouches(core, board->getCuts().touchA2[i], ShapePlanCuts::kAngleA2);
            EXPECT_NEAR(board->getCuts().s1Y[i].z, zmax, 1e-9);
            EXPECT_NEAR(board->getCuts().s1Z[i].y, ymax, 1e-9);
            EXPECT_NEAR(board->getCuts().s2Y[i].z, zmin, 1e-9);
            EXPECT_NEAR(board->getCuts().s2Z[i].y, ymax, 1e-9);
            EXPECT_NEAR(board->getCuts().a1Y[i].z, zmax, 1e-9);
            EXPECT_NEAR(board->getCuts().a2Z[i].y, ymax, 1e-9);
            // Each bevel runs through its touch point; A1 and A2 end on the S1 bevel.
            EXPECT_LT(offLine(board->getCuts().touchS1[i], board->getCuts().s1Y[i], board->getCuts().s1Z[i]), 1e-6);
            EXPECT_LT(offLine(board->getCuts().touchS2[i], board->getCuts().s2Y[i], board->getCuts().s2Z[i]), 1e-6);
            EXPECT_LT(offLine(board->getCuts().a1[i], board->getCuts().s1Y[i], board->getCuts().s1Z[i]), 1e-6);
            EXPECT_LT(offLine(board->getCuts().a2[i], board->getCuts().s1Y[i], board->getCuts().s1Z[i]), 1e-6);
            EXPECT_LT(offPass(board->getCuts().a1[i], board->getCuts().touchA1[i], ShapePlanCuts::kAngleA1), 1e-6);
            EXPECT_LT(offPass(board->getCuts().a1Y[i], board->getCuts().touchA1[i], ShapePlanCuts::kAngleA1), 1e-6);
            EXPECT_LT(offPass(board->getCuts().a2[i], board->getCuts().touchA2[i], ShapePlanCuts::kAngleA2), 1e-6);
            EXPECT_LT(offPass(board->getCuts().a2Z[i], board->getCuts().touchA2[i], ShapePlanCuts::kAngleA2), 1e-6);
            for (const Polygone3d* line : {&board->getCuts().s1Y, &board->getCuts().a1, &board->getCuts().a2Z})
                EXPECT_EQ((*line)[i].x, core[0].x);
        }
    }
}

TEST(ShapePlanCuts, ABoxRailBoardGetsLevelBevelsWithFinitePoints)
{
    auto board = test::boxBoard();
    board->recompute(Recompute::Sections);
    board->recompute(Recompute::AngleCuts);
    for (const Polygone3d* line : {&board->getCuts().touchS1, &board->getCuts().s1Y, &board->getCuts().s1Z, &board->getCuts().s2Y, &board->getCuts().s2Z,
                                   &board->getCuts().a1, &board->getCuts().a2})
        for (int i = 0; i < line->count(); ++i)
            EXPECT_TRUE(std::isfinite((*line)[i].y) && std::isfinite((*line)[i].z)) << i;
    // Level: the S1 "bevel" lies on the block's top from the deck to the side.
    EXPECT_EQ(board->getCuts().s1Y[3].z, board->getCoreSections()[3].maxZ());
    EXPECT_EQ(board->getCuts().s1Z[3].z, board->getCoreSections()[3].maxZ());
}

TEST(ShapePlanCuts, AnyRecomputeOfTheSurfaceMakesBothSetsStale)
{
    auto board = loadedBoard("template.mrl");
    board->recompute(Recompute::AngleCuts);
    ASSERT_TRUE(board->builtState().has(EtatCalcul::AngleCutsBuilt));
    const Point3d before = board->getCuts().s1Y[5];
    for (const ChangeMask mask : {ChangeMask(Composant::Outline), ChangeMask(Composant::Hull), ChangeMask(Composant::Thickness), ChangeMask(Composant::Slices),
                                  ChangeMask::allComponents()}) {
        board->recompute(Recompute::AngleCuts);
        board->changed(mask);
        EXPECT_EQ(board->builtState() & (EtatCalcul::BevelCutsBuilt | EtatCalcul::AngleCutsBuilt), BuiltParts{})
            << mask.components();
    }
    board->setSandwich(1.0);
    board->changed(ChangeMask::allComponents());
    BoardTestAccess::buildAngleCuts(*board);  // builds the bevel set it reads first
    EXPECT_TRUE(board->builtState().has(EtatCalcul::BevelCutsBuilt));
    EXPECT_LT(board->getCuts().s1Y[5].z, before.z);  // a thicker skin lowers the core's top
}

}  // namespace
}  // namespace marelune
