// The guide lines a shaper leaves in the design view to line curves up against: a small cross at
// a point, or a horizontal or vertical line through it across the whole view. Each shows only in
// the components it was made in; the selected one is drawn in red.
#pragma once

#include "board/DisplayFlags.h"

namespace marelune {

class Camera;
class DeviceContext;
class PlancheStd;

class GuidelinesDrawing {
public:
    // Draws every guide that shares a component with what the view shows, in logical units of
    // 0.1 mm with y up, across the camera's device area.
    static void draw(const PlancheStd& board, DeviceContext& dc, const Camera& camera, DisplayFlags shown);
};

}  // namespace marelune
