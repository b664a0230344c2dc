// The pixel canvas of the smoothed solid.
#include "render/PixelCanvas.h"

#include <algorithm>

namespace marelune {

PixelCanvas::PixelCanvas(int left, int top, int width, int height)
    : left_(left), top_(top), width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(std::size_t(width_) * std::size_t(height_), kUnpainted)
{
}

bool PixelCanvas::painted(int px, int py, Colour& colour) const
{
    if (px < left_ || px >= left_ + width_ || !containsRow(py))
        return false;
    const std::uint32_t value = pixels_[std::size_t(py - top_) * std::size_t(width_) + std::size_t(px - left_)];
    if (value == kUnpainted)
        return false;
    colour = value;
    return true;
}

void PixelCanvas::writeTo(DeviceContext& dc) const
{
    for (int row = 0; row < height_; ++row) {
        const std::uint32_t* line = pixels_.data() + std::size_t(row) * std::size_t(width_);
        for (int x = 0; x < width_;) {
            const std::uint32_t colour = line[x];
            int end = x + 1;
            while (end < width_ && line[end] == colour)
                ++end;
            if (colour != kUnpainted)
                dc.horizontalRun(left_ + x, left_ + end - 1, top_ + row, colour);
            x = end;
        }
    }
}

}  // namespace marelune
