// Intersection of two lines of a plane, from their direction determinant.
#include "geometry/Segment2d.h"
#include "geometry/Tolerances.h"

#include <cmath>

namespace marelune {

// Coincident points leave the direction at its default zero, which makes parallel() report this
// line as parallel to any other.
Segment2d::Segment2d(const Point2d& a, const Point2d& b) : first(a), second(b)
{
    const Point2d d = b - a;
    const double length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length > 0)
        direction = d / length;
}

bool parallel(const Segment2d& line1, const Segment2d& line2)
{
    const Point2d& u = line1.direction;
    const Point2d& w = line2.direction;
    return std::fabs(w.y * u.x - w.x * u.y) < kParallel;
}

Meeting2d intersect(const Segment2d& line1, const Segment2d& line2)
{
    const Point2d& u = line1.direction;
    const Point2d& w = line2.direction;
    const Point2d& p1 = line1.second;
    const Point2d& q1 = line2.second;
    if (!parallel(line1, line2)) {
        const double det = w.y * u.x - w.x * u.y;
        const double t = w.y * q1.x - w.x * q1.y;
        const double v = u.x * p1.y - p1.x * u.y;
        return {{(t * u.x + w.x * v) / det, (t * u.y + w.y * v) / det}, true};
    }
    // Only the distance between the two first points is checked: parallel lines count as met when
    // those points lie within kParallel of each other.
    const Point2d gap = line2.first - line1.first;
    return {line1.first, std::sqrt(gap.x * gap.x + gap.y * gap.y) <= kParallel};
}

}  // namespace marelune
