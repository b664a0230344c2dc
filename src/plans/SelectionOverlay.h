// What the design view marks on top of the picture so that the shaper sees what is picked: the
// current control point with its two handles, the selected handle or point filled in colour, a
// selected fitting or decoration frame in red. In slice editing it also makes the current slice
// the curve the editor works on, whatever the drawing mode.
#pragma once

#include "render/DrawingMode.h"

namespace marelune {

class Camera;
class DeviceContext;
class PlancheStd;

class SelectionOverlay {
public:
    // flags: the low byte of the view's display flags (0x02 .. 0x10 component, 0x40 fittings,
    // 0x80 decoration).
    static void draw(PlancheStd& board, DeviceContext& dc, const Camera& camera, DrawingMode drawingMode, int flags);
};

}  // namespace marelune
