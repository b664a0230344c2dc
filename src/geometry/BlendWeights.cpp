// The weights of two slices in a section between them, decided axis by axis.
#include "geometry/BlendWeights.h"

#include "geometry/Polygone3d.h"

#include <cmath>

namespace marelune {

namespace {

constexpr double kNoExtent = 1e-6;  // cm: a slice thinner than this has no extent on that axis

struct AxisFactors {
    double k1 = 0;
    double k2 = 0;
};

// Factors of one axis: the slices' linear weights a1, a2, unless one slice has no extent on the
// axis, in which case the other takes the full weight. Each factor scales its slice's extent e1
// or e2 to the wanted `size`.
AxisFactors axisFactors(double a1, double a2, double e1, double e2, double size)
{
    const bool has1 = e1 >= kNoExtent;
    const bool has2 = e2 >= kNoExtent;
    if (!has1)
        a2 = 1;
    if (!has2)
        a1 = 1;
    return {has1 ? a1 * size / e1 : 0, has2 ? a2 * size / e2 : 0};
}

}  // namespace

BlendWeights::Slice BlendWeights::Slice::of(const Polygone3d& samples)
{
    if (samples.count() == 0)
        return {};
    return {samples[0].x, samples.maxY() - samples.minY(), samples.maxZ() - samples.minZ()};
}

BlendWeights BlendWeights::between(double x, const Slice& lower, const Slice& upper, double width, double height)
{
    const double span = upper.x - lower.x;
    // Two slices at one station leave no direction to interpolate in: each counts half.
    const double a2 = span != 0 ? (x - lower.x) / span : 0.5;
    const double a1 = span != 0 ? (upper.x - x) / span : 0.5;
    const AxisFactors y = axisFactors(a1, a2, lower.width, upper.width, width);
    const AxisFactors z = axisFactors(a1, a2, lower.height, upper.height, height);
    return {y.k1, z.k1, y.k2, z.k2};
}

}  // namespace marelune
