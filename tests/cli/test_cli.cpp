// The command-line program as a shaper or a script uses it: board measurements as text and JSON,
// the program's own messages for files that do not load, and the save round trip of `check`.
#include "CliRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

using marelune::test::CliRun;
using marelune::test::jsonNumber;
using marelune::test::runCli;
using marelune::test::testBoard;

// Exit code 0 is for a request that was carried out, and 1 is for a command line the program
// refuses: an unknown command, `info` with no file, or a unit it does not know. A board that fails
// to load gets 2, as a later test checks.
TEST(Cli, HelpAndVersion)
{
    const CliRun help = runCli("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("info FILE"), std::string::npos);
    EXPECT_EQ(runCli("--version").exitCode, 0);
    EXPECT_EQ(runCli("frobnicate").exitCode, 1);
    EXPECT_EQ(runCli("info").exitCode, 1);
    EXPECT_EQ(runCli("info " + testBoard("template.mrl") + " --units furlongs").exitCode, 1);
}

TEST(Cli, InfoJsonOfTheTemplateIsAPlausibleShortboard)
{
    // With `--json` the program prints a single JSON object, and `jsonNumber` pulls one numeric
    // field out of that text by its key.
    const CliRun run = runCli("info " + testBoard("template.mrl") + " --json");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // 182.88 is 72 inches times 2.54, so the 6'0 template's JSON length is in centimetres whatever
    // unit the text output would use.
    EXPECT_NEAR(jsonNumber(run.out, "longueur"), 182.88, 1e-5);
    const double litres = jsonNumber(run.out, "volumeLitres");
    EXPECT_GT(litres, 25);
    EXPECT_LT(litres, 32);
    // `volume` is the same figure as `volumeLitres` scaled by 1000, which puts it in cubic
    // centimetres, since 1 l = 1000 cm³.
    EXPECT_NEAR(jsonNumber(run.out, "volume"), litres * 1000, 1e-6);
    // This checks only that each key is present, by looking for `"key":`; the values themselves
    // are left to other tests.
    for (const char* key : {"nom", "auteur", "largeur", "epaisseur", "scoop", "rocker", "hullHeightAt150",
                            "tailRefStation", "tailRefWidth", "tailRefRocker", "tailRefThickness", "noseRefStation",
                            "noseRefWidth", "noseRefRocker", "noseRefThickness", "maxWidthStation",
                            "maxThicknessStation", "zeroPointStation", "stations", "volumeDistribution"})
        EXPECT_NE(run.out.find(std::string("\"") + key + "\":"), std::string::npos) << key;
    // The widest point of a shortboard lies near its middle, ahead of the tail reference.
    EXPECT_GT(jsonNumber(run.out, "maxWidthStation"), 60);
    EXPECT_LT(jsonNumber(run.out, "maxWidthStation"), 120);
}

TEST(Cli, TextFollowsTheChosenUnitsAndReferenceDistances)
{
    const CliRun cm = runCli("info " + testBoard("template.mrl") + " --units cm");
    const CliRun mm = runCli("info " + testBoard("template.mrl") + " --units mm");
    const CliRun ft = runCli("info " + testBoard("template.mrl") + " --units ft");
    const CliRun stored = runCli("info " + testBoard("template.mrl"));  // nothing stored: feet and inches
    // Each expected line is matched whole, padding and newline included, so these checks pin down
    // the column alignment of the text report as well as its rounding: 182.88 cm becomes 182.9 cm,
    // and in millimetres it becomes 1829 mm.
    EXPECT_NE(cm.out.find("\nLength:                    182.9 cm\n"), std::string::npos) << cm.out;
    EXPECT_NE(mm.out.find("\nLength:                    1829 mm\n"), std::string::npos) << mm.out;
    EXPECT_NE(ft.out.find("\nLength:                    6'0.0\"\n"), std::string::npos) << ft.out;
    // Widths read in inches alone; the volume in litres whatever the units.
    EXPECT_NE(ft.out.find("\nWidth:                     19.3\"\n"), std::string::npos) << ft.out;
    EXPECT_NE(cm.out.find("\nVolume:                    29.3 l\n"), std::string::npos) << cm.out;
    // The template stores no units, so a plain `info` has to print exactly what `--units ft`
    // prints.
    EXPECT_EQ(stored.out, ft.out);
    // The station of the hull height and the reference distance read as every other length does.
    EXPECT_NE(cm.out.find("\nHull height at 150 cm:"), std::string::npos) << cm.out;
    EXPECT_NE(mm.out.find("\nHull height at 1500 mm:"), std::string::npos) << mm.out;
    // The 150 cm station, converted to feet and inches: 150 / 2.54 = 59.06 in, which is 4 ft 11
    // in.
    EXPECT_NE(ft.out.find("\nHull height at 4'11\":"), std::string::npos) << ft.out;
    EXPECT_NE(ft.out.find("\nTail reference distance:   1'0.0\"\n"), std::string::npos) << ft.out;

    // One foot from the tail in feet and inches, 30 cm in the metric systems.
    const double metric = jsonNumber(runCli("info " + testBoard("template.mrl") + " --units cm --json").out, "tailRefStation");
    const double imperial = jsonNumber(runCli("info " + testBoard("template.mrl") + " --units ft --json").out, "tailRefStation");
    // The tail reference distance is 30.48 cm in feet and inches but 30 cm in the metric units, so
    // the imperial station lies slightly further up the board.
    EXPECT_GT(imperial, metric);
}

// Splits one CSV line of ours (no quoted line breaks) into its fields.
std::vector<std::string> csvFields(const std::string& line)
{
    // The function starts with one empty field, so an empty line gives a single empty field, and
    // every comma outside quotes opens the next field.
    std::vector<std::string> fields(1);
    bool quoted = false;
    // A quote opens or closes quoting, and a comma inside quotes is kept as text. Carriage returns
    // are dropped so that CRLF output splits the same way as LF output.
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // Inside a quoted field, two quotes in a row stand for one quote character, and the index
        // skips past the second one.
        if (c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"')
            fields.back() += line[++i];
        else if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            fields.emplace_back();
        else if (c != '\r')
            fields.back() += c;
    }
    return fields;
}

// Three boards go in: a good one, a truncated one and another good one. The run still writes one
// row for each board, but ends with exit code 1 because one of them failed.
TEST(Cli, CsvHasOneRowPerBoardAndCountsTheFilesThatFail)
{
    const std::string good = testBoard("template.mrl");
    const std::string bad = testBoard("bad/truncated.mrl");
    const CliRun run = runCli("info " + good + " " + bad + " " + testBoard("gun_v41.mrl") + " --csv --units cm");
    EXPECT_EQ(run.exitCode, 1);
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        rows.push_back(csvFields(line));
    // Four rows are expected: the header, then one row for each file in the order given, including
    // the file that failed.
    ASSERT_EQ(rows.size(), 4u) << run.out;
    for (const auto& row : rows)
        EXPECT_EQ(row.size(), rows[0].size());
    EXPECT_EQ(rows[0][2], "Length (cm)");
    // The last column, "error", is empty for a board that loaded and holds the loading message for
    // one that did not.
    EXPECT_EQ(rows[0].back(), "error");

    // The same figures as the JSON output, to the two decimals written.
    const std::string json = runCli("info " + good + " --json --units cm").out;
    EXPECT_EQ(rows[1][0], good);
    EXPECT_EQ(rows[1][1], "Shortboard 6'0");
    // The CSV writes two decimals, so its figure can differ from the JSON one by at most half a
    // hundredth, which is the 0.005 tolerance.
    EXPECT_NEAR(std::stod(rows[1][2]), jsonNumber(json, "longueur"), 0.005);
    // The volume column is found by its header text rather than by a fixed position, so adding or
    // reordering columns does not break this check.
    const auto column = std::find(rows[0].begin(), rows[0].end(), "Volume (l)") - rows[0].begin();
    EXPECT_NEAR(std::stod(rows[1][std::size_t(column)]), jsonNumber(json, "volumeLitres"), 0.005);
    EXPECT_TRUE(rows[1].back().empty());

    EXPECT_EQ(rows[2][0], bad);
    // A board that fails to load still fills its file-name column, but its measurement columns
    // stay empty.
    EXPECT_TRUE(rows[2][2].empty());
    EXPECT_NE(rows[2].back().find("line 24 not valid"), std::string::npos) << rows[2].back();
    // The guillemets in the name must come through unchanged as UTF-8.
    EXPECT_EQ(rows[3][1], "Gun 7'6 \u00ab Pipeline \u00bb");
    // More than one board is accepted only with `--csv`; asking for JSON output on two files is a
    // usage error.
    EXPECT_EQ(runCli("info " + good + " " + good + " --json").exitCode, 1) << "several boards only as CSV";
}

TEST(Cli, CsvQuotesANameWithACommaOrQuotes)
{
    // The template under a name a spreadsheet would split without its quotes.
    const auto path = std::filesystem::temp_directory_path() / ("marelune-csv-" + std::to_string(getpid()) + ".mrl");
    std::ifstream in(testBoard("template.mrl"), std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string name = "Shortboard 6'0";
    // Only the name inside the template's bytes is replaced, and nothing else in the file changes.
    // The new name carries a comma and quotes, which CSV must quote and double.
    bytes.replace(bytes.find(name), name.size(), "Fish, \"twin\" keel");
    std::ofstream(path, std::ios::binary) << bytes;

    const CliRun run = runCli("info " + path.string() + " --csv");
    // The file is removed right after the run, before any expectation, so a failing check cannot
    // leave it behind in the temporary folder.
    std::filesystem::remove(path);
    EXPECT_EQ(run.exitCode, 0);
    // The expected text is the name quoted, with each inner quote doubled, and with commas on both
    // sides marking its column.
    EXPECT_NE(run.out.find(",\"Fish, \"\"twin\"\" keel\","), std::string::npos) << run.out;
    std::istringstream lines(run.out);
    std::string header;
    std::string row;
    std::getline(lines, header);
    std::getline(lines, row);
    EXPECT_EQ(csvFields(row)[1], "Fish, \"twin\" keel");
    EXPECT_EQ(csvFields(row).size(), csvFields(header).size());
}

TEST(Cli, FilesThatDoNotLoadGiveTheProgramsMessageAndExitTwo)
{
    struct Case {
        std::string file;
        std::string message;
    };
    // Some messages are checked in full, with the file path. For the fixtures where only the kind
    // of fault matters, a fragment of the message is enough.
    const Case cases[] = {
        {"/nonexistent/board.mrl", "File /nonexistent/board.mrl missing or protected"},
        {testBoard("bad/binary-junk.mrl"),
         "File " + testBoard("bad/binary-junk.mrl") + " is not a board file Marelune can read"},
        {testBoard("bad/bad-number.mrl"), "File " + testBoard("bad/bad-number.mrl") + " : line 4 not valid"},
        {testBoard("bad/too-many-slices.mrl"), "line 29 not valid"},
        {testBoard("bad/truncated.mrl"), "not valid"},
    };
    for (const Case& c : cases) {
        // The second argument `true` makes `run.out` include the program's messages, which go to
        // standard error, as the shop-file cases below also depend on.
        const CliRun run = runCli("info " + c.file, true);
        EXPECT_EQ(run.exitCode, 2) << c.file;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
    }
}

TEST(Cli, ADecorationThatIsNoPictureIsRefusedAndTheBoardLoadsAllTheSame)
{
    // A vector image renamed as the board's bitmap: drawing its text without a GUI application
    // once aborted the program.
    const auto folder = std::filesystem::temp_directory_path() / ("marelune-svg-deco-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(testBoard("gun_v41.mrl"), folder / "gun_v41.mrl");
    // The image is given the name `<board>-logo.bmp` next to the board file, which is where the
    // loader looks for the board's decoration.
    std::filesystem::copy_file(testBoard("images/deco-text.svg"), folder / "gun_v41-logo.bmp");

    const CliRun run = runCli("info " + (folder / "gun_v41.mrl").string(), true);
    // The folder is removed before the expectations run, so a failure leaves nothing in the
    // temporary folder.
    std::filesystem::remove_all(folder);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    // The decoration is refused with a message, yet the exit code is 0 and the measurements are
    // still printed.
    EXPECT_NE(run.out.find("Image file of decoration not supported : "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Volume:"), std::string::npos) << run.out;
}

TEST(Cli, EveryGoodFixtureSurvivesTheSaveRoundTrip)
{
    for (const char* name : {"template.mrl", "gun_v41.mrl", "windsurf_v4.mrl", "minimal_v3.mrl", "retrofish_v1.mrl"}) {
        const CliRun run = runCli("check " + testBoard(name));
        EXPECT_EQ(run.exitCode, 0) << name;
        // `check` prints exactly `ok` followed by a newline and nothing else, so any stray warning
        // written to standard output also fails this test.
        EXPECT_EQ(run.out, "ok\n") << name;
    }
}

}  // namespace
