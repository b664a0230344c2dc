// The design view's picture of the component being edited (drawing mode 1):
// - the outline, seen from above and developed as if the board were flat, with its control
//   points and its curvature line, which a shaper keeps smooth;
// - the hull, seen from the side, on its base line, under the deck line; while the hull is
//   being rocked, the box around it is the foam blank the board needs;
// - the thickness profile, with the board's side profile standing above it for reference;
// - the slices, seen from the nose: the widest section for reference, every slice in grey, the
//   current one in black, and a small top view along the top of the view showing where the
//   current slice lies, where a click chooses another slice.
// Everything is in logical units of 0.1 mm with y up, through the view's camera. The curves are
// drawn from their control data, as finely as the screen shows them, and so are their curvature
// lines, which would zigzag if read from the board's coarser samples.
#pragma once

#include "board/DisplayFlags.h"
#include "plans/DrawnLines.h"
#include "render/Camera.h"
#include "render/MouseMode.h"

#include <optional>

namespace marelune {

class DeviceContext;
class PlancheStd;
struct Point2d;

class DesignDrawing {
public:
    // In the hull, MouseMode::Rotate is rocking; a component is drawn when it is the only one shown (any other
    // combination draws nothing), with the fittings and the decoration frame when shown.
    DesignDrawing(const PlancheStd& board, DeviceContext& dc, const Camera& camera, MouseMode mouseMode,
                  DisplayFlags displayFlags);
    void draw();

    // Widens [min, max] (projected board coordinates) by the curvature line drawn for the
    // component, which stands far from the board where a curve bends sharply, so that the view's
    // scroll range covers everything drawn.
    static void widenByCurvatureLine(const PlancheStd& board, const Camera& camera, DisplayFlags displayFlags,
                                     Point2d& min, Point2d& max);

    // The camera of the small top view drawn over the slices: looking down on the whole board,
    // fitted into the top quarter of `view`'s window.
    static Camera miniatureCamera(const PlancheStd& board, const Camera& view);
    // The inner slice (1 .. sliceCount - 2) whose line in that small top view is nearest a click
    // at `logical` (logical units), within a few millimetres of it; none elsewhere.
    static std::optional<int> sliceInMiniature(const PlancheStd& board, const Camera& view, const Point2d& logical);

private:
    void drawOutline();
    void drawHull();
    void drawThickness();
    void drawSlices();
    void drawMiniatureTopView();
    void drawFittingsWhenShown();

    const PlancheStd& board_;
    DeviceContext& dc_;
    const Camera& camera_;
    MouseMode mouseMode_;
    DisplayFlags flags_;
    DrawnLines lines_;  // the curves as fine as the screen shows them
};

}  // namespace marelune
