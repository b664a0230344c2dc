// The Bernstein form of the cubic and of its derivative.
#include "geometry/CubicSegment.h"
#include "geometry/Tolerances.h"

namespace marelune {

namespace {

Point2d lerp(const Point2d& a, const Point2d& b, double t)
{
    return a + (b - a) * t;
}

// The unit vector of v, or none when v is too short to have a direction at the piece's scale.
bool unit(const Point2d& v, double scale, Point2d& out)
{
    const double length = norm(v);
    if (length <= kNegligible * scale)
        return false;
    out = v / length;
    return true;
}

}  // namespace

CubicSegment CubicSegment::line(const Point2d& a, const Point2d& b)
{
    return {a, lerp(a, b, 1.0 / 3), lerp(a, b, 2.0 / 3), b};
}

Point2d CubicSegment::at(double t) const
{
    const double s = 1 - t;
    return p0 * (s * s * s) + p1 * (3 * s * s * t) + p2 * (3 * s * t * t) + p3 * (t * t * t);
}

Point2d CubicSegment::derivative(double t) const
{
    const double s = 1 - t;
    return (p1 - p0) * (3 * s * s) + (p2 - p1) * (6 * s * t) + (p3 - p2) * (3 * t * t);
}

Point2d CubicSegment::direction(double t) const
{
    const double scale = 1 + norm(p1 - p0) + norm(p2 - p1) + norm(p3 - p2);
    Point2d d;
    if (unit(derivative(t), scale, d))
        return d;
    // At an end whose handle lies on its point the curve leaves toward the other handle, then
    // toward the far end.
    const bool found = t < 0.5 ? unit(p2 - p0, scale, d) || unit(p3 - p0, scale, d)
                               : unit(p3 - p1, scale, d) || unit(p3 - p0, scale, d);
    if (found)
        return d;
    return {};
}

std::pair<CubicSegment, CubicSegment> CubicSegment::halves() const
{
    const Point2d a = lerp(p0, p1, 0.5), b = lerp(p1, p2, 0.5), c = lerp(p2, p3, 0.5);
    const Point2d d = lerp(a, b, 0.5), e = lerp(b, c, 0.5), m = lerp(d, e, 0.5);
    return {{p0, a, d, m}, {m, e, c, p3}};
}

}  // namespace marelune
