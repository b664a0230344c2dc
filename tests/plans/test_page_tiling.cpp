// Tiling a full-scale drawing over pages: the page count, each tile's offset, the marks every
// page carries, and the true scale of the drawing itself.
#include "plans/FullScaleDrawing.h"
#include "plans/MarkStations.h"
#include "plans/PageTiling.h"
#include "plans/PlanCamera.h"
#include "plans/PlansFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace marelune::test {
namespace {

TEST(PageTiling, CountsOneMorePageThanTheWholePagesTheDrawingSpans)
{
    struct Case {
        double widthCm, heightCm, pageWmm, pageHmm;
        int columns, rows;
    };
    const Case cases[] = {
        {250, 20, 190, 277, 14, 1},  // 1 + 13, the whole part of 2500 / 190
        {190, 27.7, 190, 277, 11, 2},  // exact multiples still get one more
        {10, 10, 190, 277, 1, 1},
        {60, 300, 190, 277, 4, 11},
    };
    for (const Case& c : cases) {
        const PageGrid grid = pageGrid(c.widthCm, c.heightCm, c.pageWmm, c.pageHmm);
        EXPECT_EQ(grid.columns, c.columns) << c.widthCm;
        EXPECT_EQ(grid.rows, c.rows) << c.heightCm;
    }
}

// The drawing sits in the middle of its tiles: whatever its size, the first and the last column
// (row) each hold at least half a frame of it, never a sliver, and the page count stays the one
// the frames give.
TEST(PageTiling, TheDrawingSitsInTheMiddleOfItsTilesWithoutSlivers)
{
    const LogicalSize page{1900, 2770};
    const int line = 34;
    struct Case {
        double widthCm, heightCm;
        int columns, rows;
    };
    const Case cases[] = {
        {228.4, 50.8, 13, 2},  // a 7'6" gun spilling 4 mm past 12 frames
        {38, 26.5, 3, 1},      // an exact multiple of the frame's width: half a frame at each end
        {10, 10, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.widthCm << " x " << c.heightCm << " cm");
        const TiledPages tiles = tilePages(c.widthCm, c.heightCm, page, line);
        EXPECT_EQ(tiles.frame.cx, page.cx);
        EXPECT_EQ(tiles.headHeight, line + 20);
        EXPECT_EQ(tiles.frame.cy, page.cy - 2 * (line + 20)) << "the frame lies between the lines at head and foot";
        EXPECT_EQ(tiles.grid.columns, c.columns);
        EXPECT_EQ(tiles.grid.rows, c.rows);
        const double widthHeld = tiles.frame.cx - tiles.inset.x;  // of the first and the last column
        const double heightHeld = tiles.frame.cy - tiles.inset.y;
        EXPECT_GE(widthHeld, std::min(tiles.frame.cx / 2.0, c.widthCm * 100) - 1);
        EXPECT_GE(heightHeld, std::min(tiles.frame.cy / 2.0, c.heightCm * 100) - 1);
        EXPECT_NEAR(2 * tiles.inset.x + c.widthCm * 100, tiles.grid.columns * tiles.frame.cx, 1);
    }
}

TEST(PageTiling, PagesRunAlongARowThenDownAndCarryTheirTitleNumberAndCorners)
{
    TiledPages tiles;
    tiles.page = {1900, 2770};
    tiles.headHeight = 35;
    tiles.frame = {1900, 2700};
    tiles.grid = {3, 2};
    tiles.inset = {100, 50};
    EXPECT_EQ(pageOffset(tiles, 1), (LogicalPoint{100, -35 - 50}));
    EXPECT_EQ(pageOffset(tiles, 3), (LogicalPoint{100 - 3800, -35 - 50}));
    EXPECT_EQ(pageOffset(tiles, 5), (LogicalPoint{100 - 1900, 2700 - 35 - 50}));

    RecordingDeviceContext dc;
    drawPageMarks(dc, tiles, 5, "Profile view - Scale 1");
    const auto texts = dc.of(Recorded::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Profile view - Scale 1");
    EXPECT_EQ(texts[0].points[0], (LogicalPoint{0, 0}));
    EXPECT_EQ(texts[1].text, "5/6");
    EXPECT_EQ(texts[1].points[0], (LogicalPoint{950, -2770}));
    const auto corners = dc.of(Recorded::Polyline);
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_EQ(corners[0].points, (std::vector<LogicalPoint>{{50, -35}, {0, -35}, {0, -85}}));
    EXPECT_EQ(corners[2].points,
              (std::vector<LogicalPoint>{{1899, 51 - 2735}, {1899, 1 - 2735}, {1849, 1 - 2735}}));
}

// The x of the vertical marks of the profile, in the order drawn (each mark's label marker
// draws another vertical stroke at the same x).
std::vector<int> markXs(const RecordingDeviceContext& dc)
{
    std::vector<int> xs;
    for (const Recorded& line : dc.of(Recorded::Line))
        if (line.points[0].x == line.points[1].x && (xs.empty() || xs.back() != line.points[0].x))
            xs.push_back(line.points[0].x);
    return xs;
}

TEST(FullScale, TenCentimetresOnTheBoardAreTenCentimetresOnThePage)
{
    BoxShape shape;
    shape.length = 250;
    auto board = computedBoard(shape);
    board->ensure(DrawingMode::FullScaleProfile);
    const Camera camera = planCamera(*board, DrawingMode::FullScaleProfile, {1900, 2770}, -1);
    RecordingDeviceContext dc;
    drawFullScale(dc, *board, camera, DrawingMode::FullScaleProfile, 0);
    const std::vector<int> xs = markXs(dc);
    const std::vector<double> stations = markStations(250, systemeCourant());
    ASSERT_EQ(xs.size(), stations.size());
    // Stations 10 and 20 cm (entries 3 and 4): 1000 logical units of 0.1 mm apart, within 0.2 mm.
    EXPECT_NEAR(xs[4] - xs[3], 1000, 2);
    EXPECT_NEAR(xs.back() - xs.front(), 25000, 2);
    // The tail sits at the page's left edge.
    EXPECT_NEAR(xs.front(), 0, 2);
}

}  // namespace
}  // namespace marelune::test
