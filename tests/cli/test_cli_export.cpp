// The command-line exports: the VRML model at both resolutions, a drawing of one set of lines,
// the hot-wire cuts as text and JSON, and the seated fittings in the board's JSON summary.
#include "CliRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using marelune::test::CliRun;
using marelune::test::runCli;
using marelune::test::testBoard;

// A file of this test process alone: ctest may run the cases side by side.
fs::path scratch(const std::string& name)
{
    // The process id and the name together keep each case's files apart from those of any other
    // test process.
    return fs::temp_directory_path() / ("marelune-cli-export-" + std::to_string(getpid()) + "-" + name);
}

std::string contents(const fs::path& path)
{
    // The file is read in binary mode so that CRLF line ends come through unchanged for the checks
    // that look for them.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Matches are counted by where they start, and only those starting before `to` count. `to` limits
// the start position only, so a match may run past it.
std::size_t occurrences(const std::string& text, const std::string& what, std::size_t from = 0,
                        std::size_t to = std::string::npos)
{
    std::size_t n = 0;
    // The search resumes one character after each match, so overlapping matches are counted too.
    for (std::size_t at = text.find(what, from); at != std::string::npos && at < to; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST(CliExport, WritesTheModelAtEitherResolution)
{
    const fs::path normal = scratch("normal.wrl");
    const fs::path fine = scratch("fine.wrl");
    ASSERT_EQ(runCli("export " + testBoard("windsurf_v4.mrl") + " " + normal.string()).exitCode, 0);
    ASSERT_EQ(runCli("export " + testBoard("windsurf_v4.mrl") + " " + fine.string() + " --fine").exitCode, 0);
    const std::string n = contents(normal);
    const std::string f = contents(fine);
    for (const std::string* model : {&n, &f}) {
        // Both resolutions write the same VRML 1.0 header and ending, with CRLF line ends.
        EXPECT_TRUE(model->starts_with("#VRML V1.0 ascii\r\n#Inventor V2.0 ascii\r\n\r\nDEF Planche Separator {"));
        EXPECT_TRUE(model->ends_with("\r\n\t\t]\r\n\t}\r\n}"));
    }
    // In an indexed face list each face ends with -1, so the count of ", -1," tracks the number of
    // faces. The fine model must have more than twice as many as the normal one.
    EXPECT_GT(occurrences(f, ", -1,"), 2 * occurrences(n, ", -1,"));
    fs::remove(normal);
    fs::remove(fine);
}

TEST(CliExport, RefusesWrongUseMissingBoardsAndUnwritablePlaces)
{
    const fs::path out = scratch("refused.wrl");
    // The output path is deleted up front, so the existence check at the end shows whether one of
    // the refused runs wrote a file.
    fs::remove(out);
    struct Case {
        std::string arguments;
        int exitCode;
    };
    // Wrong use gives 1. That covers an unknown option, a bad or missing unit, an unknown
    // extension, and a `--curves`, `--splines`, `--cut`, `--kerf` or `--feed` that does not fit
    // the format or has a bad value. A board that cannot be loaded gives 2.
    const Case cases[] = {
        {"export " + testBoard("template.mrl"), 1},
        {"export " + testBoard("template.mrl") + " " + out.string() + " --coarse", 1},
        {"export " + testBoard("template.mrl") + " " + out.string() + " --units furlong", 1},
        {"export " + testBoard("template.mrl") + " " + out.string() + " --units", 1},
        {"export " + testBoard("template.mrl") + " " + scratch("board.3ds").string(), 1},
        {"export " + testBoard("template.mrl") + " " + scratch("board.stl").string() + " --curves outline", 1},
        {"export " + testBoard("template.mrl") + " " + scratch("board.dxf").string() + " --curves hull", 1},
        {"export " + testBoard("template.mrl") + " " + scratch("board.dxf").string() + " --curves", 1},
        {"export " + testBoard("template.mrl") + " " + scratch("board.stl").string() + " --splines", 1},
        {"export " + testBoard("template.mrl") + " " + scratch("board.nc").string(), 1},  // no --cut
        {"export " + testBoard("template.mrl") + " " + scratch("board.nc").string() + " --cut deck", 1},
        {"export " + testBoard("template.mrl") + " " + scratch("board.nc").string() + " --cut outline --kerf -1", 1},
        {"export " + testBoard("template.mrl") + " " + scratch("board.nc").string() + " --cut outline --kerf 51", 1},
        {"export " + testBoard("template.mrl") + " " + scratch("board.nc").string() + " --cut outline --kerf 1mm", 1},
        {"export " + testBoard("template.mrl") + " " + scratch("board.nc").string() + " --cut outline --feed 0", 1},
        {"export " + testBoard("template.mrl") + " " + scratch("board.nc").string() + " --cut outline --feed nan", 1},
        {"export " + testBoard("template.mrl") + " " + scratch("board.dxf").string() + " --kerf 1", 1},
        {"export " + testBoard("template.mrl") + " " + scratch("board.brd").string() + " --cut profile", 1},
        {"export " + testBoard("no-such-board.mrl") + " " + out.string(), 2},
        {"export " + testBoard("template.mrl") + " /nonexistent-folder/board.wrl", 1},
        {"cuts", 1},
        {"cuts " + testBoard("template.mrl") + " --xml", 1},
        {"cuts " + testBoard("bad/truncated.mrl"), 2},
    };
    // Each refusal has to happen before anything is written, which the existence checks after the
    // loop confirm.
    for (const Case& c : cases)
        EXPECT_EQ(runCli(c.arguments).exitCode, c.exitCode) << c.arguments;
    EXPECT_FALSE(fs::exists(out));
    EXPECT_FALSE(fs::exists(scratch("board.stl")));
    EXPECT_FALSE(fs::exists(scratch("board.dxf")));
    EXPECT_FALSE(fs::exists(scratch("board.nc")));
    EXPECT_FALSE(fs::exists(scratch("board.brd")));
}

TEST(CliExport, WritesShopFiles)
{
    struct Case {
        std::string board, out, options;
        std::vector<std::string> present;
        // When the note is empty, the run must print nothing at all, on either output.
        std::string note;  // on standard error, after any warning the loading gave
    };
    const Case cases[] = {
        // A .brd board that our importer reads back; the windsurf board's fittings and decoration
        // stay out, and the command says so.
        {"windsurf_v4.mrl", "shop.brd", "", {"p07 : V4.4\n", "p35 : (\n"},
         "Note: a .brd file has no place for the fittings and the decoration of this board; they are left out.\n"},
        {"template.mrl", "plain.brd", "", {"p08 : Shortboard 6'0\n"}, ""},
        {"template.mrl", "outline.nc", "--cut outline --kerf 1.2 --feed 250",
         {"(Kerf: 1.200 mm - the path runs 0.600 mm outside the shape)\n", "\nG21\nG90\nG0 X-", " F250.0\n", "\nM2\n"},
         ""},
        {"template.mrl", "profile.GCODE", "--cut profile",
         {"(Cut: profile", "(Kerf: 0.000 mm", "(Feed: 300.0 mm/min)"}, ""},
        {"template.mrl", "splines.dxf", "--splines --curves slices --units in",
         {"\r\nAC1015\r\n", "\r\nSPLINE\r\n", "$INSUNITS\r\n70\r\n1\r\n"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        const fs::path out = scratch(c.out);
        // The last argument `true` makes `run.out` include standard error, where the note is
        // written.
        const CliRun run = runCli("export " + testBoard(c.board) + " " + out.string() + " " + c.options, true);
        ASSERT_EQ(run.exitCode, 0) << run.out;
        if (c.note.empty()) {
            EXPECT_EQ(run.out, "");
        } else {
            EXPECT_NE(run.out.find(c.note), std::string::npos) << run.out;
        }
        const std::string written = contents(out);
        for (const std::string& text : c.present)
            EXPECT_NE(written.find(text), std::string::npos) << text;
        if (c.out.ends_with(".brd")) {
            // A `.brd` file the program writes must load again through its own importer.
            EXPECT_EQ(runCli("info " + out.string()).exitCode, 0);
        }
        fs::remove(out);
    }
}

TEST(CliExport, DrawsOneSetOfLinesWhenAsked)
{
    const fs::path dxf = scratch("profile.dxf");
    ASSERT_EQ(runCli("export " + testBoard("template.mrl") + " " + dxf.string() + " --curves profile --units cm").exitCode, 0);
    const std::string drawing = contents(dxf);
    // The profile consists of exactly two polylines, the rocker and the deck, each on its own
    // layer.
    EXPECT_EQ(occurrences(drawing, "\r\nPOLYLINE\r\n"), 2u);
    // Here `$INSUNITS` is 5, the DXF code for centimetres, which follows `--units cm`.
    for (const char* wanted : {"\r\nROCKER\r\n", "\r\nDECK\r\n", "$INSUNITS\r\n70\r\n5\r\n"})
        EXPECT_NE(drawing.find(wanted), std::string::npos) << wanted;
    for (const char* layer : {"OUTLINE", "SLICE_"})
        EXPECT_EQ(drawing.find(layer), std::string::npos) << layer;
    fs::remove(dxf);
}

TEST(CliCuts, GivesTwelveLinesOfOnePointPerStation)
{
    const CliRun json = runCli("cuts " + testBoard("template.mrl") + " --json");
    ASSERT_EQ(json.exitCode, 0);
    const std::size_t linesAt = json.out.find("\"lines\":{");
    ASSERT_NE(linesAt, std::string::npos);
    // The template asks for 40 intermediate sections.
    EXPECT_EQ(occurrences(json.out, ",", 0, linesAt), 40u);  // 40 stations, then the comma before "lines"
    for (const char* name : {"touchS1", "touchS2", "S1Y", "S1Z", "S2Y", "S2Z", "touchA1", "touchA2", "A1Y", "A1",
                             "A2", "A2Z"}) {
        const std::size_t at = json.out.find(std::string("\"") + name + "\":[[", linesAt);
        ASSERT_NE(at, std::string::npos) << name;
        // Each line is a list of points, one for each station, so 39 "],[" separators plus one
        // gives the 40 points.
        EXPECT_EQ(occurrences(json.out, "],[", at, json.out.find("]]", at)) + 1, 40u) << name;
    }

    const CliRun text = runCli("cuts " + testBoard("template.mrl"));
    ASSERT_EQ(text.exitCode, 0);
    // The text form has one "Station" block for each of the 40 sections, and every block ends with
    // its A2Z row.
    EXPECT_EQ(occurrences(text.out, "\nStation "), 40u);
    EXPECT_EQ(occurrences(text.out, "  A2Z      y"), 40u);
}

TEST(CliInfo, JsonListsTheFittingsSeated)
{
    const CliRun info = runCli("info " + testBoard("windsurf_v4.mrl") + " --json");
    ASSERT_EQ(info.exitCode, 0);
    const std::size_t at = info.out.find("\"fittings\":[");
    ASSERT_NE(at, std::string::npos);
    const std::string fittings = info.out.substr(at);
    std::size_t previous = 0;
    // The search for each name starts one character past the previous match, so the names must
    // appear in this order, and the front footstrap has to appear twice.
    for (const char* nom : {"Pied_de_mat", "Aileron", "Footstrap_avant", "Footstrap_avant", "Footstrap_arriere"}) {
        const std::size_t found = fittings.find(std::string("\"nom\":\"") + nom + "\"", previous);
        ASSERT_NE(found, std::string::npos) << nom;
        previous = found + 1;
    }
    // This pins down the mast foot's position, its sizes and the order of its fields exactly as
    // they are written.
    EXPECT_NE(fittings.find("\"nom\":\"Pied_de_mat\",\"position\":[130,-1.5,10],\"longueur\":27,\"largeur\":3,"
                            "\"hauteur\":3,\"angle\":0,\"paire\":0,\"points\":[["),
              std::string::npos);
    EXPECT_NE(fittings.find("\"angle\":0.05,\"paire\":1"), std::string::npos);  // the rear pair as the shaper set it
    EXPECT_EQ(occurrences(fittings, "\"points\":[["), 5u);
    // Five fittings with 23 separators each means 24 outline points per fitting.
    EXPECT_EQ(occurrences(fittings, "],["), 5u * 23);
}

}  // namespace
