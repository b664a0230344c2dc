// Cutting each cubic segment into equal steps in t, as many as its control polygon bends.
#include "geometry/BezierFlattening.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace marelune {

namespace {

// Wang's bound: n equal steps in t keep the chords within 3/4 * max|second difference| / n^2 of a
// cubic, so n = sqrt(3/4 * max / tolerance) steps are enough.
int stepsFor(const CourbeBezier::Segment& s, double tolerance)
{
    const double bend = std::max(norm(s.p0 - s.p1 * 2 + s.p2), norm(s.p1 - s.p2 * 2 + s.p3));
    const double wanted = 0.75 * bend / tolerance;
    if (!(wanted > 1))  // also a NaN from a degenerate curve or tolerance
        return 1;
    return int(std::min(std::ceil(std::sqrt(wanted)), double(kMostStepsPerSegment)));
}

}  // namespace

Polygone3d flattenedCurve(const CourbeBezier& curve, double tolerance)
{
    const Polygone3d& points = curve.points();
    const int n = points.count();
    Polygone3d line(0, curve.open(), curve.symetrique());
    line.setPlan(curve.plan());
    if (n == 0)
        return line;
    if (n == 1) {
        line.append(points[0]);
        return line;
    }
    const bool openEnds = curve.open() || curve.symetrique() != Mirror::None;
    std::vector<CourbeBezier::Segment> segments;
    std::vector<int> steps;
    int total = 1;  // the final point
    for (int i = 0; i < curve.segmentCount(); ++i) {
        segments.push_back(curve.segment(i));
        steps.push_back(stepsFor(segments.back(), tolerance));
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
