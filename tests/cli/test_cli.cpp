// The command-line program as a shaper or a script uses it: board measurements as text and JSON,
// the program's own messages for files that do not load, and the save round trip of `check`.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace {

struct CliRun {
    int exitCode = -1;
    std::string out;  // standard output followed by standard error
};

// Runs marelune-cli with `arguments` and an empty per-user settings store of its own.
CliRun cli(const std::string& arguments, bool withErrors = false)
{
    static const std::string settings = (std::filesystem::temp_directory_path() / "marelune-cli-test-config").string();
    const std::string command = "XDG_CONFIG_HOME=" + settings + " " MARELUNE_CLI " " + arguments +
                                (withErrors ? " 2>&1" : " 2>/dev/null");
    CliRun run;
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> buffer{};
    while (const std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        run.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string data(const std::string& name) { return std::string(MARELUNE_TEST_DATA) + "/" + name; }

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
    const CliRun help = cli("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("info FILE"), std::string::npos);
    EXPECT_EQ(cli("--version").exitCode, 0);
    EXPECT_EQ(cli("frobnicate").exitCode, 1);
    EXPECT_EQ(cli("info").exitCode, 1);
    EXPECT_EQ(cli("info " + data("template.mrl") + " --units furlongs").exitCode, 1);
}

TEST(Cli, InfoJsonOfTheTemplateIsAPlausibleShortboard)
{
    const CliRun run = cli("info " + data("template.mrl") + " --json");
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
    const CliRun cm = cli("info " + data("template.mrl") + " --units cm");
    const CliRun mm = cli("info " + data("template.mrl") + " --units mm");
    const CliRun ft = cli("info " + data("template.mrl") + " --units ft");
    const CliRun stored = cli("info " + data("template.mrl"));  // nothing stored: feet and inches
    EXPECT_NE(cm.out.find("Length:              182.9 cm"), std::string::npos) << cm.out;
    EXPECT_NE(mm.out.find("Length:              1829 mm"), std::string::npos) << mm.out;
    EXPECT_NE(ft.out.find("Length:              6'0.0\""), std::string::npos) << ft.out;
    EXPECT_EQ(stored.out, ft.out);

    // One foot from the tail in feet and inches, 30 cm in the metric systems.
    const double metric = jsonNumber(cli("info " + data("template.mrl") + " --units cm --json").out, "tailRefStation");
    const double imperial = jsonNumber(cli("info " + data("template.mrl") + " --units ft --json").out, "tailRefStation");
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
        {data("bad/binary-junk.mrl"), "File not compatible with Marelune Version 3"},
        {data("bad/bad-number.mrl"), "File " + data("bad/bad-number.mrl") + " : line 4 not valid"},
        {data("bad/too-many-slices.mrl"), "line 29 not valid"},
        {data("bad/truncated.mrl"), "not valid"},
    };
    for (const Case& c : cases) {
        const CliRun run = cli("info " + c.file, true);
        EXPECT_EQ(run.exitCode, 2) << c.file;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
    }
}

TEST(Cli, EveryGoodFixtureSurvivesTheSaveRoundTrip)
{
    for (const char* name : {"template.mrl", "gun_v41.mrl", "windsurf_v4.mrl", "minimal_v3.mrl", "retrofish_v1.mrl"}) {
        const CliRun run = cli("check " + data(name));
        EXPECT_EQ(run.exitCode, 0) << name;
        EXPECT_EQ(run.out, "ok\n") << name;
    }
}

}  // namespace
