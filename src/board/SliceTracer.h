// A section the board already has, turned into a slice the shaper can edit: what adding a slice
// does, so that the new slice changes nothing of the board's shape.
//
// The sections between two slices pair the slices' samples in order, so a new slice must not only
// run along the section but also put its samples where the section has its own. The slice takes
// the structure of a neighbouring slice: a control point where each of the neighbour's points
// falls along the section (its rail edge on the section's rail edge), the same tangent types, and
// each segment fitted to the section's samples at evenly spaced parameters, as the neighbour's
// samples are spaced. A segment one cubic cannot follow closely enough gets a point of its own,
// and so does a part of the slice that would have fewer samples than its neighbours, which would
// thin the samples of every slice.
#pragma once

#include "geometry/CourbeBezier.h"
#include "geometry/Point3d.h"

#include <vector>

namespace marelune {

class SliceTracer {
public:
    // `section`: the section's samples at one station, from the bottom centre round to the deck
    // centre (cm, bottom at z = 0); `railSample`: its sample at the rail edge; `model`: the
    // neighbouring slice whose structure the new slice takes, `modelRail` its rail-edge point.
    SliceTracer(std::vector<Point3d> section, int railSample, const CourbeBezier& model, int modelRail);

    // The slice, sampled with `precision`, with at least `below` samples before its rail edge and
    // `above` after it; `railPoint` is set to its control point at the rail edge.
    CourbeBezier trace(double precision, int below, int above, int& railPoint) const;

private:
    struct Knot {
        int sample;  // index in the section
        TangentType type;
        bool rail;
    };
    CourbeBezier build(const std::vector<Knot>& knots, double precision, int& railPoint) const;
    Point3d tangentAt(const std::vector<Knot>& knots, std::size_t k, bool leaving) const;

    std::vector<Point3d> section_;
    std::vector<Knot> knots_;
    int railSample_ = 0;
};

}  // namespace marelune
