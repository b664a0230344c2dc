// Brings the slices in line with the rest of the board: every slice is stood on z = 0 and
// scaled to the outline's width and the thickness profile's thickness at its station, and the
// inner slices are resampled so that they all have the same number of samples below and above
// their rail edge, with the rail edge at the same index. The sections interpolated between two
// slices pair their samples index by index, so this is what keeps the rail edge of a section
// on the rail edges of its slices.
#pragma once

#include <span>

namespace marelune {

class CourbeBezier;
class Polygone3d;

struct SliceConformer {
    const Polygone3d& projectedOutline;  // half outline at projected x (cm)
    const Polygone3d& thicknessScaled;   // thickness (cm) against x (cm)

    // slices: the board's slices in station order; carre: per slice, the control point at the
    // rail edge; carreSample: per slice, set here to that point's index among the samples.
    void apply(std::span<CourbeBezier> slices, std::span<const int> carre, std::span<int> carreSample) const;

    // The sample of a slice nearest to its rail-edge control point (the index clamped to the
    // slice's control points).
    static int railEdgeSample(const CourbeBezier& slice, int carre);

private:
    void resampleInner(std::span<CourbeBezier> slices, std::span<const int> carre, std::span<int> carreSample) const;
    void scaleToBoard(CourbeBezier& slice) const;
};

}  // namespace marelune
