// Placing a traced picture by two points.
#include "qt/BackgroundPicture.h"

#include <complex>

namespace marelune {

std::optional<QTransform> BackgroundPicture::toPlane() const
{
    // As complex numbers, with the picture's y turned up: w = a z + b through both pairs, a
    // turning and scaling, b moving.
    using C = std::complex<double>;
    const C z1(first.x(), -first.y());
    const C z2(second.x(), -second.y());
    const C w1(firstAt.x(), firstAt.y());
    const C w2(secondAt.x(), secondAt.y());
    if (z1 == z2 || w1 == w2)
        return std::nullopt;
    const C a = (w2 - w1) / (z2 - z1);
    const C b = w1 - a * z1;
    // (x, y) -> a (x - iy) + b.
    return QTransform(a.real(), a.imag(), a.imag(), -a.real(), b.real(), b.imag());
}

}  // namespace marelune
