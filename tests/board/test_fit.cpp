// Fitting the base curves to the dimensions typed in: length, width, thickness, nose and tail
// rocker.
#include "BoardFixtures.h"

#include "board/EtatCalcul.h"
#include "support/BoardTestAccess.h"

#include <gtest/gtest.h>

#include <cmath>

namespace marelune {
namespace {

using test::BoxShape;
using test::boxBoard;
using test::hullThrough;
using test::straightCurve;

// A hull whose tail sits higher than its nose: the nose must still end at the scoop typed in,
// and the tail at the rocker, while the lowest point stays where it is.
TEST(FitBaseCurves, BendsTheHullEndsToTheRockerHeights)
{
    struct Case {
        double scoop;
        double rocker;
    };
    for (const Case c : {Case{8, 6}, Case{3, 12}, Case{5, 10}}) {
        SCOPED_TRACE(c.scoop);
        auto board = boxBoard();
        BoardTestAccess::hull(*board) = hullThrough({{0, 0, 10}, {100, 0, 0}, {200, 0, 5}});
        BoardTestAccess::scoop(*board) = c.scoop;
        BoardTestAccess::rocker(*board) = c.rocker;
        BoardTestAccess::fitBaseCurves(*board);
        EXPECT_NEAR(board->getHull().samples().last().z, c.scoop, 1e-9);
        EXPECT_NEAR(board->getHull().samples()[0].z, c.rocker, 1e-9);
        EXPECT_NEAR(board->getHull().points()[1].z, 0, 1e-12);
        EXPECT_NEAR(board->getScoop(), c.scoop, 1e-9);
        EXPECT_NEAR(board->getRocker(), c.rocker, 1e-9);
        EXPECT_NEAR(board->zeroPointStation(), 100, 1e-9);
        EXPECT_TRUE(board->builtState().has(EtatCalcul::BaseCurvesFitted));
    }
}

TEST(FitBaseCurves, StretchesTheHullToTheLengthAndTheOutlineToTheHull)
{
    auto board = boxBoard();
    BoardTestAccess::hull(*board) = hullThrough({{0, 0, 6}, {40, 0, 0}, {100, 0, 0}});
    BoardTestAccess::outline(*board) = straightCurve({{0, 0, 0}, {0, 10, 0}, {70, 10, 0}, {70, 0, 0}}, false, Mirror::AboutY, PlaneCode::XY);
    BoardTestAccess::rocker(*board) = 6;
    BoardTestAccess::longueur(*board) = 200;
    BoardTestAccess::largeur(*board) = 56;
    BoardTestAccess::fitBaseCurves(*board);
    EXPECT_NEAR(board->getHull().samples().minX(), 0, 1e-12);
    EXPECT_NEAR(board->getHull().samples().maxX(), 200, 1e-9);
    // The outline is developed: its length is the hull's length along the rocker.
    const double developed = std::hypot(80.0, 6.0) + 120;
    EXPECT_NEAR(board->getHull().samples().length(), developed, 1e-9);
    EXPECT_NEAR(board->getOutline().samples().maxX() - board->getOutline().samples().minX(), developed, 1e-9);
    EXPECT_NEAR(board->getOutline().samples().maxY(), 28, 1e-9);
    // Projected back onto the rocker, it spans the hull's x.
    EXPECT_NEAR(board->getProjectedOutline().maxX(), 200, 1e-6);
}

TEST(FitBaseCurves, ScalesTheThicknessProfileToTheThickness)
{
    auto board = boxBoard();
    BoardTestAccess::epaisseur(*board) = 9;
    BoardTestAccess::fitBaseCurves(*board);
    EXPECT_NEAR(board->getThicknessProfile().samples().maxZ(), 9, 1e-12);
    EXPECT_NEAR(board->getThicknessScaled().samples().maxZ(), 9, 1e-12);
    EXPECT_NEAR(board->getThicknessScaled().samples().maxX(), 200, 1e-9);
    EXPECT_NEAR(board->getThicknessProfile().samples().maxX(), 1, 1e-12);  // the profile itself stays in fractions
}

// The reference thicknesses are read from the thickness profile laid over the fitted hull, not
// from the one the board had before the fit. The board below was drawn 100 cm long and is
// fitted to 200 cm: its thickest point moves from 50 to 100.
TEST(FitBaseCurves, MeasuresTheThicknessOfTheFittedBoard)
{
    auto board = boxBoard();
    BoardTestAccess::hull(*board) = hullThrough({{0, 0, 0}, {100, 0, 0}});
    BoardTestAccess::thickness(*board) = straightCurve({{0, 0, 2}, {0.5, 0, 8}, {1, 0, 3}}, true, Mirror::None, PlaneCode::XZ);
    BoardTestAccess::buildDeck(*board);  // as the board file reader leaves it: the profile laid over 100 cm
    BoardTestAccess::epaisseur(*board) = 8;
    BoardTestAccess::fitBaseCurves(*board);
    EXPECT_NEAR(board->maxThicknessStation(), 100, 1e-9);
    EXPECT_NEAR(board->tailRefThickness(), 2 + 6 * 30.0 / 100, 1e-9);   // 30 cm from the tail
    EXPECT_NEAR(board->noseRefThickness(), 8 - 5 * 70.0 / 100, 1e-9);   // 30 cm from the nose
}

TEST(FitBaseCurves, ZeroTargetsLeaveTheCurvesWhole)
{
    auto board = boxBoard();
    BoardTestAccess::longueur(*board) = 0;
    BoardTestAccess::largeur(*board) = 0;
    BoardTestAccess::epaisseur(*board) = 0;
    BoardTestAccess::fitBaseCurves(*board);
    EXPECT_NEAR(board->getHull().samples().maxX(), 200, 1e-12);
    EXPECT_NEAR(board->getOutline().samples().maxY(), 25, 1e-12);
    EXPECT_NEAR(board->getThicknessProfile().samples().maxZ(), 6, 1e-12);
}

// Every slice stands on z = 0 and takes the width of the outline and the thickness at its
// station; inner slices get the same sample counts on both sides of their rail edge.
TEST(ConformSlices, FitsEachSliceToTheBoardAtItsStation)
{
    BoxShape shape;
    shape.stations = {0, 50, 120, 200};
    auto board = boxBoard(shape);
    BoardTestAccess::outline(*board) = straightCurve({{0, 0, 0}, {0, 10, 0}, {120, 25, 0}, {200, 0, 0}}, false, Mirror::AboutY, PlaneCode::XY);
    BoardTestAccess::slices(*board)[1] = test::straightCurve({{50, 0, 3}, {50, 40, 3}, {50, 40, 8}, {50, 0, 9}}, false, Mirror::AboutY, PlaneCode::YZ);
    BoardTestAccess::carre(*board)[1] = 2;
    BoardTestAccess::fitBaseCurves(*board);
    const double widths[] = {0, 2 * (10 + 15 * 50.0 / 120), 50, 0};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const CourbeBezier& slice = board->getSlices()[std::size_t(i)];
        EXPECT_NEAR(slice.samples().minZ(), 0, 1e-12);
        EXPECT_NEAR(slice.samples().maxZ(), shape.thickness, 1e-9);
        EXPECT_NEAR(2 * slice.samples().maxY(), widths[i], 1e-9);
    }
    const CourbeBezier& a = board->getSlices()[1];
    const CourbeBezier& b = board->getSlices()[2];
    EXPECT_EQ(a.samples().count(), b.samples().count());
    EXPECT_EQ(BoardTestAccess::carreSample(*board)[1], BoardTestAccess::carreSample(*board)[2]);
    // The rail-edge samples are still the rail-edge control points.
    EXPECT_EQ(a.samples()[BoardTestAccess::carreSample(*board)[1]], a.points()[2]);
    EXPECT_EQ(b.samples()[BoardTestAccess::carreSample(*board)[2]], b.points()[2]);
}

}  // namespace
}  // namespace marelune
