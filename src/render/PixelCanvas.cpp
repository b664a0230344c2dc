// The pixel canvas of the smoothed solid.
#include "render/PixelCanvas.h"

#include <algorithm>

namespace marelune {

PixelCanvas::PixelCanvas(int left, int top, int width, int height)
    : left_(left), top_(top), width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(std::size_t(width_) * std::size_t(height_), kKeepPixel)
{
}

void PixelCanvas::setRun(int px0, int px1, int py, Colour colour)
{
    px0 = std::max(px0, left_);
    px1 = std::min(px1, left_ + width_ - 1);
    if (px0 > px1 || !containsRow(py))
        return;
    std::uint32_t* line = pixels_.data() + std::size_t(py - top_) * std::size_t(width_);
    std::fill(line + (px0 - left_), line + (px1 - left_) + 1, colour);
}

bool PixelCanvas::painted(int px, int py, Colour& colour) const
{
    if (px < left_ || px >= left_ + width_ || !containsRow(py))
        return false;
    const std::uint32_t value = pixels_[std::size_t(py - top_) * std::size_t(width_) + std::size_t(px - left_)];
    if (value == kKeepPixel)
        return false;
    colour = value;
    return true;
}

void PixelCanvas::writeTo(DeviceContext& dc) const
{
    for (int py = top_; py < top_ + height_; ++py)
        writeRowTo(dc, py);
}

void PixelCanvas::writeRowTo(DeviceContext& dc, int py) const
{
    dc.writeRow(left_, py, std::span(pixels_).subspan(std::size_t(py - top_) * std::size_t(width_), std::size_t(width_)));
}

}  // namespace marelune
