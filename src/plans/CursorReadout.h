// What the design view shows while the mouse button is held: a vertical line through the cursor
// across the whole view and, where it crosses the curve being edited, the numbers a shaper reads
// there: the station and the half width on the outline, the station, the length along the bottom
// from the tail and the rocker on the hull, the station and the thickness on the thickness
// profile, and on a slice the distance from the stringer with the heights of the bottom and the
// deck there.
#pragma once

#include "board/Composant.h"

namespace marelune {

class Camera;
class DeviceContext;
class PlancheStd;
struct Point3d;

class CursorReadout {
public:
    // `component`: the view's component bit; `cursor`: the board point under the mouse (cm).
    static void draw(const PlancheStd& board, DeviceContext& dc, const Camera& camera, Composant component,
                     const Point3d& cursor);
};

}  // namespace marelune
