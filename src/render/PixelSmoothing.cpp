// The smoothing filter of the oversampled picture.
#include "render/PixelSmoothing.h"

#include "platform/DeviceContext.h"
#include "platform/ProgressSteps.h"
#include "platform/StringTable.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace marelune {

PixelBox PixelSmoothing::boxAround(const ViewTransform& transform, const Point2d& min, const Point2d& max, int width,
                                   int height)
{
    const PixelPoint a = transform.worldToPixel(min);
    const PixelPoint b = transform.worldToPixel(max);
    const auto clampX = [width](int x) { return std::clamp(x, 1, std::max(width - 1, 1)); };
    const auto clampY = [height](int y) { return std::clamp(y, 1, std::max(height - 1, 1)); };
    return {clampX(std::min(a.x, b.x) - 2), clampY(std::min(a.y, b.y) - 2), clampX(std::max(a.x, b.x) + 2),
            clampY(std::max(a.y, b.y) + 2)};
}

void PixelSmoothing::smooth(DeviceContext& dc, const PixelBox& box, Progress& progress, bool shown)
{
    const int w = box.right - box.left + 1;
    const int h = box.bottom - box.top + 1;
    if (w < 3 || h < 3)
        return;
    ProgressSteps steps(progress, std::string(loadString(Str::AntiAliasing)), shown);
    const long long total = static_cast<long long>(w) * h;
    std::vector<Colour> pixels(std::size_t(w) * std::size_t(h));
    const auto rowOf = [&](int y) {
        return std::span(pixels).subspan(std::size_t(y) * std::size_t(w), std::size_t(w));
    };
    for (int y = 0; y < h; ++y) {
        dc.readRow(box.left, box.top + y, rowOf(y));
        if (steps.step(int(50LL * (y + 1) * w / total)))
            return;
    }
    std::vector<Colour> row(static_cast<std::size_t>(w - 2));
    for (int y = 1; y + 1 < h; ++y) {
        const std::span<const Colour> above = rowOf(y - 1);
        const std::span<const Colour> here = rowOf(y);
        const std::span<const Colour> below = rowOf(y + 1);
        for (int x = 1; x + 1 < w; ++x) {
            const Colour c[5] = {here[std::size_t(x)], here[std::size_t(x - 1)], here[std::size_t(x + 1)],
                                 above[std::size_t(x)], below[std::size_t(x)]};
            // Five sums of a byte stay below 0x800, so red and blue are summed side by side in
            // one integer (bits 0-15 and 16-31) and green in another.
            std::uint32_t redBlue = 0;
            std::uint32_t green = 0;
            for (const Colour k : c) {
                redBlue += k & 0xFF00FF;
                green += k & 0xFF00;
            }
            row[std::size_t(x - 1)] = rgb(int(redBlue & 0xFFFF) / 5, int(green >> 8) / 5, int(redBlue >> 16) / 5);
        }
        dc.writeRow(box.left + 1, box.top + y, row);
        if (steps.step(50 + int(50LL * (y + 1) * w / total)))
            return;
    }
}

}  // namespace marelune
