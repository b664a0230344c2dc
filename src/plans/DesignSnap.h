// Where the mouse lands in the design view while the shaper holds the snapping key: on a control
// point of the curve being edited, a guide line's cross or a crossing of the grid when one lies
// within reach; otherwise on the curve itself, a horizontal or vertical guide line or a grid
// line; otherwise where the mouse is. The grid and the guides count only while they are shown.
// Used to measure from point to point and to drag a control point exactly onto something.
// Positions are logical units of 0.1 mm with y up, through the view's camera.
#pragma once

#include "board/DisplayFlags.h"
#include "geometry/Point2d.h"

namespace marelune {

class Camera;
class PlancheStd;

class DesignSnap {
public:
    // How near (logical units, 4 mm on the screen) something must be to catch the mouse.
    static constexpr double kReach = 40;

    enum class Target { None, ControlPoint, GuideCross, GridCrossing, Curve, GuideLine, GridLine };
    struct Result {
        Point2d at;  // logical
        Target target = Target::None;
    };

    // `flags`: what the view shows, one component; `gridStep`: the grid's step (cm) as drawn.
    // `dragging`: the selected control point is being moved, so that neither it nor its own
    // curve, which follows it, is anything to land on.
    static Result snap(const PlancheStd& board, const Camera& camera, DisplayFlags flags, double gridStep,
                       const Point2d& cursor, bool dragging);
};

}  // namespace marelune
