// The row access every device has: pixel by pixel and run by run.
#include "platform/DeviceContext.h"

namespace marelune {

void DeviceContext::readRow(int px0, int py, std::span<Colour> out) const
{
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = pixel(px0 + int(i), py);
}

void DeviceContext::writeRow(int px0, int py, std::span<const Colour> colours)
{
    const int width = int(colours.size());
    for (int x = 0; x < width;) {
        const Colour colour = colours[std::size_t(x)];
        int end = x + 1;
        while (end < width && colours[std::size_t(end)] == colour)
            ++end;
        if (colour != kKeepPixel)
            horizontalRun(px0 + x, px0 + end - 1, py, colour);
        x = end;
    }
}

}  // namespace marelune
