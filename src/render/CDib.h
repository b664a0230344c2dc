// The decoration image's pixels, held in memory once decoded: a width, a height and one colour
// per pixel (0x00BBGGRR), rows from the top. Whether it came from a 256-colour bitmap (with its
// colour table) or a true-colour image is kept, because a board file's decoration must be one
// of those two. A pixel may be marked see-through (the alpha channel of a PNG).
#pragma once

#include "platform/DeviceContext.h"

#include <cstdint>
#include <vector>

namespace marelune {

class CDib {
public:
    // Stands in a pixel's place for a see-through pixel; never a colour (those fit 24 bits).
    static constexpr std::uint32_t kSeeThrough = 0xFF000000;

    CDib() = default;
    // `pixels` has width x height values, rows from the top; `colourCount` 256 for an image read
    // through a colour table, 0 for a true-colour image.
    CDib(int width, int height, int colourCount, std::vector<std::uint32_t> pixels);

    bool empty() const { return width_ <= 0 || height_ <= 0; }
    int width() const { return width_; }
    int height() const { return height_; }
    int colourCount() const { return colourCount_; }
    // The pixel at column px, row py counted from the top (both inside the image): a colour or
    // kSeeThrough.
    std::uint32_t pixel(int px, int py) const { return pixels_[std::size_t(py) * std::size_t(width_) + std::size_t(px)]; }
    void release();

private:
    int width_ = 0;
    int height_ = 0;
    int colourCount_ = 0;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace marelune
