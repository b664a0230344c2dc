// The smoothing filter of the oversampled picture.
#include "render/PixelSmoothing.h"

#include "platform/DeviceContext.h"
#include "platform/ProgressSteps.h"
#include "platform/StringTable.h"
#include "render/BandWorkers.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <span>
#include <utility>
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

namespace {

// x / 5 for the sums of five bytes, as a product and a shift, which the compiler can do for
// several pixels at once where it would not divide.
constexpr std::uint32_t fifth(std::uint32_t x)
{
    return (x * 0xCCCDu) >> 18;
}

constexpr bool fifthIsExact()
{
    for (std::uint32_t x = 0; x <= 5 * 255; ++x)
        if (fifth(x) != x / 5)
            return false;
    return true;
}
static_assert(fifthIsExact());

// out[x] becomes the per-channel integer mean of here[x + 1] and its left, right, upper and
// lower neighbours.
void meanOfCrosses(std::span<const Colour> above, std::span<const Colour> here, std::span<const Colour> below,
                   std::span<Colour> out)
{
    for (std::size_t x = 0; x < out.size(); ++x) {
        const Colour c[5] = {here[x + 1], here[x], here[x + 2], above[x + 1], below[x + 1]};
        // Five sums of a byte stay below 0x800, so red and blue are summed side by side in one
        // integer (bits 0-15 and 16-31) and green in another.
        std::uint32_t redBlue = 0;
        std::uint32_t green = 0;
        for (const Colour k : c) {
            redBlue += k & 0xFF00FF;
            green += k & 0xFF00;
        }
        out[x] = fifth(redBlue & 0xFFFF) | fifth(green >> 8) << 8 | fifth(redBlue >> 16) << 16;
    }
}

}  // namespace

void PixelSmoothing::smooth(DeviceContext& dc, const PixelBox& box, Progress& progress, bool shown, int workers)
{
    const int w = box.right - box.left + 1;
    const int h = box.bottom - box.top + 1;
    if (w < 3 || h < 3)
        return;
    // Each band filters a run of whole rows. The two rows just outside it belong to its
    // neighbours, which may write them first, so they are read before any band starts.
    const int rows = h - 2;
    const int bands = std::clamp(dc.rowsFromThreads() ? (workers > 0 ? workers : BandWorkers::defaultCount()) : 1, 1,
                                 rows);
    const auto firstRow = [&](int band) { return 1 + int(static_cast<long long>(rows) * band / bands); };
    std::vector<std::vector<Colour>> edges(2 * std::size_t(bands), std::vector<Colour>(std::size_t(w)));
    for (int b = 0; b < bands; ++b) {
        dc.readRow(box.left, box.top + firstRow(b) - 1, edges[2 * std::size_t(b)]);
        dc.readRow(box.left, box.top + firstRow(b + 1), edges[2 * std::size_t(b) + 1]);
    }

    ProgressSteps steps(progress, std::string(loadString(Str::AntiAliasing)), shown);
    std::atomic<int> done{0};
    BandWorkers::run(
        bands,
        [&](int band, const std::atomic<bool>& stop) {
            const int from = firstRow(band);
            const int to = firstRow(band + 1);  // excluded
            // Three rows of the picture as it was before filtering, rotated as the filter moves
            // down: a written row is never read again.
            std::vector<Colour> rowsHeld(3 * std::size_t(w));
            std::span<Colour> above(rowsHeld.data(), std::size_t(w));
            std::span<Colour> here(rowsHeld.data() + w, std::size_t(w));
            std::span<Colour> below(rowsHeld.data() + 2 * std::size_t(w), std::size_t(w));
            std::vector<Colour> filtered(static_cast<std::size_t>(w - 2));
            std::ranges::copy(edges[2 * std::size_t(band)], above.begin());
            dc.readRow(box.left, box.top + from, here);
            for (int y = from; y < to; ++y) {
                if (stop.load(std::memory_order_relaxed))
                    return;
                if (y + 1 == to)
                    std::ranges::copy(edges[2 * std::size_t(band) + 1], below.begin());
                else
                    dc.readRow(box.left, box.top + y + 1, below);
                meanOfCrosses(above, here, below, filtered);
                dc.writeRow(box.left + 1, box.top + y, filtered);
                std::swap(above, here);
                std::swap(here, below);
                done.fetch_add(1, std::memory_order_relaxed);
            }
        },
        [&] { return steps.step(100 * done.load() / rows); });
}

}  // namespace marelune
