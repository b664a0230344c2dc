// Decoding decoration images with Qt's readers: what is accepted, what is refused and why.
#include "qt/QtImageDecoder.h"

#include <gtest/gtest.h>

namespace marelune {
namespace {

std::string image(const std::string& name)
{
    return MARELUNE_TEST_DATA "/images/" + name;
}

TEST(QtImageDecoder, AcceptsTheBitmapsOfABoardFileAndCommonImages)
{
    using Status = DecodedImage::Status;
    struct Case {
        std::string file;
        Status status;
        int width = 0;
        int colourCount = 0;
    };
    const Case cases[] = {
        {"deco-256.bmp", Status::Decoded, 32, 256},
        {"deco-24.bmp", Status::Decoded, 4, 0},
        {"deco-alpha.png", Status::Decoded, 6, 0},
        {"deco.jpg", Status::Decoded, 8, 0},
        {"deco-16.bmp", Status::Unsupported},
        {"deco-text.svg", Status::Unsupported},  // a drawing, not a picture of pixels
        {"truncated.bmp", Status::Unsupported},
        {"not-an-image.bmp", Status::Unsupported},
        {"huge-claim.bmp", Status::Unsupported},
        {"no-such-file.bmp", Status::Missing},
    };
    for (const Case& c : cases) {
        const DecodedImage decoded = QtImageDecoder().decode(image(c.file));
        EXPECT_EQ(decoded.status, c.status) << c.file;
        EXPECT_EQ(decoded.image.width(), c.width) << c.file;
        EXPECT_EQ(decoded.image.colourCount(), c.colourCount) << c.file;
    }
}

TEST(QtImageDecoder, PixelsComeTopRowFirstInTheBoardFilesColourOrder)
{
    const CDib bitmap = QtImageDecoder().decode(image("deco-256.bmp")).image;
    ASSERT_FALSE(bitmap.empty());
    // Palette entry i is red i, green 255 - i, blue 128; the top row holds entry 0.
    EXPECT_EQ(bitmap.pixel(0, 0), rgb(0, 255, 128));
    EXPECT_EQ(bitmap.pixel(3, 5), rgb(10, 245, 128));
    EXPECT_EQ(bitmap.pixel(20, 15), rgb(200, 55, 128));

    EXPECT_EQ(QtImageDecoder().decode(image("deco-24.bmp")).image.pixel(1, 1), rgb(0, 0, 255));

    const CDib png = QtImageDecoder().decode(image("deco-alpha.png")).image;
    EXPECT_EQ(png.pixel(0, 0), CDib::kSeeThrough);
    EXPECT_EQ(png.pixel(1, 0), rgb(255, 0, 0));
}

}  // namespace
}  // namespace marelune
