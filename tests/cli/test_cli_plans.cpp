// The command-line plans and marks: sheets and tiled full-scale drawings as PDF, and the marks
// tables' numbers as JSON in the chosen unit.
#include "CliRunner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using marelune::test::runCli;
using marelune::test::testBoard;

fs::path scratch(const std::string& name)
{
    // The process id in the name keeps each case's output file apart from those of any other test
    // process.
    return fs::temp_directory_path() / ("marelune-cli-plans-" + std::to_string(getpid()) + "-" + name);
}

std::string pdfInfo(const fs::path& pdf)
{
    std::string out;
    // The file's page count and page size are read through the external `pdfinfo` tool. The path
    // is in single quotes, and `pclose` closes the pipe when `pipe` goes out of scope.
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(("pdfinfo '" + pdf.string() + "'").c_str(), "r"), pclose);
    char buffer[256];
    // If `popen` fails, `pipe` is null and the function returns an empty string, so the checks
    // that follow fail.
    while (pipe && fgets(buffer, sizeof buffer, pipe.get()))
        out += buffer;
    return out;
}

TEST(CliPlans, WritesSheetsOnOnePageAndFullScaleDrawingsTiled)
{
    struct Case {
        std::string sheet;
        std::string paper;
        std::string pages;
        std::string size;
    };
    // The 228.6 cm board's profile on A4 less 10 mm margins (190 mm): 1 + 12 columns, one row.
    // The sheets longer than high print on a lying page.
    const Case cases[] = {
        {"general", "a4", "1", "(A4)"},
        {"marks-outline", "letter", "1", "792 x 612 pts"},
        {"profile", "a4", "13", "(A4)"},
        {"slice:100", "a4", "3", "(A4)"},  // a 56 cm wide section: 1 + 2 columns
    };
    for (const Case& c : cases) {
        // The first five characters of the sheet name give each case its own file, and they leave
        // the colon of `slice:100` out of the path.
        const fs::path out = scratch(c.sheet.substr(0, 5) + ".pdf");
        const auto run = runCli("plans " + testBoard("minimal_v3.mrl") + " " + out.string() + " --sheet " + c.sheet +
                                " --paper " + c.paper);
        ASSERT_EQ(run.exitCode, 0) << c.sheet << ": " << run.out;
        const std::string info = pdfInfo(out);
        // The page count is matched up to the end of its line, so a count of 13 is not taken as 1
        // or the other way round.
        EXPECT_TRUE(std::regex_search(info, std::regex("Pages:\\s+" + c.pages + "\\n"))) << c.sheet << "\n" << info;
        EXPECT_NE(info.find(c.size), std::string::npos) << c.sheet << "\n" << info;
        fs::remove(out);
    }
    // An unknown sheet, a slice station that is not a number, and a folder that cannot be written
    // to are all refused with exit code 1.
    EXPECT_EQ(runCli("plans " + testBoard("minimal_v3.mrl") + " x.pdf --sheet nothing", true).exitCode, 1);
    EXPECT_EQ(runCli("plans " + testBoard("minimal_v3.mrl") + " x.pdf --sheet slice:abc", true).exitCode, 1);
    EXPECT_EQ(runCli("plans " + testBoard("minimal_v3.mrl") + " /nonexistent/x.pdf --sheet general", true).exitCode, 1);
}

// The numbers of row `row` (from 0) of the first table of the JSON.
std::vector<double> jsonRow(const std::string& json, int row)
{
    const std::size_t rows = json.find("\"rows\":[");
    // The 8 characters of `"rows":[` are skipped, which leaves `at` on the `[` of the first row.
    std::size_t at = rows + 8;
    for (int i = 0; i < row; ++i)
        at = json.find("],[", at) + 2;
    std::vector<double> numbers;
    const std::size_t end = json.find(']', at);
    // The text between a row's brackets is taken and then split at its commas.
    std::string cells = json.substr(at + 1, end - at - 1);
    std::size_t start = 0;
    while (start < cells.size()) {
        const std::size_t comma = cells.find(',', start);
        numbers.push_back(std::stod(cells.substr(start, comma - start)));
        // When there are no more commas, `start` jumps to the end of the text, which ends the loop
        // after the last number has been read.
        start = comma == std::string::npos ? cells.size() : comma + 1;
    }
    return numbers;
}

TEST(CliMarks, GivesTheSheetsColumnsAndNumbersInTheChosenUnit)
{
    const auto cm = runCli("marks " + testBoard("minimal_v3.mrl") + " --json --table outline");
    ASSERT_EQ(cm.exitCode, 0);
    EXPECT_NE(cm.out.find("\"table\":\"outline\",\"columns\":[\"N°\",\"X coord.\",\"X-developed\",\"Hull\""),
              std::string::npos);
    const auto mm = runCli("marks " + testBoard("minimal_v3.mrl") + " --json --table outline --units mm");
    // Row 4 counting from 0 is the fifth row, so its row number is 5. With the stations at 0, 2,
    // 5, 10 and 20, its X coordinate is 20.
    const std::vector<double> rowCm = jsonRow(cm.out, 4);
    const std::vector<double> rowMm = jsonRow(mm.out, 4);
    ASSERT_EQ(rowCm.size(), 14u);
    ASSERT_EQ(rowMm.size(), 14u);
    EXPECT_EQ(rowCm[0], 5);  // the row number keeps its value
    EXPECT_EQ(rowMm[0], 5);
    EXPECT_DOUBLE_EQ(rowCm[1], 20);  // stations 0, 2, 5, 10, 20
    // Every column except the row number is a length, so each one in millimetres is exactly ten
    // times its value in centimetres.
    for (std::size_t c = 1; c < 14; ++c)
        EXPECT_NEAR(rowMm[c], rowCm[c] * 10, 1e-9);

    const auto slices = runCli("marks " + testBoard("minimal_v3.mrl") + " --table slices --station 100");
    EXPECT_EQ(slices.exitCode, 0);
    EXPECT_NE(slices.out.find("Table slices"), std::string::npos);
    // "1O" ends in the letter O, not the digit zero, so the station is not a number and the
    // command is refused. An unknown table name is refused the same way.
    EXPECT_EQ(runCli("marks " + testBoard("minimal_v3.mrl") + " --station 1O", true).exitCode, 1);
    EXPECT_EQ(runCli("marks " + testBoard("minimal_v3.mrl") + " --table hull", true).exitCode, 1);
}

}  // namespace
