// The room the board's drawing takes through a view: the outline (both halves), the hull, the
// deck and the slices; for the full-scale slice, only the section at its station.
#include "BoardFixtures.h"

#include "render/Camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace marelune {
namespace {

struct Box2d {
    Point2d min{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    Point2d max{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
};

// The projected box of the board points given, through the camera.
Box2d projectedBox(const Camera& camera, std::initializer_list<Point3d> points, bool absolute)
{
    Box2d box;
    for (const Point3d& p : points) {
        const Point2d q = camera.project(p, absolute);
        box.min = {std::min(box.min.x, q.x), std::min(box.min.y, q.y)};
        box.max = {std::max(box.max.x, q.x), std::max(box.max.y, q.y)};
    }
    return box;
}

TEST(ViewExtent, CoversTheWholeBoardThroughTheView)
{
    auto board = test::boxBoard();
    Camera camera;  // looking down on the board
    camera.target = {100, 0, 0};
    camera.eye = {100, 0, 100};
    camera.updateAngles();
    struct Case {
        DrawingMode mode;
        bool absolute;
    };
    for (const Case c : {Case{DrawingMode::Design, true}, Case{DrawingMode::SolidFast, false}, Case{DrawingMode::GeneralPlan, true}}) {
        SCOPED_TRACE(int(c.mode));
        Point2d min;
        Point2d max;
        const Point2d size = board->viewExtent(camera, min, max, c.mode);
        const Box2d expected = projectedBox(camera, {{0, -25, 0}, {0, 25, 0}, {200, -25, 0}, {200, 25, 0}}, c.absolute);
        EXPECT_NEAR(min.x, expected.min.x, 1e-9);
        EXPECT_NEAR(min.y, expected.min.y, 1e-9);
        EXPECT_NEAR(max.x, expected.max.x, 1e-9);
        EXPECT_NEAR(max.y, expected.max.y, 1e-9);
        EXPECT_NEAR(size.x, max.x - min.x, 1e-12);
        EXPECT_NEAR(size.y, max.y - min.y, 1e-12);
    }
    Point2d min;
    Point2d max;
    EXPECT_EQ(board->viewExtentBox(camera, DrawingMode::Design), board->viewExtent(camera, min, max, DrawingMode::Design));
}

TEST(ViewExtent, FullScaleSliceTakesOnlyTheSectionAtItsStation)
{
    auto board = test::boxBoard();
    Camera camera;  // looking at the board from the nose
    camera.eye = {100, 0, 0};
    camera.updateAngles();
    Point2d min;
    Point2d max;
    board->viewExtent(camera, min, max, DrawingMode::FullScaleSlice, 120);
    const Box2d expected = projectedBox(camera, {{120, -25, 0}, {120, 25, 0}, {120, -25, 6}, {120, 25, 6}}, true);
    EXPECT_NEAR(min.x, expected.min.x, 1e-9);
    EXPECT_NEAR(min.y, expected.min.y, 1e-9);
    EXPECT_NEAR(max.x, expected.max.x, 1e-9);
    EXPECT_NEAR(max.y, expected.max.y, 1e-9);
}

}  // namespace
}  // namespace marelune
