// Angles and offsets of view-plane vectors.
#include "geometry/Point2d.h"

#include <algorithm>
#include <cmath>

namespace marelune {

double norm(const Point2d& a)
{
    return std::hypot(a.x, a.y);
}

double cosAngle(const Point2d& a, const Point2d& b)
{
    const double product = (a.x * a.x + a.y * a.y) * (b.x * b.x + b.y * b.y);
    // One square root of the product of squared lengths normalises both vectors.
    return product == 0 ? 1.0 : (a.x * b.x + a.y * b.y) / std::sqrt(product);
}

double signedAngle(const Point2d& a, const Point2d& b)
{
    const double angle = std::acos(std::clamp(cosAngle(a, b), -1.0, 1.0));
    // This is the test cross(a, b) <= 0. With a = (1, 0) and b = (0, -1) it gives 0 >= -1, so the
    // result is +π/2.
    return a.y * b.x >= b.y * a.x ? angle : -angle;
}

Point2d offsetPerpendicular(const Point2d& base, const Point2d& p, double d)
{
    const Point2d delta = p - base;
    const double length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    if (length < 1e-8)
        return p;
    // (-y, x) is delta turned a quarter left. Base (0, 0), p (2, 0) and d 1 give (2, 1).
    return p + Point2d(-delta.y, delta.x) * (d / length);
}

}  // namespace marelune
