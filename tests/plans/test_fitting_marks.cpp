// The fitting blocks under the outline and profile marks, checked on the windsurf board whose
// file gives every fitting's position and size: a fin box, a mast foot, one back pair and two
// front pairs of footstraps.
#include "plans/FittingMarks.h"
#include "plans/MarksSheets.h"
#include "plans/PlansFixtures.h"
#include "units/SystemeMesure.h"

#include <gtest/gtest.h>

namespace marelune::test {
namespace {

const Recorded* textOf(const RecordingDeviceContext& dc, const std::string& text)
{
    for (const Recorded& r : dc.calls)
        if (r.kind == Recorded::Text && r.text == text)
            return &r;
    return nullptr;
}

class FittingMarks : public testing::Test {
protected:
    void TearDown() override { setSystemeCourant(SystemeMesure::Cm); }
};

TEST_F(FittingMarks, EachBlockGivesTheTailDistanceTheAxisDistanceOffTheAxisAndTheSizes)
{
    const auto board = loadedBoard("windsurf_v4.mrl");
    setSystemeCourant(SystemeMesure::Cm);
    const FittingColumns columns = fittingBlocks(*board);
    // The fin box and the mast foot sit on the axis and give no distance from it; a strap gives
    // the distance of its reference corner: the back pair's from y = 0.5, the front pairs' from
    // y = 3 and y = 13.
    const std::vector<FittingBlock> tailSide{
        {"Fin position", "Distance from the tail : 14.0", "Width : 3.0 Length: 27.0 Height : 3.0"},
        {"Position of the back footstrap # 1 ", "Distance from the tail : 25.0", "Distance from the axis : 0.5",
         "Width : 2.0 Length: 10.0 Height : 3.0"},
    };
    const std::vector<FittingBlock> forwardSide{
        {"Mast foot position", "Distance from the tail : 130.0", "Width : 3.0 Length: 27.0 Height : 3.0"},
        {"Position of the front footstrap # 1", "Distance from the tail : 80.0", "Distance from the axis : 3.0",
         "Width : 2.0 Length: 10.0 Height : 3.0"},
        {"Position of the front footstrap # 2", "Distance from the tail : 95.0", "Distance from the axis : 13.0",
         "Width : 2.0 Length: 10.0 Height : 3.0"},
    };
    EXPECT_EQ(columns.tailSide, tailSide);
    EXPECT_EQ(columns.forwardSide, forwardSide);

    setSystemeCourant(SystemeMesure::Mm);
    EXPECT_EQ(fittingBlocks(*board).forwardSide[0][1], "Distance from the tail : 1300");
}

TEST_F(FittingMarks, TheBlocksFollowTheTableInTwoColumnsFromTheTail)
{
    const auto board = loadedBoard("windsurf_v4.mrl");
    board->ensure(DrawingMode::MarksOutline);
    RecordingDeviceContext dc;
    drawOutlineMarksSheet(dc, *board, {0, 0, 2900, -2000});
    const Recorded* fin = textOf(dc, "Fin position");
    const Recorded* mast = textOf(dc, "Mast foot position");
    const Recorded* back = textOf(dc, "Position of the back footstrap # 1 ");
    const Recorded* front2 = textOf(dc, "Position of the front footstrap # 2");
    ASSERT_TRUE(fin && mast && back && front2);

    int lowestRow = 0;
    for (const Recorded& r : dc.calls) {
        if (&r == fin)
            break;
        if (r.kind == Recorded::Text)
            lowestRow = std::min(lowestRow, r.points[0].y);
    }
    const int line = dc.textExtent("3").cy;
    EXPECT_EQ(fin->points[0].y, lowestRow - line) << "one row below the last row of the table";
    EXPECT_EQ(fin->points[0].x, dc.textExtent("3").cx);
    EXPECT_EQ(mast->points[0].y, fin->points[0].y);
    EXPECT_GT(mast->points[0].x, fin->points[0].x + dc.textExtent("Width : 3.0 Length: 27.0 Height : 3.0").cx);
    // Its lines and a blank one per block: three on the axis, four off it.
    EXPECT_EQ(back->points[0].x, fin->points[0].x);
    EXPECT_EQ(back->points[0].y, fin->points[0].y - 4 * line);
    EXPECT_EQ(front2->points[0].x, mast->points[0].x);
    EXPECT_EQ(front2->points[0].y, mast->points[0].y - 9 * line);
}

TEST_F(FittingMarks, ABoardWithoutFittingsWritesNoBlock)
{
    const auto board = computedBoard();
    board->ensure(DrawingMode::MarksOutline);
    RecordingDeviceContext dc;
    drawOutlineMarksSheet(dc, *board, {0, 0, 2900, -2000});
    EXPECT_EQ(textOf(dc, "Fin position"), nullptr);
    EXPECT_EQ(textOf(dc, "Mast foot position"), nullptr);
    const FittingColumns none = fittingBlocks(*board);
    EXPECT_TRUE(none.tailSide.empty() && none.forwardSide.empty());
}

}  // namespace
}  // namespace marelune::test
