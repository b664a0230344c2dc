// The decoration image on the board: loading through a decoder (and its refusals), and the
// colour it gives each point of the board.
#include "board/BoardFixtures.h"
#include "platform/UserError.h"
#include "render/ImageDecoder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace marelune::test {
namespace {

// Hands back a fixed answer and remembers the path it was asked for.
class FixedDecoder : public ImageDecoder {
public:
    explicit FixedDecoder(DecodedImage answer) : answer_(std::move(answer)) {}
    DecodedImage decode(const std::string& path) const override
    {
        asked = path;
        return answer_;
    }
    mutable std::string asked;

private:
    DecodedImage answer_;
};

// A 4 x 2 image: top row red, green, blue, see-through; bottom row all white.
CDib smallImage(int colourCount = 256)
{
    return CDib(4, 2, colourCount,
                {0x0000FF, 0x00FF00, 0xFF0000, CDib::kSeeThrough, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF});
}

std::unique_ptr<PlancheStd> decoratedBoard(long transparent = -1)
{
    auto board = boxBoard();
    board->setFilePath("/boards/gun.mrl");
    board->setDecorationFile("logo.bmp");
    Decoration d = board->getDecoration();
    EXPECT_EQ(d.fileName, "logo.bmp");
    BoardTestAccess::decoration(*board).width = 40;   // cm along the board
    BoardTestAccess::decoration(*board).height = 20;  // cm across it
    BoardTestAccess::decoration(*board).transparentColour = transparent;
    FixedDecoder decoder({DecodedImage::Status::Decoded, smallImage()});
    board->loadDecoration(decoder);
    EXPECT_EQ(decoder.asked, "/boards/logo.bmp") << "a relative name is next to the board file";
    return board;
}

TEST(Decoration, ColourAtAPointOfTheImage)
{
    const auto board = decoratedBoard(0x00FF00);
    struct Case {
        double u, v;
        long expected;
        const char* why;
    };
    const Case cases[] = {
        {1, 19, 0x0000FF, "top row at v = width"},
        {21, 19.9, 0xFF0000, "third column"},
        {1, 1, 0xFFFFFF, "bottom row at v = 0"},
        {0, 0, 0xFFFFFF, "the corner itself is inside"},
        {40, 20, -2, "the far corner is the see-through pixel"},
        {11, 15, -2, "the transparent colour"},
        {35, 15, -2, "a see-through pixel of the image"},
        {40.0001, 5, -1, "just past the real length"},
        {-0.0001, 5, -1, "before the origin"},
        {5, 20.0001, -1, "past the real width"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(board->decorationColourAt(c.u, c.v), c.expected) << c.why;
}

TEST(Decoration, RefusalsKeepTheBoardAndGiveTheirMessage)
{
    struct Case {
        DecodedImage answer;
        std::string message;
    };
    const std::string unsupported = "Image file of decoration not supported : /boards/logo.bmp\nThe image must be a "
                                    "BMP (256 colors or true color), PNG or JPEG file.";
    const Case cases[] = {
        {{DecodedImage::Status::Missing, {}}, "Image file of decoration not found : /boards/logo.bmp"},
        {{DecodedImage::Status::Unsupported, {}}, unsupported},
        {{DecodedImage::Status::Decoded, smallImage(16)}, unsupported},
        {{DecodedImage::Status::Decoded, CDib()}, unsupported},
    };
    for (const Case& c : cases) {
        auto board = decoratedBoard();
        ASSERT_TRUE(board->decorationLoaded());
        try {
            board->loadDecoration(FixedDecoder(c.answer));
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const UserError& error) {
            EXPECT_EQ(error.what(), c.message);
        }
        EXPECT_FALSE(board->decorationLoaded());
        EXPECT_EQ(board->decorationColourAt(1, 1), -1);
        EXPECT_EQ(board->getDecoration().fileName, "logo.bmp") << "the record stays for the next save";
    }
}

// A first image goes on the deck with its own proportions, centred on the axis at the widest
// station, as large as the outline holds with a margin: every corner lies inside the outline.
TEST(Decoration, AFirstImageKeepsItsProportionsAndFitsTheDeck)
{
    const auto board = loadedBoard("windsurf_v4.mrl");
    const Polygone3d& outline = board->getOutline().samples();
    const auto halfWidthAt = [&](double x) {
        std::array<double, 1> y{};
        return outline.yAtX(x, y) > 0 ? std::fabs(y[0]) : 0.0;
    };
    struct Case {
        int pixelWidth, pixelHeight;
    };
    for (const Case c : {Case{400, 200}, Case{100, 300}, Case{2000, 100}, Case{1, 1}}) {
        SCOPED_TRACE(testing::Message() << c.pixelWidth << " x " << c.pixelHeight);
        const DecorationPlacement p = board->decorationOnDeck(c.pixelWidth, c.pixelHeight);
        EXPECT_NEAR(p.length / p.width, double(c.pixelWidth) / c.pixelHeight, 1e-9);
        EXPECT_NEAR(p.x + p.length / 2, board->maxWidthStation(), 1e-9);
        EXPECT_DOUBLE_EQ(p.y, -p.width / 2) << "centred on the axis";
        for (const double x : {p.x, p.x + p.length / 2, p.x + p.length})
            EXPECT_LT(p.width / 2, halfWidthAt(x)) << "at x = " << x;
        // Large enough to see: a fifth of the width or of the length, whichever the shape allows.
        EXPECT_TRUE(p.width > board->getLargeur() / 5 || p.length > board->getLongueur() / 5);
    }
    const DecorationPlacement none = board->decorationOnDeck(0, 10);
    EXPECT_EQ(none.length, 0);
    EXPECT_EQ(none.width, 0);
}

TEST(Decoration, SavingIntoAnotherFolderKeepsTheImageFound)
{
    struct Case {
        std::string name;
        std::string newBoard;
        std::string expected;
    };
    const Case cases[] = {
        {"logo.bmp", "/boards/copy.mrl", "logo.bmp"},
        {"logo.bmp", "/boards/old/gun.mrl", "../logo.bmp"},
        {"art/logo.bmp", "/elsewhere/gun.mrl", "../boards/art/logo.bmp"},
        {"/pictures/logo.bmp", "/elsewhere/gun.mrl", "/pictures/logo.bmp"},
        {"", "/elsewhere/gun.mrl", ""},
    };
    for (const Case& c : cases) {
        auto board = boxBoard();
        board->setFilePath("/boards/gun.mrl");
        board->setDecorationFile(c.name);
        EXPECT_EQ(board->keepDecorationFoundFrom(c.newBoard), c.name);
        EXPECT_EQ(board->getDecoration().fileName, c.expected) << c.name << " -> " << c.newBoard;
    }
}

}  // namespace
}  // namespace marelune::test
