// The one place every picture of a board is drawn from, on screen or on paper. A view hands over
// its device context, its camera, what it shows (the drawing mode), what the mouse does and its
// display flags; this picks the picture for the mode, draws it in the plan font, then lets the
// selection overlay mark what the shaper has picked.
//
// Drawing can take long (the 3D modes), and the progress dialog lets window events through
// meanwhile; a repaint that arrives then must not start a second drawing into the same buffer,
// so a process-wide counter turns every nested call into a no-op.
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

class BoardDrawing {
public:
    // Reads the board and changes nothing; the caller brings derived data up to date first
    // (PlancheStd::ensure).
    // drawingMode: design, the 3D pictures (2 to 8), and the plan sheets, marks and full-scale
    // drawings (9 to 19).
    // displayFlags: what the view shows; the design picture reads its component and extras, the
    // 3D pictures the fittings only.
    // fontPointSize: tenths of a point (80 draws the plan texts at 8 pt).
    static void draw(const PlancheStd& board, DeviceContext& dc, const Camera& camera, DrawingMode drawingMode,
                     MouseMode mouseMode, DisplayFlags displayFlags, const std::string& fontFace, int fontPointSize,
                     const RenderOptions& render = {});

    // True while a drawing is running anywhere in the program.
    static bool isDrawing();
};

}  // namespace marelune
