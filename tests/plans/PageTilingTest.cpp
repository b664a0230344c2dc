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

TEST(PageTiling, PagesRunAlongARowThenDownAndCarryTheirNumberAndCorners)
{
    const PageGrid grid{3, 2};
    const LogicalSize page{1900, 2770};
    EXPECT_EQ(pageOffset(grid, 1, page), (LogicalPoint{0, 0}));
    EXPECT_EQ(pageOffset(grid, 3, page), (LogicalPoint{-3800, 0}));
    EXPECT_EQ(pageOffset(grid, 5, page), (LogicalPoint{-1900, 2770}));

    RecordingDeviceContext dc;
    drawPageMarks(dc, 5, 6, page);
    const auto texts = dc.of(Recorded::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "5/6");
    EXPECT_EQ(texts[0].points[0], (LogicalPoint{950, -2770}));
    const auto corners = dc.of(Recorded::Polyline);
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_EQ(corners[0].points, (std::vector<LogicalPoint>{{50, 0}, {0, 0}, {0, -50}}));
    EXPECT_EQ(corners[2].points, (std::vector<LogicalPoint>{{1899, 51 - 2770}, {1899, 1 - 2770}, {1849, 1 - 2770}}));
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
