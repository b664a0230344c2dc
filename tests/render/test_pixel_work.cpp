// The pixel work of the smoothed solid that needs no board: row spans of a projected cell and
// the smoothing filter of the oversampled picture.
#include "platform/Progress.h"
#include "render/PixelSmoothing.h"
#include "render/QuadSpan.h"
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
