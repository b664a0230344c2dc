// A rectangle of device pixels the smoothed solid is painted into before it reaches the device:
// workers paint their own rows of it at the same time, then the finished rows go to the device
// as runs of one colour. Pixels nobody painted keep what the device had.
#pragma once

#include "platform/DeviceContext.h"

#include <cstdint>
#include <vector>

namespace marelune {

class PixelCanvas {
public:
    // Pixels left .. left + width - 1, top .. top + height - 1 of the device.
    PixelCanvas(int left, int top, int width, int height);

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool containsRow(int py) const { return py >= top_ && py < top_ + height_; }

    // Paints device pixel (px, py); a pixel outside the canvas is dropped.
    void set(int px, int py, Colour colour)
    {
        if (px >= left_ && px < left_ + width_ && containsRow(py))
            pixels_[std::size_t(py - top_) * std::size_t(width_) + std::size_t(px - left_)] = colour;
    }
    // Paints device pixels px0 .. px1 of row py; those outside the canvas are dropped.
    void setRun(int px0, int px1, int py, Colour colour);
    // The colour painted at (px, py) inside the canvas, or none.
    bool painted(int px, int py, Colour& colour) const;

    // Writes every painted pixel to the device, each row as runs of equal colour.
    void writeTo(DeviceContext& dc) const;
    // The same for row py alone (a row of the canvas).
    void writeRowTo(DeviceContext& dc, int py) const;

private:
    int left_;
    int top_;
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace marelune
