// A rectangle of device pixels the smoothed solid is painted into, by several workers at once on
// rows of their own. Where the device holds its picture in memory the canvas is that memory and
// the workers paint the device itself; elsewhere the canvas keeps its own pixels, and the painted
// ones go to the device afterwards as runs of one colour. Pixels nobody painted keep what the
// device had.
#pragma once

#include "platform/DeviceContext.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace marelune {

class PixelCanvas {
public:
    // Pixels left .. left + width - 1, top .. top + height - 1 of the device, within its memory
    // when it has one.
    PixelCanvas(DeviceContext& dc, int left, int top, int width, int height);

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Paints device pixel (px, py); a pixel outside the canvas is dropped.
    void set(int px, int py, Colour colour)
    {
        if (px >= left_ && px < left_ + width_ && py >= top_ && py < top_ + height_)
            row(py)[px - left_] = inMemory_ ? memoryPixel(colour) : colour;
    }

    // Paints device pixels px0 .. px1 of row py with colourAt(px); those outside the canvas are
    // dropped without asking their colour.
    template <typename ColourAt>
    void setEach(int px0, int px1, int py, const ColourAt& colourAt)
    {
        px0 = std::max(px0, left_);
        px1 = std::min(px1, left_ + width_ - 1);
        if (py < top_ || py >= top_ + height_)
            return;
        std::uint32_t* line = row(py) - left_;
        if (inMemory_) {
            for (int px = px0; px <= px1; ++px)
                line[px] = memoryPixel(colourAt(px));
        } else {
            for (int px = px0; px <= px1; ++px)
                line[px] = colourAt(px);
        }
    }

    // Writes every painted pixel of the canvas's own to the device, each row as runs of equal
    // colour; over the device's memory there is nothing left to write.
    void writeTo(DeviceContext& dc) const;

private:
    std::uint32_t* row(int py) const { return first_ + std::ptrdiff_t(py - top_) * stride_; }

    int left_;
    int top_;
    int width_;
    int height_;
    bool inMemory_;
    std::vector<std::uint32_t> own_;  // kKeepPixel where nothing was painted
    std::uint32_t* first_;            // pixel (left, top)
    std::ptrdiff_t stride_;
};

}  // namespace marelune
