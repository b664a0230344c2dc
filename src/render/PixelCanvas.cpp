// The pixel canvas of the smoothed solid.
#include "render/PixelCanvas.h"

#include <algorithm>
#include <span>
#include <tuple>
#include <utility>

namespace marelune {

namespace {

// The part of [from, from + size) within [0, limit): its start and its size.
std::pair<int, int> within(int from, int size, int limit)
{
    // The start is clamped into [0, limit] first, so that it can serve as the lower bound for the
    // end below.
    const int start = std::clamp(from, 0, limit);
    // The end is clamped into [start, limit], so the size is never negative: from -3, size 10,
    // limit 5 gives (0, 5); from 8, size 4, limit 5 gives (5, 0).
    return {start, std::clamp(from + size, start, limit) - start};
}

}  // namespace

PixelCanvas::PixelCanvas(DeviceContext& dc, int left, int top, int width, int height)
    : left_(left), top_(top), width_(std::max(width, 0)), height_(std::max(height, 0))
{
    const std::optional<PixelMemory> memory = dc.pixelMemory();
    inMemory_ = memory.has_value();
    if (inMemory_) {
        // Clipping to the memory keeps every pointer that row(), set() and setEach() form inside
        // it; an area wholly outside ends with width or height 0.
        std::tie(left_, width_) = within(left_, width_, memory->width);
        std::tie(top_, height_) = within(top_, height_, memory->height);
        first_ = memory->row(top_) + left_;
        stride_ = memory->stride;
    } else {
        // kKeepPixel marks every pixel as unpainted until set() overwrites it; the product is
        // taken in size_t rather than int.
        own_.assign(std::size_t(width_) * std::size_t(height_), kKeepPixel);
        first_ = own_.data();
        stride_ = width_;
    }
}

void PixelCanvas::writeTo(DeviceContext& dc) const
{
    // Over memory, set() and setEach() already wrote into the device.
    if (inMemory_)
        return;
    for (int py = top_; py < top_ + height_; ++py)
        dc.writeRow(left_, py, std::span<const Colour>(row(py), std::size_t(width_)));
}

}  // namespace marelune
