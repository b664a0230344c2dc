// How many pixels two pictures of the same size differ by, more than one step of a colour
// channel (the rounding two renderings of one picture may differ by); -1 when their sizes differ.
#pragma once

#include <QImage>

#include <cstdlib>

namespace marelune::test {

inline int pixelsApart(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int apart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            apart += std::abs(qRed(p) - qRed(q)) > 1 || std::abs(qGreen(p) - qGreen(q)) > 1 ||
                     std::abs(qBlue(p) - qBlue(q)) > 1;
        }
    return apart;
}

}  // namespace marelune::test
