// The curve as the cubic segments it is made of, rather than as its samples: exact bounds, the
// nearest point of the curve to a click, and splitting a segment without changing its shape.
// These are what a shaper expects to be exact: a board scaled to a width gets that width, and a
// point added on the curve leaves the curve where it was.
#include "geometry/CourbeBezier.h"
#include "geometry/Tolerances.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace marelune {

namespace {

Point3d lerp(const Point3d& a, const Point3d& b, double t)
{
    return a + (b - a) * t;
}

double coordinate(const Point3d& p, int axis)
{
    return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
}

// Parameters in (0, 1) where one coordinate of a cubic segment turns: the roots of its
// derivative, the quadratic 3[(a - 2b + c)t^2 + 2(b - a)t + a] with a, b, c the differences of
// successive control values.
std::array<double, 2> turningParameters(double v0, double v1, double v2, double v3, int& count)
{
    const double a = v1 - v0;
    const double b = v2 - v1;
    const double c = v3 - v2;
    const double qa = a - 2 * b + c;
    const double qb = 2 * (b - a);
    std::array<double, 2> roots{};
    count = 0;
    const auto keep = [&](double t) {
        if (t > 0 && t < 1)
            roots[std::size_t(count++)] = t;
    };
    if (std::fabs(qa) < kNegligible) {
        if (std::fabs(qb) > kNegligible)
            keep(-a / qb);
        return roots;
    }
    const double discriminant = qb * qb - 4 * qa * a;
    if (discriminant < 0)
        return roots;
    const double root = std::sqrt(discriminant);
    keep((-qb + root) / (2 * qa));
    keep((-qb - root) / (2 * qa));
    return roots;
}

}  // namespace

Point3d CourbeBezier::Segment::at(double t) const
{
    const double u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

int CourbeBezier::segmentCount() const
{
    const int n = points_.count();
    if (n < 2)
        return 0;
    return open() || symetrique() != Mirror::None ? n - 1 : n;
}

CourbeBezier::Segment CourbeBezier::segment(int i) const
{
    const int j = i + 1 < points_.count() ? i + 1 : 0;
    return {points_[i], tangent2_[i], tangent1_[j], points_[j]};
}

CourbeBezier::Bounds CourbeBezier::bounds() const
{
    if (points_.count() == 0)
        return {};
    Bounds box{points_[0], points_[0]};
    const auto take = [&box](const Point3d& p) {
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y), std::min(box.min.z, p.z)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y), std::max(box.max.z, p.z)};
    };
    for (int i = 0; i < segmentCount(); ++i) {
        const Segment s = segment(i);
        take(s.p3);
        for (int axis = 0; axis < 3; ++axis) {
            int count = 0;
            const auto roots = turningParameters(coordinate(s.p0, axis), coordinate(s.p1, axis),
                                                 coordinate(s.p2, axis), coordinate(s.p3, axis), count);
            for (int k = 0; k < count; ++k)
                take(s.at(roots[std::size_t(k)]));
        }
    }
    return box;
}

// A coarse search over each segment, then a golden-section search around the best parameter.
CourbeBezier::Place CourbeBezier::nearestPlace(const Point3d& p) const
{
    constexpr int kSteps = 64;
    Place best;
    best.distance = std::numeric_limits<double>::infinity();
    const auto distanceAt = [&p](const Segment& s, double t) { return norm(s.at(t) - p); };
    for (int i = 0; i < segmentCount(); ++i) {
        const Segment s = segment(i);
        int bestStep = 0;
        double bestDistance = distanceAt(s, 0);
        for (int k = 1; k <= kSteps; ++k) {
            const double d = distanceAt(s, double(k) / kSteps);
            if (d < bestDistance)
                bestStep = k, bestDistance = d;
        }
        double low = std::max(0.0, double(bestStep - 1) / kSteps);
        double high = std::min(1.0, double(bestStep + 1) / kSteps);
        const double ratio = (std::sqrt(5.0) - 1) / 2;
        for (int k = 0; k < 60; ++k) {
            const double a = high - ratio * (high - low);
            const double b = low + ratio * (high - low);
            if (distanceAt(s, a) < distanceAt(s, b))
                high = b;
            else
                low = a;
        }
        const double t = (low + high) / 2;
        const double d = distanceAt(s, t);
        if (d < best.distance)
            best = {i, t, s.at(t), d};
    }
    if (best.segment < 0)
        best.distance = 0;
    return best;
}

int CourbeBezier::splitAt(int i, double t)
{
    const Segment s = segment(i);
    const int j = i + 1 < points_.count() ? i + 1 : 0;
    const Point3d a = lerp(s.p0, s.p1, t);
    const Point3d b = lerp(s.p1, s.p2, t);
    const Point3d c = lerp(s.p2, s.p3, t);
    const Point3d d = lerp(a, b, t);
    const Point3d e = lerp(b, c, t);
    const Point3d m = lerp(d, e, t);
    tangent2_[i] = a;
    tangent1_[j] = c;
    const int k = i + 1;
    points_.insertAt(k, m);
    tangent1_.insertAt(k, d);
    tangent2_.insertAt(k, e);
    tangentTypes_.insert(tangentTypes_.begin() + k, TangentType::Continuous);
    edited();
    return k;
}

}  // namespace marelune
