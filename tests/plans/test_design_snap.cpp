// What the mouse snaps to in the design view: a control point before the curve it lies on, the
// curve before the grid's lines, a grid crossing only while the grid shows, a guide only in its
// component, and nothing out of reach; a point being dragged never catches itself.
#include "board/Composant.h"
#include "plans/DesignSnap.h"
#include "plans/PlansFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace marelune::test {
namespace {

using Target = DesignSnap::Target;

class Snapping : public testing::Test {
protected:
    void SetUp() override
    {
        camera = fittedCamera(*board, ViewPreset::Top);
        camera.refPlane = {0, 0, 1, 0};
        board->editComponent(Composant::Outline);
    }

    Point2d logical(const Point3d& p) const { return camera.transform.worldToLogical(camera.project(p, true)); }
    DesignSnap::Result snap(const Point2d& at, DisplayFlags flags = Composant::Outline, bool dragging = false) const
    {
        return DesignSnap::snap(*board, camera, flags, 10, at, dragging);
    }
    Point3d boardPoint(const DesignSnap::Result& r) const { return camera.pickOnPlane(r.at); }

    std::unique_ptr<PlancheStd> board = computedBoard();  // 200 x 50: the half outline runs along y = 25
    Camera camera;
};

TEST_F(Snapping, AControlPointBeatsTheCurveAndTheGridAndNothingOutOfReachMoves)
{
    const Point3d corner = board->getOutline().points()[0];
    const Point2d near = logical(corner) + Point2d{12, -9};
    const DesignSnap::Result onPoint = snap(near, DisplayFlags(Composant::Outline).with(Shown::Grid));
    EXPECT_EQ(onPoint.target, Target::ControlPoint);
    EXPECT_NEAR(onPoint.at.x, logical(corner).x, 1e-9);
    EXPECT_NEAR(onPoint.at.y, logical(corner).y, 1e-9);

    // Half-way along the side, a little off it: on the curve, square to it.
    const Point2d side = logical({103, 25, 0}) + Point2d{0, 15};
    const DesignSnap::Result onCurve = snap(side);
    EXPECT_EQ(onCurve.target, Target::Curve);
    EXPECT_NEAR(boardPoint(onCurve).y, 25, 1e-6);
    EXPECT_NEAR(boardPoint(onCurve).x, 103, 1e-6);

    const Point2d far = logical({100, 0, 0});
    const DesignSnap::Result nothing = snap(far);
    EXPECT_EQ(nothing.target, Target::None);
    EXPECT_EQ(nothing.at.x, far.x);
    EXPECT_EQ(nothing.at.y, far.y);
}

TEST_F(Snapping, TheGridCountsOnlyWhileItShows)
{
    const Point2d near = logical({81.5, 9.2, 0});
    EXPECT_EQ(snap(near).target, Target::None);
    const DesignSnap::Result crossing = snap(near, DisplayFlags(Composant::Outline).with(Shown::Grid));
    ASSERT_EQ(crossing.target, Target::GridCrossing);
    const Point3d p = boardPoint(crossing);
    EXPECT_NEAR(p.x, 80, 1e-6);
    EXPECT_NEAR(std::fabs(p.y), 10, 1e-6);
}

TEST_F(Snapping, GuidesCatchOnlyInTheirComponentAndWhileShown)
{
    board->addRepere(Repere({60, 12, 0}, StyleRepere::Vertical, Composant::Outline));
    board->addRepere(Repere({150, 5, 0}, StyleRepere::Croix, Composant::Hull));
    const DisplayFlags shown = DisplayFlags(Composant::Outline).with(Shown::Guides);
    const Point2d nearLine = logical({61, 0, 0});
    EXPECT_EQ(snap(nearLine).target, Target::None) << "guides hidden";
    const DesignSnap::Result onLine = snap(nearLine, shown);
    ASSERT_EQ(onLine.target, Target::GuideLine);
    EXPECT_NEAR(boardPoint(onLine).x, 60, 1e-6);
    EXPECT_EQ(snap(logical({150, 5, 0}), shown).target, Target::None) << "a cross made in the hull";
}

TEST_F(Snapping, ADraggedPointCatchesNeitherItselfNorItsOwnCurve)
{
    const int last = board->getOutline().pointCount() - 1;
    const Point3d end = board->getOutline().points()[last];
    bool redraw = false;
    board->selectAt(camera, logical(end), Composant::Outline, redraw);
    ASSERT_EQ(board->getSelectedPoint(), last);
    EXPECT_EQ(snap(logical(end) + Point2d{5, 5}, Composant::Outline, true).target, Target::None);
    EXPECT_EQ(snap(logical({103, 25, 0}), Composant::Outline, true).target, Target::None);
    EXPECT_EQ(snap(logical(end) + Point2d{5, 5}).target, Target::ControlPoint) << "measuring, not dragging";
}

}  // namespace
}  // namespace marelune::test
