// The board chart's pictures: the general plan fitted into its band under the heading, the wire
// frame in the left two thirds of the framed box under the numbers and the shaded board in the
// last third, none spilling out of its place.
#include "plans/BoardDrawing.h"
#include "plans/PlanCamera.h"
#include "plans/PlansFixtures.h"

#include <gtest/gtest.h>

namespace marelune::test {
namespace {

bool isClosedFrame(const Recorded& r)
{
    return r.kind == Recorded::Polyline && r.points.size() == 5 && r.points.front() == r.points.back();
}

bool inside(const LogicalPoint& p, int left, int top, int right, int bottom)
{
    return p.x >= left && p.x <= right && p.y <= top && p.y >= bottom;
}

class BoardChart : public testing::Test {
protected:
    void SetUp() override
    {
        board->ensure(DrawingMode::BoardChart);
        const Camera camera = planCamera(*board, DrawingMode::BoardChart, {2100, 2970}, 100);
        BoardDrawing::draw(*board, dc, camera, DrawingMode::BoardChart,
            {.mouseMode = MouseMode::Select, .displayFlags = DisplayFlags::all()});
    }

    std::unique_ptr<PlancheStd> board = computedBoard();
    // 127 pixels to the inch: one pixel is two logical units.
    RecordingDeviceContext dc{1050, 1485, 127};
};

TEST_F(BoardChart, TheGeneralPlanIsFittedIntoItsBand)
{
    // The band is the frame drawn just before the plan's first dimension line, and the plan
    // ends where the numbers begin.
    std::size_t first = 0;
    while (first < dc.calls.size() && dc.calls[first].pen.style != PenStyle::Dotted)
        ++first;
    std::size_t bandAt = first;
    while (bandAt > 0 && !isClosedFrame(dc.calls[bandAt]))
        --bandAt;
    ASSERT_TRUE(isClosedFrame(dc.calls[bandAt]));
    const Recorded& band = dc.calls[bandAt];
    int widest = 0;
    for (std::size_t i = first; i < dc.calls.size() && dc.calls[i].text.rfind("Length", 0) != 0; ++i) {
        const Recorded& r = dc.calls[i];
        if (r.kind != Recorded::Polyline)
            continue;
        for (const LogicalPoint& p : r.points)
            ASSERT_TRUE(inside(p, band.points[0].x, band.points[0].y, band.points[2].x, band.points[2].y))
                << "(" << p.x << ", " << p.y << ") outside the band";
        widest = std::max(widest, r.points.back().x - r.points.front().x);
    }
    EXPECT_GT(widest, (band.points[2].x - band.points[0].x) * 3 / 4) << "the board runs across the band";
}

TEST_F(BoardChart, TheWireFrameAndTheShadedBoardFillTheirPartsOfTheLowerBox)
{
    // The pictures' box is the last frame drawn.
    const Recorded* box = nullptr;
    for (const Recorded& r : dc.calls)
        if (isClosedFrame(r))
            box = &r;
    ASSERT_NE(box, nullptr);
    const int left = box->points[0].x;
    const int top = box->points[0].y;
    const int right = box->points[2].x;
    const int bottom = box->points[2].y;
    ASSERT_GT(top - bottom, 500) << "the box takes the lower part of the sheet";
    const int split = left + 2 * (right - left) / 3;

    int wireLines = 0;
    for (const Recorded& r : dc.of(Recorded::Polyline)) {
        bool inWirePart = true;
        for (const LogicalPoint& p : r.points)
            inWirePart = inWirePart && inside(p, left, top, split, bottom);
        wireLines += inWirePart ? 1 : 0;
    }
    EXPECT_GE(wireLines, board->getActiveIntermediates());

    const std::vector<Recorded> runs = dc.of(Recorded::Run);
    ASSERT_GT(runs.size(), 100u);
    for (const Recorded& run : runs)
        for (const LogicalPoint& px : run.points)
            ASSERT_TRUE(inside({2 * px.x, -2 * px.y}, split, top, right, bottom))
                << "shaded pixel (" << px.x << ", " << px.y << ") outside the last third";
}

}  // namespace
}  // namespace marelune::test
