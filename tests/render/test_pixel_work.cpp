// The pixel work of the smoothed solid that needs no board: row spans of a projected cell, the
// painting of a row from a few worked-out pixels and the smoothing filter of the oversampled
// picture.
#include "platform/Progress.h"
#include "render/PixelSmoothing.h"
#include "render/QuadSpan.h"
#include "render/RowPainter.h"
#include "support/RecordingDeviceContext.h"
#include "support/StoppingProgress.h"

#include <gtest/gtest.h>

namespace marelune::test {
namespace {

TEST(QuadRowSpan, SpansOfATiltedQuadrilateral)
{
    // A kite: bottom (2, 0), right (4, 2), top (2, 4), left (0, 2); and a square with
    // horizontal edges.
    const std::array<Point2d, 4> kite{Point2d{2.0, 0.0}, Point2d{4.0, 2.0}, Point2d{2.0, 4.0}, Point2d{0.0, 2.0}};
    const std::array<Point2d, 4> square{Point2d{0.0, 0.0}, Point2d{3.0, 0.0}, Point2d{3.0, 3.0}, Point2d{0.0, 3.0}};
    struct Case {
        const std::array<Point2d, 4>* quad;
        double y;
        std::optional<RowSpan> expected;
        const char* why;
    };
    const Case cases[] = {
        {&kite, 1, RowSpan{1, 3}, "between two edges"},
        {&kite, 2, RowSpan{0, 4}, "through the side corners"},
        {&kite, 0, RowSpan{2, 2}, "the bottom corner alone"},
        {&kite, 4.5, std::nullopt, "above the cell"},
        {&square, 0, RowSpan{0, 3}, "a horizontal edge gives its ends"},
        {&square, 1.5, RowSpan{0, 3}, "inside"},
    };
    for (const Case& c : cases) {
        const auto span = quadRowSpan(*c.quad, c.y, 0, 4);
        ASSERT_EQ(span.has_value(), c.expected.has_value()) << c.why;
        if (span) {
            EXPECT_DOUBLE_EQ(span->left, c.expected->left) << c.why;
            EXPECT_DOUBLE_EQ(span->right, c.expected->right) << c.why;
        }
    }
}

// A row whose colour holds, then jumps, then has pixels with no colour: where it holds it is
// blended from every eighth pixel, the jump is found by halving down to the pixel, the pixels with
// no colour keep the background, and no pixel's colour is asked for twice.
TEST(RowPainter, BlendsWhereTheColourHoldsAndWorksOutWhereItTurns)
{
    constexpr int kWidth = 64;
    RecordingDeviceContext dc(kWidth, 1, 254);
    const Colour background = rgb(1, 2, 3);
    for (int x = 0; x < kWidth; ++x)
        dc.setPixel(x, 0, background);
    const auto colourAt = [](int px) -> std::optional<Colour> {
        if (px < 29)
            return rgb(100, 120, 140);
        if (px < 50)
            return rgb(250, 250, 250);
        return std::nullopt;
    };
    std::vector<int> asked(kWidth, 0);
    {
        PixelCanvas canvas(dc, 0, 0, kWidth, 1);
        RowPainter painter(canvas);
        painter.paint(0, 0, kWidth - 1, 8, [&](const RowPainter::Pixels& at, int count) {
            EXPECT_LE(count, RowPainter::kLanes);
            CellShader::Colours colours;
            for (std::size_t i = 0; i < std::size_t(count); ++i) {
                ++asked[std::size_t(at[i])];
                colours[i] = colourAt(at[i]);
            }
            return colours;
        });
        canvas.writeTo(dc);
    }
    for (int x = 0; x < kWidth; ++x) {
        EXPECT_EQ(dc.pixel(x, 0), colourAt(x).value_or(background)) << "pixel " << x;
        EXPECT_LE(asked[std::size_t(x)], 1) << "pixel " << x;
    }
    EXPECT_EQ(asked[3], 0) << "where the colour holds the pixels are blended";
    EXPECT_EQ(asked[28] + asked[29], 2) << "both sides of the jump are worked out";
}

TEST(PixelSmoothing, EachInnerPixelIsTheMeanOfItsCross)
{
    RecordingDeviceContext dc(8, 8, 254);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            dc.setPixel(x, y, rgb(0, 0, 0));
    dc.setPixel(3, 3, rgb(255, 100, 7));
    SilentProgress silent;
    PixelSmoothing::smooth(dc, {1, 1, 6, 6}, silent, true);
    EXPECT_EQ(dc.pixel(3, 3), rgb(51, 20, 1));
    for (const auto& [x, y] : {std::pair{2, 3}, std::pair{4, 3}, std::pair{3, 2}, std::pair{3, 4}})
        EXPECT_EQ(dc.pixel(x, y), rgb(51, 20, 1)) << "the neighbours read the picture before smoothing";
    EXPECT_EQ(dc.pixel(2, 2), rgb(0, 0, 0));
    dc.setPixel(1, 3, rgb(200, 200, 200));
    PixelSmoothing::smooth(dc, {1, 1, 6, 6}, silent, true);
    EXPECT_EQ(dc.pixel(1, 3), rgb(200, 200, 200)) << "the box's edge is read, not written";

    StoppingProgress stop(1);
    dc.setPixel(5, 5, rgb(250, 250, 250));
    PixelSmoothing::smooth(dc, {1, 1, 6, 6}, stop, false);
    EXPECT_EQ(dc.pixel(5, 5), rgb(250, 250, 250)) << "Stop while reading changes nothing";
    EXPECT_EQ(stop.opened, 0) << "a printer's smoothing shows no window";
}

}  // namespace
}  // namespace marelune::test
