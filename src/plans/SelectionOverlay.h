// What the design view marks on top of the picture so that the shaper sees what is picked: the
// current control point with its two handles, the selected handle or point filled in colour, a
// selected fitting or decoration frame in red. The view chooses the curve it edits (the
// board's selected curve) before drawing; the overlay only shows it.
#pragma once

#include "render/DrawingMode.h"

namespace marelune {

class Camera;
class DeviceContext;
class PlancheStd;

class SelectionOverlay {
public:
    static void draw(const PlancheStd& board, DeviceContext& dc, const Camera& camera, DrawingMode drawingMode);
};

}  // namespace marelune
