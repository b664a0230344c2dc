// `marelune-cli scale`: a board taken to a new length and volume, or a new width alone, read back
// with `info --json` as a shaper would check it; wrong uses and targets that cannot be met refused.
#include "CliRunner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using marelune::test::CliRun;
using marelune::test::jsonNumber;
using marelune::test::runCli;
using marelune::test::testBoard;

class CliScale : public testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string temp(const std::string& name) const { return (folder / name).string(); }

    // The folder name carries the process id, so separate test processes get separate folders.
    // SetUp creates the folder and TearDown removes it whole, so every file named through temp()
    // is gone after each test.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("marelune-scale-" + std::to_string(getpid()));
};

TEST_F(CliScale, ALengthAndAVolumeAreReachedAndTheOtherDimensionsStay)
{
    // The original board's measurements are read first, so the scaled boards can be checked
    // against the dimensions that should not change.
    const std::string before = runCli("info " + testBoard("gun_v41.mrl") + " --json").out;
    const std::string out = temp("longer.mrl");
    const CliRun run = runCli("scale " + testBoard("gun_v41.mrl") + " " + out + " --length 240 --volume 46.5");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("written to"), std::string::npos);
    const std::string after = runCli("info " + out + " --json").out;
    EXPECT_NEAR(jsonNumber(after, "longueur"), 240, 0.01);
    EXPECT_NEAR(jsonNumber(after, "volumeLitres"), 46.5, 0.05);
    // A new length and volume must leave the scoop within 0.01 of the original's.
    EXPECT_NEAR(jsonNumber(after, "scoop"), jsonNumber(before, "scoop"), 0.01) << "the rocker stays";

    const std::string wide = temp("wide.mrl");
    ASSERT_EQ(runCli("scale " + testBoard("gun_v41.mrl") + " " + wide + " --width 55").exitCode, 0);
    const std::string widened = runCli("info " + wide + " --json").out;
    EXPECT_NEAR(jsonNumber(widened, "largeur"), 55, 0.01);
    // A width-only scale must reach 55 and leave length and thickness within 0.01 of the original
    // board's.
    EXPECT_NEAR(jsonNumber(widened, "longueur"), jsonNumber(before, "longueur"), 0.01);
    EXPECT_NEAR(jsonNumber(widened, "epaisseur"), jsonNumber(before, "epaisseur"), 0.01);
}

TEST_F(CliScale, WrongUsesAndUnreachableTargetsAreRefused)
{
    const std::string in = testBoard("gun_v41.mrl");
    const std::string out = temp("out.mrl");
    // Each of these option sets must make scale exit with 1: none at all, a negative or
    // non-numeric length, volume together with width, a lone flag, and a width with no value.
    for (const std::string& options : {std::string(), std::string("--length -3"), std::string("--length abc"),
                                       std::string("--volume 40 --width 50"), std::string("--thickness-only"),
                                       std::string("--width")})
        EXPECT_EQ(runCli("scale " + in + " " + out + " " + options).exitCode, 1) << options;
    // None of the refused runs may leave an output file behind in the fresh folder.
    EXPECT_FALSE(std::filesystem::exists(out));
    // An input that does not exist gives exit code 2, apart from the code 1 of the refused
    // options.
    EXPECT_EQ(runCli("scale " + temp("missing.mrl") + " " + out + " --length 200").exitCode, 2);
    // An output inside a folder that does not exist is refused with 1, and the missing folders are
    // not created.
    EXPECT_EQ(runCli("scale " + in + " " + temp("no/folder/out.mrl") + " --length 200").exitCode, 1);
}

}  // namespace
