// The numbers a shaper reads off a board: rocker at the ends, the zero point, widths, rocker
// heights and thicknesses 30 cm (one foot) from each end, the widest and thickest stations and
// the height at 150 cm.
#include "BoardFixtures.h"
#include "support/BoardTestAccess.h"

#include <gtest/gtest.h>

#include <cmath>

namespace marelune {
namespace {

using test::BoxShape;
using test::boxBoard;
using test::hullThrough;
using test::straightCurve;

// A hull rising 6 cm to the tail over 80 cm and 12 cm to the nose over 120 cm: the reference
// stations are walked along the rocker, not measured along x.
TEST(Measurements, RockerAndReferenceStationsFollowTheHull)
{
    auto board = boxBoard();
    BoardTestAccess::hull(*board) = hullThrough({{0, 0, 6}, {80, 0, 0}, {200, 0, 12}});
    BoardTestAccess::rocker(*board) = 6;
    BoardTestAccess::scoop(*board) = 12;
    BoardTestAccess::fitBaseCurves(*board);

    EXPECT_NEAR(board->getRocker(), 6, 1e-12);
    EXPECT_NEAR(board->getScoop(), 12, 1e-12);
    EXPECT_NEAR(board->zeroPointStation(), 80, 1e-12);

    const double tailRun = std::hypot(80.0, 6.0);
    const double noseRun = std::hypot(120.0, 12.0);
    const double tail = 30 * 80 / tailRun;
    const double nose = 200 - 30 * 120 / noseRun;
    EXPECT_NEAR(board->tailRefStation(), tail, 1e-9);
    EXPECT_NEAR(board->noseRefStation(), nose, 1e-9);
    EXPECT_NEAR(board->tailRefRocker(), 6 - 30 * 6 / tailRun, 1e-9);
    EXPECT_NEAR(board->noseRefRocker(), 12 - 30 * 12 / noseRun, 1e-9);
    EXPECT_NEAR(board->hullHeightAt150(), 12 * 70.0 / 120, 1e-9);
    EXPECT_EQ(board->dimensionsBox(), (Point3d{200, 50, 12}));
}

TEST(Measurements, WidthsAndThicknessesAtTheReferenceStations)
{
    auto board = boxBoard();
    BoardTestAccess::outline(*board) = straightCurve({{0, 0, 0}, {0, 10, 0}, {120, 25, 0}, {200, 0, 0}}, false, Mirror::AboutY, PlaneCode::XY);
    BoardTestAccess::thickness(*board) = straightCurve({{0, 0, 2}, {0.5, 0, 8}, {1, 0, 3}}, true, Mirror::None, PlaneCode::XZ);
    BoardTestAccess::epaisseur(*board) = 8;
    BoardTestAccess::fitBaseCurves(*board);

    EXPECT_NEAR(board->tailRefWidth(), 2 * (10 + 15 * 30.0 / 120), 1e-9);
    EXPECT_NEAR(board->noseRefWidth(), 2 * 25 * 30.0 / 80, 1e-9);
    EXPECT_NEAR(board->tailRefThickness(), 2 + 6 * 30.0 / 100, 1e-9);
    EXPECT_NEAR(board->noseRefThickness(), 8 - 5 * 70.0 / 100, 1e-9);
    EXPECT_NEAR(board->maxWidthStation(), 120, 1e-9);
    EXPECT_NEAR(board->maxThicknessStation(), 100, 1e-9);

    // Moving a reference station measures again at once.
    board->setTailRefDistance(60);
    EXPECT_NEAR(board->tailRefStation(), 60, 1e-9);
    EXPECT_NEAR(board->tailRefWidth(), 2 * (10 + 15 * 60.0 / 120), 1e-9);
    board->setNoseRefDistance(-60);
    EXPECT_NEAR(board->noseRefStation(), 140, 1e-9);
    EXPECT_NEAR(board->noseRefThickness(), 8 - 5 * 40.0 / 100, 1e-9);
}

TEST(Measurements, HeightAt150OfAShortBoardIsZero)
{
    BoxShape shape;
    shape.length = 140;
    shape.stations = {0, 70, 140};
    auto board = boxBoard(shape);
    BoardTestAccess::hull(*board) = hullThrough({{0, 0, 5}, {70, 0, 0}, {140, 0, 5}});
    BoardTestAccess::rocker(*board) = BoardTestAccess::scoop(*board) = 5;
    BoardTestAccess::fitBaseCurves(*board);
    EXPECT_EQ(board->hullHeightAt150(), 0);
    EXPECT_NEAR(board->tailRefRocker(), 5 - 30 * 5 / std::hypot(70.0, 5.0), 1e-9);
}

TEST(Measurements, WidestSectionIsTheFirstOfTheWidest)
{
    auto board = boxBoard();
    BoardTestAccess::outline(*board) = straightCurve({{0, 0, 0}, {0, 10, 0}, {120, 25, 0}, {200, 0, 0}}, false, Mirror::AboutY, PlaneCode::XY);
    board->ensure(DrawingMode::Design);
    const Polygone3d* widest = board->widestSection();
    ASSERT_NE(widest, nullptr);
    for (const Polygone3d& section : board->getIntermediates())
        EXPECT_LE(section.maxY(), widest->maxY());
}

TEST(RockAboutZeroPoint, TurnsTheHullAboutItsLowestPointAndStandsItOnZero)
{
    auto board = boxBoard();
    BoardTestAccess::hull(*board) = hullThrough({{0, 0, 6}, {80, 0, 0}, {200, 0, 12}});
    const CourbeBezier before = board->getHull();

    board->rockAboutZeroPoint(0);  // wedging at z = 0: already there, nothing moves
    for (int i = 0; i < before.samples().count(); ++i)
        EXPECT_EQ(board->getHull().samples()[i], before.samples()[i]);

    board->rockAboutZeroPoint(0.05);
    EXPECT_NEAR(board->getHull().samples().minZ(), 0, 1e-12);
    EXPECT_GT(std::abs(board->getHull().samples()[0].z - before.samples()[0].z), 1);
    board->rockAboutZeroPoint(-0.05);
    for (int i = 0; i < before.samples().count(); ++i) {
        EXPECT_NEAR(board->getHull().samples()[i].x, before.samples()[i].x, 1e-9);
        EXPECT_NEAR(board->getHull().samples()[i].z, before.samples()[i].z, 1e-9);
    }

    // A hull floating above z = 0 is put down on it; the deck is raised on it again, square to
    // the rocker at the nose.
    BoardTestAccess::hull(*board).translate({0, 0, 3});
    board->rockAboutZeroPoint(0);
    EXPECT_NEAR(board->getHull().samples().minZ(), 0, 1e-12);
    EXPECT_NEAR(board->getHull().samples().last().z, 12, 1e-12);
    EXPECT_NEAR(board->getDeck().last().z, 12 + 6 * 120 / std::hypot(120.0, 12.0), 1e-9);
}

TEST(Construction, ReferenceDistancesFollowTheUnitSystem)
{
    struct Case {
        bool feetAndInches;
        double tail;
    };
    for (const Case c : {Case{false, 30}, Case{true, 30.48}}) {
        PlancheStd board(c.feetAndInches);
        EXPECT_EQ(board.getTailRefDistance(), c.tail);
        EXPECT_EQ(board.getNoseRefDistance(), -c.tail);
    }
}

}  // namespace
}  // namespace marelune
