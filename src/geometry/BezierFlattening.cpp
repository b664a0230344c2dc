// Cutting each cubic segment into equal steps in t, as many as its control polygon bends.
#include "geometry/BezierFlattening.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace marelune {

namespace {

struct Segment {
    Point3d p0, p1, p2, p3;

    Point3d at(double t) const
    {
        const double u = 1 - t;
        return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
    }

    // Wang's bound: n equal steps in t keep the chords within 3/4 * max|second difference| / n^2
    // of a cubic, so n = sqrt(3/4 * max / tolerance) steps are enough.
    int steps(double tolerance) const
    {
        const double bend = std::max(norm(p0 - p1 * 2 + p2), norm(p1 - p2 * 2 + p3));
        const double wanted = 0.75 * bend / tolerance;
        if (!(wanted > 1))  // also a NaN from a degenerate curve or tolerance
            return 1;
        return int(std::min(std::ceil(std::sqrt(wanted)), double(kMostStepsPerSegment)));
    }
};

}  // namespace

Polygone3d flattenedCurve(const CourbeBezier& curve, double tolerance)
{
    const Polygone3d& points = curve.points;
    const int n = points.count();
    Polygone3d line(0, curve.open(), curve.symetrique());
    line.plan = curve.plan();
    if (n == 0)
        return line;
    if (n == 1) {
        line.append(points[0]);
        return line;
    }
    const bool openEnds = curve.open() || curve.symetrique() != Mirror::None;
    const int count = openEnds ? n - 1 : n;
    std::vector<Segment> segments;
    std::vector<int> steps;
    int total = 1;  // the final point
    for (int i = 0; i < count; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        segments.push_back({points[i], curve.tangent2[i], curve.tangent1[j], points[j]});
        steps.push_back(segments.back().steps(tolerance));
        total += steps.back();
    }
    line.resize(total);
    int at = 0;
    for (std::size_t s = 0; s < segments.size(); ++s)
        for (int k = 0; k < steps[s]; ++k)
            line[at++] = segments[s].at(double(k) / steps[s]);
    line[at] = openEnds ? points[n - 1] : points[0];
    return line;
}

}  // namespace marelune
