// The smoothing filter of the oversampled picture.
#include "render/PixelSmoothing.h"

#include "platform/DeviceContext.h"
#include "platform/ProgressSteps.h"
#include "platform/StringTable.h"
#include "render/BandWorkers.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <optional>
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

// out[x] becomes the per-channel integer mean of here[x + 1] and its left, right, upper and
// lower neighbours, with bits 24-31 set to `top`. It runs byte by byte, red, green and blue alike
// in either order, which the compiler does many at a time: a sum of five bytes fits in 16 bits,
// and dividing that by 5 is a product. Built twice, for machines with wide vector instructions
// and for the others, and picked when the program starts.
__attribute__((target_clones("avx2", "default"))) void meanOfCrosses(const std::uint32_t* above,
                                                                    const std::uint32_t* here,
                                                                    const std::uint32_t* below,
                                                                    std::span<std::uint32_t> out, std::uint32_t top)
{
    const auto* up = reinterpret_cast<const unsigned char*>(above + 1);
    const auto* row = reinterpret_cast<const unsigned char*>(here);
    const auto* down = reinterpret_cast<const unsigned char*>(below + 1);
    auto* mean = reinterpret_cast<unsigned char*>(out.data());
    const std::size_t bytes = 4 * out.size();
    for (std::size_t i = 0; i < bytes; ++i)
        mean[i] = static_cast<unsigned char>(std::uint16_t(row[i] + row[i + 4] + row[i + 8] + up[i] + down[i]) / 5);
    for (std::uint32_t& pixel : out)
        pixel = (pixel & 0xFFFFFF) | top;
}

}  // namespace

void PixelSmoothing::smooth(DeviceContext& dc, const PixelBox& area, Progress& progress, bool shown, int workers)
{
    // In the device's memory the rows are filtered in place, by bands at once; elsewhere they go
    // through the device one at a time.
    const std::optional<PixelMemory> memory = dc.pixelMemory();
    const PixelBox box = memory ? PixelBox{std::max(area.left, 0), std::max(area.top, 0),
                                           std::min(area.right, memory->width - 1),
                                           std::min(area.bottom, memory->height - 1)}
                                : area;
    const int w = box.right - box.left + 1;
    const int h = box.bottom - box.top + 1;
    if (w < 3 || h < 3)
        return;
    const auto readRow = [&](int y, std::span<std::uint32_t> out) {
        if (memory)
            std::copy_n(memory->row(y) + box.left, out.size(), out.begin());
        else
            dc.readRow(box.left, y, out);
    };
    // Each band filters a run of whole rows. The two rows just outside it belong to its
    // neighbours, which may write them first, so they are read before any band starts.
    const int rows = h - 2;
    const int bands = std::clamp(memory ? (workers > 0 ? workers : BandWorkers::defaultCount()) : 1, 1, rows);
    const auto firstRow = [&](int band) { return box.top + 1 + int(static_cast<long long>(rows) * band / bands); };
    std::vector<std::vector<std::uint32_t>> edges(2 * std::size_t(bands), std::vector<std::uint32_t>(std::size_t(w)));
    for (int b = 0; b < bands; ++b) {
        readRow(firstRow(b) - 1, edges[2 * std::size_t(b)]);
        readRow(firstRow(b + 1), edges[2 * std::size_t(b) + 1]);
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
            std::vector<std::uint32_t> held(3 * std::size_t(w));
            std::span<std::uint32_t> above(held.data(), std::size_t(w));
            std::span<std::uint32_t> here(held.data() + w, std::size_t(w));
            std::span<std::uint32_t> below(held.data() + 2 * std::size_t(w), std::size_t(w));
            std::vector<std::uint32_t> filtered(memory ? 0 : std::size_t(w - 2));
            std::ranges::copy(edges[2 * std::size_t(band)], above.begin());
            readRow(from, here);
            for (int y = from; y < to; ++y) {
                if (stop.load(std::memory_order_relaxed))
                    return;
                if (y + 1 == to)
                    std::ranges::copy(edges[2 * std::size_t(band) + 1], below.begin());
                else
                    readRow(y + 1, below);
                if (memory) {
                    const std::span<std::uint32_t> out(memory->row(y) + box.left + 1, std::size_t(w - 2));
                    meanOfCrosses(above.data(), here.data(), below.data(), out, 0xFF000000);
                } else {
                    meanOfCrosses(above.data(), here.data(), below.data(), filtered, 0);
                    dc.writeRow(box.left + 1, y, filtered);
                }
                std::swap(above, here);
                std::swap(here, below);
                done.fetch_add(1, std::memory_order_relaxed);
            }
        },
        [&] { return steps.step(100 * done.load() / rows); });
}

}  // namespace marelune
