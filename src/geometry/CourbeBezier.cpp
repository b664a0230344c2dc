// A control-point curve's life outside editing: construction and its shape flags, the dense
// sampling that everything downstream works on, and the moves that carry samples and control
// data together.
#include "geometry/CourbeBezier.h"

#include <algorithm>
#include <cmath>

namespace marelune {

CourbeBezier::CourbeBezier(int n, double precision_)
    : points(n, true, Mirror::None),
      tangent1(n, true, Mirror::None),
      tangent2(n, true, Mirror::None),
      tangentTypes(std::size_t(std::max(n, 0)), TangentType::Continuous),
      precision(precision_),
      samples_(0, true, Mirror::None)
{
}

void CourbeBezier::setShape(bool open_, Mirror symetrique_, PlaneCode plan_)
{
    samples_.open = open_;
    samples_.symetrique = symetrique_;
    samples_.plan = plan_;
}

void CourbeBezier::resampleRange(int m, int start, int end) { samples_.resampleRange(m, start, end); }

namespace {

// |cos| of the angle between two vectors; 1 when either is zero (an aligned, not a turning, handle).
double cosAbs(const Point3d& u, const Point3d& v)
{
    const double product = dot(u, u) * dot(v, v);
    return product == 0 ? 1.0 : std::fabs(dot(u, v)) / std::sqrt(product);
}

// A bound on one segment's sample count, far above any drawing accuracy a board asks for, so
// that a wild precision cannot overflow the count.
constexpr double kMostSamplesPerSegment = 1e6;

}  // namespace

void CourbeBezier::resample()
{
    const int n = points.count();
    Polygone3d& out = samples_;
    if (n <= 1) {
        out.resize(1);
        out[0] = points[0];
        return;
    }
    const bool openEnds = open() || symetrique() != Mirror::None;
    const int segments = openEnds ? n - 1 : n;
    const double polygonLength = points.lengthBetween(0, n - 1);

    // Samples of segment i: more for a segment long against the whole control polygon and for
    // handles turning away from the chord and from each other; at least 4, scaled by precision.
    const auto samplesOf = [&](int i) {
        if (polygonLength == 0)
            return 1;
        const int j = i + 1 < n ? i + 1 : 0;
        const Point3d r = tangent2[i] - points[i];
        const Point3d s = tangent1[j] - points[j];
        const Point3d c = points[j] - points[i];
        const Point3d h = tangent1[j] - tangent2[i];
        const double bend = 4 - cosAbs(r, s) - cosAbs(r, c) - cosAbs(s, c) - cosAbs(r, h);
        const double w = std::min((10 * norm(c) / polygonLength + bend) * precision, kMostSamplesPerSegment);
        return std::max(int(w), 4);
    };

    int total = 0;
    for (int i = 0; i < segments; ++i)
        total += samplesOf(i);
    if (total > 1)
        ++total;  // room for the final point
    out.resize(total);  // grows only: resampling runs on every drag step

    int at = 0;
    for (int i = 0; i < segments; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        const Point3d& p0 = points[i];
        const Point3d& p1 = tangent2[i];
        const Point3d& p2 = tangent1[j];
        const Point3d& p3 = points[j];
        const int w = samplesOf(i);
        double t = 0;
        for (int k = 0; k < w; ++k, t += 1.0 / w) {
            // Cubic Bezier in Bernstein form; t = 0 gives p0 exactly.
            const double u = 1 - t;
            out[at++] = p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
        }
    }
    out[total - 1] = openEnds ? points[n - 1] : points[0];
}

void CourbeBezier::translate(const Point3d& v)
{
    samples_.translate(v);
    points.translate(v);
    tangent1.translate(v);
    tangent2.translate(v);
}

void CourbeBezier::untranslate(const Point3d& v)
{
    samples_.untranslate(v);
    points.untranslate(v);
    tangent1.untranslate(v);
    tangent2.untranslate(v);
}

void CourbeBezier::scaleBy(const Point3d& s)
{
    samples_.scaleBy(s);
    points.scaleBy(s);
    tangent1.scaleBy(s);
    tangent2.scaleBy(s);
}

void CourbeBezier::rotateXZ(const Point3d& centre, double angle)
{
    samples_.rotateXZ(centre, angle);
    points.rotateXZ(centre, angle);
    tangent1.rotateXZ(centre, angle);
    tangent2.rotateXZ(centre, angle);
}

}  // namespace marelune
