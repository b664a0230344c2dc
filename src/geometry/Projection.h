// How a view's camera places a board point on the view plane: the 3D views turn about the
// camera's target, so it projects to the origin; the design view and the plan sheets keep the
// board's own origin at the origin.
#pragma once

namespace marelune {

enum class Projection { RelativeToTarget, Absolute };

}  // namespace marelune
