// Fitting the slices to the board's width and thickness, and to common sample counts.
#include "board/SliceConformer.h"

#include "geometry/CourbeBezier.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace marelune {

int SliceConformer::railEdgeSample(const CourbeBezier& slice, int carre)
{
    if (slice.samples().count() == 0 || slice.pointCount() == 0)
        return 0;
    const int control = std::clamp(carre, 0, slice.pointCount() - 1);
    return slice.samples().nearestPoint(slice.points()[control]);
}

// Every inner slice gets b + 1 samples from its first sample to its rail edge and r + 1 from
// its rail edge to its last, b and r the smallest such counts among the inner slices.
void SliceConformer::resampleInner(std::span<CourbeBezier> slices, std::span<const int> carre,
                                   std::span<int> carreSample) const
{
    const std::size_t n = slices.size();
    if (n < 3)
        return;
    int below = 0;
    int above = 0;
    for (std::size_t i = 1; i + 1 < n; ++i) {
        carreSample[i] = railEdgeSample(slices[i], carre[i]);
        const int after = slices[i].samples().count() - carreSample[i] - 1;
        below = i == 1 ? carreSample[i] : std::min(below, carreSample[i]);
        above = i == 1 ? after : std::min(above, after);
    }
    for (std::size_t i = 1; i + 1 < n; ++i) {
        CourbeBezier& slice = slices[i];
        slice.resampleRange(below, 0, carreSample[i]);
        slice.resampleRange(above, below, slice.samples().count() - 1);
        carreSample[i] = below;
    }
}

// Stands the slice on z = 0 and scales it to the full width and thickness at its station. The
// slice's own extent is that of the curve, not of its samples: a slice fitted once is then fitted
// already, and reading a saved board back does not nudge it again.
void SliceConformer::scaleToBoard(CourbeBezier& slice) const
{
    if (slice.samples().count() == 0)
        return;
    slice.translate({0, 0, -slice.bounds().min.z});
    const CourbeBezier::Bounds extent = slice.bounds();
    const double w = 2 * extent.max.y;
    const double h = extent.max.z - extent.min.z;
    const double station = slice.samples()[0].x;
    std::array<double, 1> y{};
    projectedOutline.yAtX(station, y);
    std::array<double, 1> t{};
    thicknessScaled.zAtX(station, t);
    if (w != 0 && h != 0)
        slice.scaleBy({1, 2 * std::abs(y[0]) / w, t[0] / h});
}

void SliceConformer::apply(std::span<CourbeBezier> slices, std::span<const int> carre, std::span<int> carreSample) const
{
    resampleInner(slices, carre, carreSample);
    for (CourbeBezier& slice : slices)
        scaleToBoard(slice);
}

}  // namespace marelune
