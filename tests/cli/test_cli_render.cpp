// `marelune-cli render`: the 3D pictures of two fixture boards (one carrying a decoration image,
// one carrying fittings) in every shaded mode, compared with the pictures kept in
// tests/data/golden (made by scripts/render-golden.sh), and its refusals of wrong use.
#include "cli/CliRunner.h"
#include "support/PixelDifference.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace marelune::test {
namespace {

const std::string kData = MARELUNE_TEST_DATA;

TEST(CliRender, EveryShadedModeMatchesItsGoldenPicture)
{
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / ("marelune-render-" + std::to_string(getpid()) + ".png");
    const auto expectGoldenPicture = [&out](const std::string& name, const std::string& arguments) {
        const CliRun run = runCli("render " + arguments + " " + out.string());
        ASSERT_EQ(run.exitCode, 0) << name;
        const QImage golden(QString::fromStdString(kData + "/golden/" + name));
        ASSERT_FALSE(golden.isNull()) << name;
        EXPECT_EQ(pixelsApart(QImage(QString::fromStdString(out.string())), golden), 0) << name;
    };
    for (const std::string board : {"gun_v41-painted", "windsurf_v4"})
        for (int mode = 4; mode <= 8; ++mode)
            expectGoldenPicture(board + "-mode" + std::to_string(mode) + ".png",
                                kData + "/" + board + ".mrl --mode " + std::to_string(mode) + " --size 160x100");
    // Faults once seen: a spike at the tail of a new board's shape-line solid, and a hole on the
    // centre line at a square nose seen from above.
    expectGoldenPicture("template-mode7.png", kData + "/template.mrl --mode 7 --size 640x400");
    expectGoldenPicture("squarenose_v4-mode5-top.png", kData + "/squarenose_v4.mrl --mode 5 --view top --size 960x320");
    std::filesystem::remove(out);
}

TEST(CliRender, OversamplingSmoothsTheEdges)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path();
    const std::string plain = (dir / ("marelune-plain-" + std::to_string(getpid()) + ".png")).string();
    const std::string smooth = (dir / ("marelune-smooth-" + std::to_string(getpid()) + ".png")).string();
    const std::string board = kData + "/gun_v41.mrl ";
    ASSERT_EQ(runCli("render " + board + plain + " --mode 4 --size 120x80").exitCode, 0);
    ASSERT_EQ(runCli("render " + board + smooth + " --mode 4 --size 120x80 --oversample 2").exitCode, 0);
    const QImage a(QString::fromStdString(plain));
    const QImage b(QString::fromStdString(smooth));
    EXPECT_EQ(b.size(), a.size());
    EXPECT_GT(pixelsApart(a, b), 0);
    std::filesystem::remove(plain);
    std::filesystem::remove(smooth);
}

TEST(CliRender, WrongUseAndUnreadableBoards)
{
    const std::string board = kData + "/gun_v41.mrl";
    const std::string out = (std::filesystem::temp_directory_path() / "marelune-unused.png").string();
    struct Case {
        std::string arguments;
        int exitCode;
    };
    const Case cases[] = {
        {board + " " + out + " --mode 9", 1},
        {board + " " + out + " --mode 2", 1},
        {board + " " + out + " --size 100", 1},
        {board + " " + out + " --size 0x10", 1},
        {board + " " + out + " --view sideways", 1},
        {board + " " + out + " --oversample 3", 1},
        {board + " " + out + " --mode", 1},
        {board, 1},
        {kData + "/no-such-board.mrl " + out, 2},
        {board + " /no-such-folder/out.png --size 20x20", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(runCli("render " + c.arguments).exitCode, c.exitCode) << c.arguments;
}

}  // namespace
}  // namespace marelune::test
