// `marelune-cli compare`: a board against itself differs nowhere; against a copy made 10 % wider
// its widths differ by 10 % at every station and nothing else moves; the plot is written as a
// PNG or a PDF; wrong uses are refused.
#include "CliRunner.h"

#include "board/ChangeMask.h"
#include "board/PlancheStd.h"
#include "io/BoardFile.h"
#include "render/Scene.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using marelune::test::CliRun;
using marelune::test::runCli;
using marelune::test::testBoard;

// These are one measurement for each of the two boards: `a` for the first board on the command
// line and `b` for the second.
struct Pair {
    double a = 0;
    double b = 0;
};

struct Station {
    double x = 0;
    Pair width, rocker, thickness;
};

// The pair after "key":[ in a station object of ours.
Pair pairAfter(const std::string& text, const std::string& key)
{
    // The key is searched for across the whole station object, so each key name must appear only
    // once in it.
    const std::size_t at = text.find("\"" + key + "\":[");
    if (at == std::string::npos)
        return {-1e300, -1e300};
    char* end = nullptr;
    Pair p;
    // The number starts after the opening quote, the key, `"` and `:[`, so it begins key.size() +
    // 4 characters past the match. For "width" that is 9 characters.
    p.a = std::strtod(text.c_str() + at + key.size() + 4, &end);
    // `end` stops at the comma between the two numbers, so the second number is read one character
    // after it.
    p.b = std::strtod(end + 1, nullptr);
    return p;
}

// The stations of `compare --json`, one object each after the "stations" key.
std::vector<Station> stationsOf(const std::string& json)
{
    std::vector<Station> stations;
    // Station objects are read only if the "stations" array starts with an object; otherwise the
    // result is empty.
    std::size_t at = json.find("\"stations\":[{");
    while (at != std::string::npos) {
        at = json.find("{\"x\":", at);
        if (at == std::string::npos)
            break;
        // A station object holds only arrays and no nested objects, so the first `}` after `{"x":`
        // is where that station ends.
        const std::size_t end = json.find('}', at);
        const std::string object = json.substr(at, end - at);
        // The offset of 5 skips the text `{"x":`, which leaves strtod pointing at the station's
        // position.
        stations.push_back({std::strtod(object.c_str() + 5, nullptr), pairAfter(object, "width"),
                            pairAfter(object, "rocker"), pairAfter(object, "thickness")});
        at = end;
    }
    return stations;
}

class CliCompare : public testing::Test {
protected:
    // Each test writes its files into one folder named with the process id, and removing that
    // folder after each test also cleans up the files of a test that failed.
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string temp(const std::string& name)
    {
        // The folder is created the first time a path is asked for, so a test that writes nothing
        // leaves no folder behind.
        std::filesystem::create_directories(folder_);
        return (folder_ / name).string();
    }

    // A copy of a fixture board made `factor` times wider, saved as a board file.
    std::string widerCopy(const std::string& name, double factor)
    {
        marelune::PlancheStd board;
        marelune::Scene scene;
        marelune::BoardFile::load(testBoard(name), board, scene);
        // The board is loaded, its sections are recomputed, and only then is the width scaled.
        board.recompute(marelune::Recompute::Sections);
        board.setLargeur(board.getLargeur() * factor);
        // Every part of the board is flagged as changed, so the save writes the board as it stands
        // after the width was scaled.
        board.changed(marelune::ChangeMask::everything());
        const std::string path = temp("wide.mrl");
        marelune::BoardFile::save(path, board, scene);
        return path;
    }

private:
    std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("marelune-compare-" + std::to_string(getpid()));
};

TEST_F(CliCompare, ABoardAgainstItselfDiffersNowhere)
{
    // `--step 10` asks for a station every 10 cm.
    const CliRun run = runCli("compare " + testBoard("gun_v41.mrl") + " " + testBoard("gun_v41.mrl") + " --json --step 10");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // The JSON opens with the first board's summary under `a` and then the second board's under
    // `b`, ahead of the stations.
    EXPECT_EQ(run.out.find("{\"a\":{"), 0u) << run.out.substr(0, 80);
    EXPECT_NE(run.out.find(",\"b\":{"), std::string::npos);
    const std::vector<Station> stations = stationsOf(run.out);
    ASSERT_GT(stations.size(), 20u);
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const Station& s = stations[i];
        // Stations run from 0 at the given step: the i-th one is at 10 * i cm.
        EXPECT_DOUBLE_EQ(s.x, 10.0 * double(i));
        // Both sides come from the same file, so the numbers must match exactly, and equality is
        // compared without any tolerance.
        EXPECT_EQ(s.width.a, s.width.b) << "at " << s.x;
        EXPECT_EQ(s.rocker.a, s.rocker.b) << "at " << s.x;
        EXPECT_EQ(s.thickness.a, s.thickness.b) << "at " << s.x;
    }

    const CliRun text = runCli("compare " + testBoard("gun_v41.mrl") + " " + testBoard("gun_v41.mrl") + " --units cm");
    ASSERT_EQ(text.exitCode, 0);
    EXPECT_NE(text.out.find("Volume:"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Plan area:"), std::string::npos) << text.out;
}

TEST_F(CliCompare, ATenPercentWiderCopyIsTenPercentWiderEverywhere)
{
    const std::string wide = widerCopy("windsurf_v4.mrl", 1.1);
    const CliRun run = runCli("compare " + wide + " " + testBoard("windsurf_v4.mrl") + " --json");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::vector<Station> stations = stationsOf(run.out);
    // With the default 5 cm step, more than 40 stations means the board is over 200 cm long.
    ASSERT_GT(stations.size(), 40u) << "every 5 cm by default";
    int compared = 0;
    for (const Station& s : stations) {
        EXPECT_NEAR(s.rocker.a, s.rocker.b, 1e-3) << "at " << s.x;
        EXPECT_NEAR(s.thickness.a, s.thickness.b, 1e-3) << "at " << s.x;
        // Near the tips the widths are close to zero, where a ratio would swing wildly, so
        // stations narrower than 1 are left out of the ratio check.
        if (s.width.b < 1)
            continue;  // the very tips, where the outline has no width to speak of
        // Only the width was scaled, so at each remaining station the copy measures 1.1 times the
        // original. Rocker and thickness, checked above, must not change.
        EXPECT_NEAR(s.width.a / s.width.b, 1.1, 1e-3) << "at " << s.x;
        ++compared;
    }
    // More than 40 stations have to reach this point, so the rule is checked over most of the
    // board's length and not just at a handful of stations.
    EXPECT_GT(compared, 40);
}

TEST_F(CliCompare, ThePlotIsAPictureOrAPdfSheet)
{
    const std::string png = temp("compare.png");
    const std::string pdf = temp("compare.pdf");
    const std::string boards = testBoard("gun_v41.mrl") + " " + testBoard("retrofish_v1.mrl");
    // The format of the plot follows the file's extension: `.png` gives a picture and `.pdf` gives
    // a PDF sheet.
    ASSERT_EQ(runCli("compare " + boards + " --plot " + png).exitCode, 0);
    ASSERT_EQ(runCli("compare " + boards + " --plot " + pdf).exitCode, 0);

    const QImage picture(QString::fromStdString(png));
    ASSERT_FALSE(picture.isNull());
    EXPECT_GT(picture.width(), picture.height()) << "a landscape sheet";
    int inked = 0;
    // Only every second pixel in each direction is sampled, so 2000 inked samples stand for
    // roughly 8000 inked pixels.
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2)
            inked += picture.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(inked, 2000) << "outlines, profiles and the graph";

    std::ifstream in(pdf, std::ios::binary);
    const std::string head(std::istreambuf_iterator<char>(in), {});
    // A PDF file begins with the signature `%PDF-`, and that is all that is checked here.
    EXPECT_EQ(head.substr(0, 5), "%PDF-");
}

TEST_F(CliCompare, WrongUsesAreRefused)
{
    const std::string board = testBoard("gun_v41.mrl");
    // Each of these is a usage error: one board only, a zero or non-numeric step, a plot format
    // other than PNG or PDF, or an unknown option.
    for (const std::string& arguments :
         {"compare " + board, "compare " + board + " " + board + " --step 0", "compare " + board + " " + board + " --step ten",
          "compare " + board + " " + board + " --plot out.jpg", "compare " + board + " " + board + " --frob"})
        EXPECT_EQ(runCli(arguments).exitCode, 1) << arguments;
    // A missing second board is a loading failure, so the exit code is 2 and not the 1 of wrong
    // use.
    EXPECT_EQ(runCli("compare " + board + " " + temp("missing.mrl")).exitCode, 2);
    // A plot that cannot be written because its folder does not exist gives exit code 1.
    EXPECT_EQ(runCli("compare " + board + " " + board + " --plot " + temp("no/such/folder.png")).exitCode, 1);
}

}  // namespace
