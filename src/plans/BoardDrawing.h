// The one place every picture of a board is drawn from, on screen or on paper. A view hands over
// its device context, its camera, what it shows (the drawing mode) and its drawing options; this
// picks the picture for the mode, draws it in the plan font, then lets the selection overlay mark
// what the shaper has picked.
#pragma once

#include "board/DisplayFlags.h"
#include "render/DrawingMode.h"
#include "render/MouseMode.h"
#include "render/RenderOptions.h"

#include <string>

namespace marelune {

class Camera;
class DeviceContext;
class PlancheStd;

// What a picture needs beyond the board, the camera and the drawing mode.
struct DrawingOptions {
    MouseMode mouseMode = MouseMode::None;
    // What the view shows; the design picture reads its component and extras, the 3D pictures
    // the fittings only.
    DisplayFlags displayFlags;
    std::string fontFace = "Arial";
    int fontPointSize = 80;  // tenths of a point: 80 draws the plan texts at 8 pt
    // The slice station (cm from the tail) of the shape plans, the slice marks and the
    // full-scale slice; negative: mid-length (ShapeStation.h).
    double station = -1;
    RenderOptions render;
};

class BoardDrawing {
public:
    // Reads the board and changes nothing; the caller brings derived data up to date first
    // (PlancheStd::ensure).
    // drawingMode: design, the 3D pictures (2 to 8), and the plan sheets, marks and full-scale
    // drawings (9 to 19).
    static void draw(const PlancheStd& board, DeviceContext& dc, const Camera& camera, DrawingMode drawingMode,
                     const DrawingOptions& options);
};

}  // namespace marelune
