// A defining curve of the board given by its control data alone, as a file or another format
// holds it: the control points, their incoming and outgoing handles (absolute positions, cm)
// and their tangent types, one entry per point.
#pragma once

#include "geometry/CourbeBezier.h"
#include "geometry/Point3d.h"

#include <vector>

namespace marelune {

struct CurveControl {
    std::vector<Point3d> points;
    std::vector<Point3d> handles1;
    std::vector<Point3d> handles2;
    std::vector<TangentType> types;

    // The control data of a curve as it stands.
    static CurveControl of(const CourbeBezier& curve);
    // The curve these control data describe, sampled with `precision` (1..20).
    CourbeBezier build(double precision, bool open, Mirror symetrique, PlaneCode plan) const;
};

}  // namespace marelune
