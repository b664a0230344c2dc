// A control-point curve's life outside editing: construction and its shape flags, the dense
// sampling that everything downstream works on, and the moves that carry samples and control
// data together.
#include "geometry/CourbeBezier.h"

#include <algorithm>
#include <cmath>

namespace marelune {

CourbeBezier::CourbeBezier(int n, double precision)
    : points_(n, true, Mirror::None),
      tangent1_(n, true, Mirror::None),
      tangent2_(n, true, Mirror::None),
      tangentTypes_(std::size_t(std::max(n, 0)), TangentType::Continuous),
      precision_(precision),
      samples_(0, true, Mirror::None)
{
}

void CourbeBezier::setShape(bool open_, Mirror symetrique_, PlaneCode plan_)
{
    samples_.setOpen(open_);
    samples_.setSymetrique(symetrique_);
    samples_.setPlan(plan_);
}

void CourbeBezier::setPrecision(double precision)
{
    precision_ = precision;
    if (pointCount() > 0)
        edited();
}

void CourbeBezier::resampleRange(int m, int start, int end) { samples_.resampleRange(m, start, end); }

void CourbeBezier::edited()
{
    if (batchDepth_.open == 0)
        resample();
}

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
    const int n = points_.count();
    Polygone3d& out = samples_;
    if (n <= 1) {
        out.resize(1);
        out[0] = points_[0];
        return;
    }
    const bool openEnds = open() || symetrique() != Mirror::None;
    const int segments = openEnds ? n - 1 : n;
    const double polygonLength = points_.lengthBetween(0, n - 1);

    // Samples of segment i: more for a segment long against the whole control polygon and for
    // handles turning away from the chord and from each other; at least 4, scaled by precision.
    const auto samplesOf = [&](int i) {
        if (polygonLength == 0)
            return 1;
        const int j = i + 1 < n ? i + 1 : 0;
        const Point3d r = tangent2_[i] - points_[i];
        const Point3d s = tangent1_[j] - points_[j];
        const Point3d c = points_[j] - points_[i];
        const Point3d h = tangent1_[j] - tangent2_[i];
        const double bend = 4 - cosAbs(r, s) - cosAbs(r, c) - cosAbs(s, c) - cosAbs(r, h);
        const double w = std::min((10 * norm(c) / polygonLength + bend) * precision_, kMostSamplesPerSegment);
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
        const Point3d& p0 = points_[i];
        const Point3d& p1 = tangent2_[i];
        const Point3d& p2 = tangent1_[j];
        const Point3d& p3 = points_[j];
        const int w = samplesOf(i);
        double t = 0;
        for (int k = 0; k < w; ++k, t += 1.0 / w) {
            // Cubic Bezier in Bernstein form; t = 0 gives p0 exactly.
            const double u = 1 - t;
            out[at++] = p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
        }
    }
    out[total - 1] = openEnds ? points_[n - 1] : points_[0];
}

void CourbeBezier::translate(const Point3d& v)
{
    samples_.translate(v);
    points_.translate(v);
    tangent1_.translate(v);
    tangent2_.translate(v);
}

void CourbeBezier::untranslate(const Point3d& v)
{
    samples_.untranslate(v);
    points_.untranslate(v);
    tangent1_.untranslate(v);
    tangent2_.untranslate(v);
}

void CourbeBezier::scaleBy(const Point3d& s)
{
    samples_.scaleBy(s);
    points_.scaleBy(s);
    tangent1_.scaleBy(s);
    tangent2_.scaleBy(s);
}

void CourbeBezier::rotateXZ(const Point3d& centre, double angle)
{
    samples_.rotateXZ(centre, angle);
    points_.rotateXZ(centre, angle);
    tangent1_.rotateXZ(centre, angle);
    tangent2_.rotateXZ(centre, angle);
}

}  // namespace marelune
