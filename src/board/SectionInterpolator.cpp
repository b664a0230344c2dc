// Interpolating sections and rail-edge points between slices.
#include "board/SectionInterpolator.h"

#include "geometry/BlendWeights.h"
#include "geometry/CourbeBezier.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace marelune {

// The width is twice the outline's half width at x. The thickness is the gap from deck to hull
// only where both curves reach x, and 0 otherwise. Where the hull does not reach x, zHull stays at
// its zero start, so the base is 0 unless x lies past the nose.
SectionInterpolator::Extent SectionInterpolator::extentAt(double x) const
{
    Extent e;
    std::array<double, 1> y{};
    projectedOutline.yAtX(x, y);
    e.width = 2 * std::abs(y[0]);

    std::array<double, 1> zDeck{};
    std::array<double, 1> zHull{};
    const bool deckFound = deck.zAtX(x, zDeck) > 0;
    const bool hullFound = hull.zAtX(x, zHull) > 0;
    e.base = zHull[0];
    if (deckFound && hullFound) {
        e.thickness = std::abs(zDeck[0] - zHull[0]);
    } else if (hull.count() > 0 && x > hull.maxX()) {
        // Past the nose the section keeps standing at the height of the hull's nose end.
        e.base = hull[hull.indexOfMax(Axis::X)].z;
    }
    return e;
}

int SectionInterpolator::pairAt(double x) const
{
    const int n = int(slices.size());
    int h = 0;
    // The search also stops at the first slice with no samples. With stations 0, 50 and 100, x =
    // 70 stops at h = 2 and pairs slices 1 and 2. x = -5 stops at 0, which is clamped to 1.
    while (h < n && slices[std::size_t(h)].samples().count() > 0 && slices[std::size_t(h)].samples()[0].x < x)
        ++h;
    return std::clamp(h, 1, n - 1);
}

Polygone3d SectionInterpolator::section(double x, bool flat) const
{
    if (slices.size() < 2)
        return Polygone3d(0, false, Mirror::AboutY);
    const Extent e = extentAt(x);
    const int h = pairAt(x);
    Polygone3d result = Polygone3d::blendPolylines(x, slices[std::size_t(h - 1)].samples(),
                                                   slices[std::size_t(h)].samples(), e.width, e.thickness);
    if (!flat)
        result.translate({0, 0, e.base});
    return result;
}

Point3d SectionInterpolator::railEdge(double x) const
{
    if (slices.size() < 2)
        return {x, 0, 0};
    const Extent e = extentAt(x);
    const int h = pairAt(x);
    const Polygone3d& a = slices[std::size_t(h - 1)].samples();
    const Polygone3d& b = slices[std::size_t(h)].samples();
    if (a.count() == 0 || b.count() == 0)
        return {x, 0, 0};
    // The same per-axis weights as the sections, so the point lies on the section at x.
    const BlendWeights k =
        BlendWeights::between(x, BlendWeights::Slice::of(a), BlendWeights::Slice::of(b), e.width, e.thickness);
    // The rail-edge index is capped at the slice's last sample, so a slice with fewer samples than
    // its stored index still gives a point.
    const Point3d& pa = a[std::min(carreSample[std::size_t(h - 1)], a.count() - 1)];
    const Point3d& pb = b[std::min(carreSample[std::size_t(h)], b.count() - 1)];
    // x is taken as given rather than blended, so the point always stands at the requested
    // station.
    return {x, pa.y * k.ky1 + pb.y * k.ky2, pa.z * k.kz1 + pb.z * k.kz2};
}

}  // namespace marelune
