// One control point of a curve the shaper edits, as a value: where it stands, its incoming
// handle (handle 1, shaping the segment that ends at the point), its outgoing handle (handle 2,
// shaping the segment that starts there), both absolute positions in cm, and the rule that
// ties the two handles when one is dragged.
#pragma once

#include "geometry/Point3d.h"

namespace marelune {

// How dragging one handle of a point moves the other: kept opposite at its own length
// (Continuous), left alone (Angular), or kept opposite at the same length (Symmetric).
enum class TangentType : int { Continuous = 0, Angular = 1, Symmetric = 2 };

struct ControlPoint {
    Point3d position;
    Point3d handle1;
    Point3d handle2;
    TangentType type = TangentType::Continuous;

    bool operator==(const ControlPoint&) const = default;
};

}  // namespace marelune
