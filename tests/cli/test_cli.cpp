// The command-line program as a shaper or a script uses it: board measurements as text and JSON,
// the program's own messages for files that do not load, and the save round trip of `check`.
#include "CliRunner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using marelune::test::CliRun;
using marelune::test::runCli;
using marelune::test::testBoard;

// The number after "key": in a JSON text of ours (flat numbers only).
double jsonNumber(const std::string& json, const std::string& key)
{
    const std::size_t at = json.find("\"" + key + "\":");
    if (at == std::string::npos)
        return -1e300;
    return std::strtod(json.c_str() + at + key.size() + 3, nullptr);
}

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
    const CliRun run = runCli("info " + testBoard("template.mrl") + " --json");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_DOUBLE_EQ(jsonNumber(run.out, "longueur"), 182.88);
    const double litres = jsonNumber(run.out, "volumeLitres");
    EXPECT_GT(litres, 25);
    EXPECT_LT(litres, 32);
    EXPECT_NEAR(jsonNumber(run.out, "volume"), litres * 1000, 1e-6);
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
    EXPECT_NE(cm.out.find("Length:              182.9 cm"), std::string::npos) << cm.out;
    EXPECT_NE(mm.out.find("Length:              1829 mm"), std::string::npos) << mm.out;
    EXPECT_NE(ft.out.find("Length:              6'0.0\""), std::string::npos) << ft.out;
    EXPECT_EQ(stored.out, ft.out);

    // One foot from the tail in feet and inches, 30 cm in the metric systems.
    const double metric = jsonNumber(runCli("info " + testBoard("template.mrl") + " --units cm --json").out, "tailRefStation");
    const double imperial = jsonNumber(runCli("info " + testBoard("template.mrl") + " --units ft --json").out, "tailRefStation");
    EXPECT_GT(imperial, metric);
}

TEST(Cli, FilesThatDoNotLoadGiveTheProgramsMessageAndExitTwo)
{
    struct Case {
        std::string file;
        std::string message;
    };
    const Case cases[] = {
        {"/nonexistent/board.mrl", "File /nonexistent/board.mrl missing or protected"},
        {testBoard("bad/binary-junk.mrl"), "File not compatible with Marelune Version 3"},
        {testBoard("bad/bad-number.mrl"), "File " + testBoard("bad/bad-number.mrl") + " : line 4 not valid"},
        {testBoard("bad/too-many-slices.mrl"), "line 29 not valid"},
        {testBoard("bad/truncated.mrl"), "not valid"},
    };
    for (const Case& c : cases) {
        const CliRun run = runCli("info " + c.file, true);
        EXPECT_EQ(run.exitCode, 2) << c.file;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
    }
}

TEST(Cli, EveryGoodFixtureSurvivesTheSaveRoundTrip)
{
    for (const char* name : {"template.mrl", "gun_v41.mrl", "windsurf_v4.mrl", "minimal_v3.mrl", "retrofish_v1.mrl"}) {
        const CliRun run = runCli("check " + testBoard(name));
        EXPECT_EQ(run.exitCode, 0) << name;
        EXPECT_EQ(run.out, "ok\n") << name;
    }
}

}  // namespace
