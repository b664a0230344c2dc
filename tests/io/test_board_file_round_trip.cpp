// Write -> read -> write gives the same bytes, for every good fixture, in any locale.
#include "IoTestSupport.h"

#include "board/DisplayFlags.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>

namespace marelune {
namespace {

using test::dataPath;
using test::readBoard;
using test::readBytes;
using test::writeBoard;

// The bytes of a fixture as the writer gives them back after reading it.
std::string rewritten(const std::string& bytes)
{
    PlancheStd board;
    Scene scene;
    const auto r = readBoard(bytes, board, scene);
    EXPECT_TRUE(r.board.ok());
    EXPECT_TRUE(r.scene.ok());
    return writeBoard(board, scene);
}

TEST(BoardFileRoundTrip, WriteReadWriteIsByteIdentical)
{
    for (const std::string& name : test::goodFixtures()) {
        const std::string once = rewritten(readBytes(dataPath(name)));
        EXPECT_EQ(rewritten(once), once) << name;
        EXPECT_EQ(once.substr(0, 15), "Marelune V4.1\r\n") << name;
        EXPECT_NE(once.back(), '\n') << "no line break at the end";
    }
}

TEST(BoardFileRoundTrip, AVersion41FileIsWrittenBackAsItWas)
{
    for (const char* name : {"gun_v41.mrl", "template.mrl"})
        EXPECT_EQ(rewritten(readBytes(dataPath(name))), readBytes(dataPath(name))) << name;
}

TEST(BoardFileRoundTrip, OlderVersionsGainTheirImpliedValues)
{
    PlancheStd board;
    Scene scene;
    readBoard(rewritten(readBytes(dataPath("retrofish_v1.mrl"))), board, scene);
    EXPECT_EQ(board.getCoefReflexion(), 20);
    EXPECT_EQ(board.getRocker(), 0.0);
    EXPECT_EQ(board.getSlices()[1].tangentType(1), TangentType::Angular);
}

// A guide keeps the flags of the view it was made in, extras included: the file stores them as a
// number and gives back every bit.
TEST(BoardFileRoundTrip, AGuideKeepsTheFlagsOfTheViewItWasMadeIn)
{
    PlancheStd board;
    Scene scene;
    readBoard(readBytes(dataPath("template.mrl")), board, scene);
    const DisplayFlags madeIn = DisplayFlags(Composant::Hull).with(Shown::Grid).with(Shown::Guides);
    ASSERT_TRUE(board.addRepere(Repere({50, 0, 3}, StyleRepere::Horizontal, madeIn)));
    const std::string bytes = writeBoard(board, scene);
    EXPECT_NE(bytes.find("Element  : 772\r\n"), std::string::npos) << "0x200 guides | 0x100 grid | 0x4 hull";

    PlancheStd back;
    Scene backScene;
    readBoard(bytes, back, backScene);
    ASSERT_EQ(back.getRepereCount(), board.getRepereCount());
    EXPECT_EQ(back.getRepere(back.getRepereCount() - 1).element, madeIn);
}

// Sets a comma-decimal locale for C and C++ alike, and puts the previous ones back.
class FrenchLocale {
public:
    FrenchLocale() : previousCpp_(std::locale()), previousC_(std::setlocale(LC_ALL, nullptr))
    {
        try {
            std::locale::global(std::locale("fr_FR.UTF-8"));
            available_ = std::setlocale(LC_ALL, "fr_FR.UTF-8") != nullptr;
        } catch (const std::runtime_error&) {
            available_ = false;
        }
    }
    ~FrenchLocale()
    {
        std::locale::global(previousCpp_);
        std::setlocale(LC_ALL, previousC_.c_str());
    }
    bool available() const { return available_; }

private:
    std::locale previousCpp_;
    std::string previousC_;
    bool available_ = false;
};

TEST(BoardFileRoundTrip, ACommaDecimalLocaleChangesNothing)
{
    const FrenchLocale french;
    if (!french.available())
        GTEST_SKIP() << "the fr_FR.UTF-8 locale is not installed (./test.sh generates it)";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.2f", 1.5);
    ASSERT_STREQ(probe, "1,50") << "the locale is not in effect";

    const std::string original = readBytes(dataPath("gun_v41.mrl"));
    PlancheStd board;
    Scene scene;
    ASSERT_TRUE(readBoard(original, board, scene).board.ok());
    EXPECT_EQ(board.getLongueur(), double(228.60f));
    EXPECT_DOUBLE_EQ(scene.eclairage.intensity, 0.75);
    EXPECT_EQ(writeBoard(board, scene), original);
}

}  // namespace
}  // namespace marelune
