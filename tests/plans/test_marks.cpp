// The marks stations and the numbers of the marks tables, checked against a box board whose
// every number is known by hand: a flat hull on z = 0, 6 cm thick, 50 cm wide all along, with the
// rail edge half-way up the side.
#include "plans/MarkStations.h"
#include "plans/MarksTable.h"
#include "plans/PlansFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace marelune::test {
namespace {

TEST(MarkStations, FollowTheSystemsTablesAndEndAtTheNose)
{
    struct Case {
        double length;
        SystemeMesure systeme;
        std::size_t count;
        std::vector<double> head;  // the first stations
        std::vector<double> tail;  // the last three
    };
    const Case cases[] = {
        // 0, 2, 5, 10 ... 230 lie below 240: 26 entries, then 235, 238, 240.
        {240, SystemeMesure::Cm, 29, {0, 2, 5, 10, 20}, {235, 238, 240}},
        {240, SystemeMesure::Mm, 29, {0, 2, 5, 10, 20}, {235, 238, 240}},
        // 27 centimetre entries lie below 241 cm: the inch table's first 27, up to 96 inches; 96"
        // lies past the first nose station (235.92) and is left out.
        {241, SystemeMesure::PiedsPouces, 29, {0, 2.54, 5.08, 10.16, 20.32}, {241 - 5.08, 241 - 2.54, 241}},
        // A 7'6" board: 88" is also 90" - 2", and is listed once.
        {228.6, SystemeMesure::PiedsPouces, 27, {0, 2.54, 5.08}, {88 * 2.54, 89 * 2.54, 90 * 2.54}},
        {95, SystemeMesure::Cm, 14, {0, 2, 5}, {90, 93, 95}},
        // Past 400 cm the table stops at its 43 entries.
        {500, SystemeMesure::Cm, 46, {0, 2, 5}, {495, 498, 500}},
        // Just above an entry the entries past the first nose station are left out.
        {201, SystemeMesure::Cm, 25, {0, 2, 5}, {196, 199, 201}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << " cm, system " << int(c.systeme));
        const std::vector<double> stations = markStations(c.length, c.systeme);
        ASSERT_EQ(stations.size(), c.count);
        for (std::size_t i = 0; i < c.head.size(); ++i)
            EXPECT_NEAR(stations[i], c.head[i], 1e-9);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(stations[c.count - 3 + i], c.tail[i], 1e-9);
        EXPECT_TRUE(std::is_sorted(stations.begin(), stations.end(), std::less_equal<>())) << "one station each, in order";
    }
    EXPECT_NEAR(markStations(241, SystemeMesure::PiedsPouces)[25], 92 * 2.54, 1e-9);
}

std::unique_ptr<PlancheStd> sandwichBox()
{
    auto board = boxBoard();
    board->setSandwich(0.5);
    board->recompute(Recompute::Sections);
    board->ensure(DrawingMode::MarksShapeLines);
    return board;
}

TEST(MarksTables, OutlineAndProfileNumbersAreTheBoxBoardsOwn)
{
    const auto board = sandwichBox();
    const MarksTable table = outlineMarks(*board, SystemeMesure::Cm);
    ASSERT_EQ(table.columns.size(), 14u);
    ASSERT_EQ(table.rows.size(), markStations(200, SystemeMesure::Cm).size());
    // Row 5 lies at x = 20, well inside the board.
    const std::vector<double>& row = table.rows[4];
    const double expected[] = {5, 20, 20, 0, 0.5, 6, 5.5, 25, 24.5, 25, 3, 24.5, 3 - 0.5};
    for (std::size_t c = 0; c + 1 < table.columns.size(); ++c)
        EXPECT_NEAR(row[c], expected[c], 0.05) << "column " << table.columns[c].title;
    EXPECT_DOUBLE_EQ(row.back(), 20);
    EXPECT_EQ(table.cellText(4, 0, SystemeMesure::Cm), "05");
    EXPECT_EQ(table.cellText(4, 5, SystemeMesure::Cm), "6.00");
    // Millimetres show one decimal fewer.
    EXPECT_EQ(table.cellText(4, 5, SystemeMesure::Mm), "60.0");
    // A length that rounds to zero has no sign.
    const MarksTable tiny{"tiny", {{"x", 2}}, {{-0.001}, {-0.01}}};
    EXPECT_EQ(tiny.cellText(0, 0, SystemeMesure::Cm), "0.00");
    EXPECT_EQ(tiny.cellText(0, 0, SystemeMesure::PiedsPouces).front(), '0');
    EXPECT_EQ(tiny.cellText(1, 0, SystemeMesure::Cm), "-0.01");
}

// Every fixture board in both kinds of system: one row per station, in order; no length printed
// as "-0.00"; and at the first and last stations, which lie a little past the ends of the deck,
// the deck is read at its end instead of as nothing.
TEST(MarksTables, EveryFixtureGivesOneRowPerStationAndADeckAtBothEnds)
{
    for (const char* name : {"template.mrl", "minimal_v3.mrl", "retrofish_v1.mrl", "gun_v41.mrl", "windsurf_v4.mrl",
                             "squarenose_v4.mrl", "shortboard_v41.mrl"}) {
        const auto board = loadedBoard(name);
        board->ensure(DrawingMode::MarksOutline);
        for (const SystemeMesure systeme : {SystemeMesure::Cm, SystemeMesure::PiedsPouces}) {
            SCOPED_TRACE(testing::Message() << name << ", system " << int(systeme));
            const MarksTable table = outlineMarks(*board, systeme);
            ASSERT_GE(table.rows.size(), 4u);
            for (std::size_t r = 1; r < table.rows.size(); ++r)
                EXPECT_LT(table.rows[r - 1][1], table.rows[r][1]) << "row " << r + 1;
            for (const std::size_t r : {std::size_t(0), table.rows.size() - 1})
                EXPECT_GT(table.rows[r][5], table.rows[r][3]) << "deck above the hull at row " << r + 1;
            for (std::size_t r = 0; r < table.rows.size(); ++r)
                for (std::size_t c = 1; c < table.columns.size(); ++c) {
                    const std::string text = table.cellText(r, c, systeme);
                    EXPECT_FALSE(text.starts_with('-') && text.find_first_of("123456789") == std::string::npos)
                        << text << " at row " << r + 1 << ", column " << c;
                }
        }
    }
}

TEST(MarksTables, SlicePointsFillFourEqualGroupsAndLieOnTheBox)
{
    const auto board = sandwichBox();
    const MarksTable table = sliceMarks(*board, 100);
    ASSERT_FALSE(table.rows.empty());
    EXPECT_EQ(table.rows.size() % 4, 0u);
    for (const auto& row : table.rows) {
        EXPECT_LE(std::abs(row[1]), 25 + 1e-6);
        EXPECT_GE(row[2], -1e-6);
        EXPECT_LE(row[2], 6 + 1e-6);
    }
    EXPECT_DOUBLE_EQ(table.rows.front()[0], 1);
}

TEST(MarksTables, ShapeLinesAreReadAtEveryMarkStation)
{
    const auto board = sandwichBox();
    const MarksTable table = shapeLineMarks(*board, SystemeMesure::Cm);
    ASSERT_EQ(table.rows.size(), markStations(200, SystemeMesure::Cm).size());
    EXPECT_EQ(table.columns[7].title, "  (A1y  ");
    EXPECT_EQ(table.cellText(4, 7, SystemeMesure::Cm).front(), '(');
    EXPECT_EQ(table.cellText(4, 8, SystemeMesure::Cm).back(), ')');
    EXPECT_DOUBLE_EQ(table.rows[4][1], 20);
}

}  // namespace
}  // namespace marelune::test
