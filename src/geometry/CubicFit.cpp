// Schneider's curve fitting, on the samples of a section.
#include "geometry/CubicFit.h"

#include "geometry/CourbeBezier.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace marelune {

namespace {

constexpr int kNewtonPasses = 4;
// Segments shorter than this (cm) take plain thirds for handles: no least squares on a dot.
constexpr double kShortest = 1e-6;
// Deeper than this the samples are fitted by one segment each; only a pathological run gets there.
constexpr int kDeepest = 24;

using Cubic = std::array<Point3d, 4>;

Point3d unit(const Point3d& v)
{
    const double n = norm(v);
    return n > 0 ? v / n : v;
}

Point3d bezier(const Cubic& c, double t)
{
    return CourbeBezier::Segment{c[0], c[1], c[2], c[3]}.at(t);
}

Point3d firstDerivative(const Cubic& c, double t)
{
    const double u = 1 - t;
    return (c[1] - c[0]) * (3 * u * u) + (c[2] - c[1]) * (6 * u * t) + (c[3] - c[2]) * (3 * t * t);
}

Point3d secondDerivative(const Cubic& c, double t)
{
    return (c[2] - c[1] * 2 + c[0]) * (6 * (1 - t)) + (c[3] - c[2] * 2 + c[1]) * (6 * t);
}

std::vector<double> chordLengthParameters(std::span<const Point3d> d)
{
    std::vector<double> u(d.size(), 0.0);
    for (std::size_t i = 1; i < d.size(); ++i)
        u[i] = u[i - 1] + norm(d[i] - d[i - 1]);
    const double total = u.back();
    for (double& v : u)
        v = total > 0 ? v / total : 0;
    return u;
}

// The segment from d's first to last sample along the two tangents, whose handle lengths fit the
// samples at parameters u best in the least-squares sense.
Cubic leastSquaresCubic(std::span<const Point3d> d, const std::vector<double>& u, const Point3d& t1,
                        const Point3d& t2)
{
    const Point3d& first = d.front();
    const Point3d& last = d.back();
    double c00 = 0, c01 = 0, c11 = 0, x0 = 0, x1 = 0;
    for (std::size_t i = 0; i < d.size(); ++i) {
        const double t = u[i];
        const double s = 1 - t;
        const double b0 = s * s * s, b1 = 3 * s * s * t, b2 = 3 * s * t * t, b3 = t * t * t;
        const Point3d a1 = t1 * b1;
        const Point3d a2 = t2 * b2;
        c00 += dot(a1, a1);
        c01 += dot(a1, a2);
        c11 += dot(a2, a2);
        const Point3d rest = d[i] - (first * (b0 + b1) + last * (b2 + b3));
        x0 += dot(a1, rest);
        x1 += dot(a2, rest);
    }
    const double determinant = c00 * c11 - c01 * c01;
    double alpha1 = determinant == 0 ? 0 : (x0 * c11 - x1 * c01) / determinant;
    double alpha2 = determinant == 0 ? 0 : (c00 * x1 - c01 * x0) / determinant;
    const double chord = norm(last - first);
    // A handle of no length, or one pointing backwards, cannot follow the tangent: thirds of the
    // chord then, as a hand-drawn curve would have.
    if (alpha1 < kShortest * chord || alpha2 < kShortest * chord)
        alpha1 = alpha2 = chord / 3;
    return {first, first + t1 * alpha1, last + t2 * alpha2, last};
}

// One Newton step per parameter toward the point of the segment nearest each sample.
void reparameterize(std::span<const Point3d> d, std::vector<double>& u, const Cubic& c)
{
    for (std::size_t i = 0; i < d.size(); ++i) {
        const Point3d q = bezier(c, u[i]) - d[i];
        const Point3d q1 = firstDerivative(c, u[i]);
        const Point3d q2 = secondDerivative(c, u[i]);
        const double denominator = dot(q1, q1) + dot(q, q2);
        if (denominator != 0)
            u[i] = std::clamp(u[i] - dot(q, q1) / denominator, 0.0, 1.0);
    }
}

// The largest distance of a sample from the segment, and the sample where it is.
double largestError(std::span<const Point3d> d, const std::vector<double>& u, const Cubic& c, std::size_t& worst)
{
    double largest = 0;
    worst = d.size() / 2;
    for (std::size_t i = 1; i + 1 < d.size(); ++i) {
        const double e = norm(bezier(c, u[i]) - d[i]);
        if (e > largest)
            largest = e, worst = i;
    }
    return largest;
}

void append(const Cubic& c, CubicChain& chain)
{
    chain.handles2.back() = c[1];
    chain.points.push_back(c[3]);
    chain.handles1.push_back(c[2]);
    chain.handles2.push_back(c[3]);
}

void fitRun(std::span<const Point3d> d, const Point3d& t1, const Point3d& t2, double tolerance, int depth,
            CubicChain& chain)
{
    if (d.size() == 2 || depth >= kDeepest) {
        const double third = norm(d.back() - d.front()) / 3;
        append({d.front(), d.front() + t1 * third, d.back() + t2 * third, d.back()}, chain);
        return;
    }
    std::vector<double> u = chordLengthParameters(d);
    Cubic c = leastSquaresCubic(d, u, t1, t2);
    std::size_t worst = 0;
    double error = largestError(d, u, c, worst);
    for (int pass = 0; pass < kNewtonPasses && error > tolerance; ++pass) {
        reparameterize(d, u, c);
        c = leastSquaresCubic(d, u, t1, t2);
        error = largestError(d, u, c, worst);
    }
    if (error <= tolerance) {
        append(c, chain);
        return;
    }
    // Split at the worst sample, the two halves meeting there smoothly.
    const Point3d centre = sampledTangent(d, worst);
    fitRun(d.subspan(0, worst + 1), t1, centre * -1.0, tolerance, depth + 1, chain);
    fitRun(d.subspan(worst), centre, t2, tolerance, depth + 1, chain);
}

}  // namespace

Point3d sampledTangent(std::span<const Point3d> samples, std::size_t i)
{
    const std::size_t before = i > 0 ? i - 1 : i;
    const std::size_t after = i + 1 < samples.size() ? i + 1 : i;
    return unit(samples[after] - samples[before]);
}

double fitCubicEvenly(std::span<const Point3d> samples, const Point3d& startTangent, const Point3d& endTangent,
                      CubicChain& chain)
{
    if (samples.size() < 2)
        return 0;
    if (chain.points.empty()) {
        chain.points.push_back(samples.front());
        chain.handles1.push_back(samples.front());
        chain.handles2.push_back(samples.front());
    }
    std::vector<double> u(samples.size());
    for (std::size_t i = 0; i < u.size(); ++i)
        u[i] = double(i) / double(u.size() - 1);
    const Cubic c = leastSquaresCubic(samples, u, unit(startTangent), unit(endTangent));
    append(c, chain);
    double largest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i)
        largest = std::max(largest, norm(bezier(c, u[i]) - samples[i]));
    return largest;
}

void fitCubics(std::span<const Point3d> samples, const Point3d& startTangent, const Point3d& endTangent,
               double tolerance, CubicChain& chain)
{
    if (samples.size() < 2)
        return;
    if (chain.points.empty()) {
        chain.points.push_back(samples.front());
        chain.handles1.push_back(samples.front());
        chain.handles2.push_back(samples.front());
    }
    fitRun(samples, unit(startTangent), unit(endTangent), tolerance, 0, chain);
}

}  // namespace marelune
