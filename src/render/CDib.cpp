// The decoration image's pixels.
#include "render/CDib.h"

#include <utility>

namespace marelune {

CDib::CDib(int width, int height, int colourCount, std::vector<std::uint32_t> pixels)
    : width_(width), height_(height), colourCount_(colourCount), pixels_(std::move(pixels))
{
    // A size that is not positive, or a pixel count other than width × height, leaves the image
    // empty, so empty() reports it.
    if (width_ <= 0 || height_ <= 0 || pixels_.size() != std::size_t(width_) * std::size_t(height_))
        release();
}

void CDib::release()
{
    // With zero sizes, empty() answers true.
    width_ = height_ = colourCount_ = 0;
    pixels_.clear();
}

}  // namespace marelune
