// What the board answers when the shaper clicks or drags in the design view (what the mouse can
// pick there is the view's DisplayFlags): what was picked or moved, and which cursor shape the
// position under the mouse calls for.
#pragma once

namespace marelune {

// Results of selectAt and dragSelection.
enum class EditResult {
    NothingPicked = 0,
    PointPicked = 1,    // a control point or one of its handles was selected
    PointDragged = 30,  // a control point or handle was moved
    FittingPicked = 64,
    DecorationPicked = 128,
    GuidePicked = 512,  // a guide line was selected or moved
};

// Cursor shapes hitTest asks for (resource numbers of the design view), -1 for the plain cursor.
enum class HitCode {
    NothingUnderCursor = -1,
    HitHorizontalGuide = 198,
    HitVerticalGuide = 199,  // also the mast foot and the fin box
    HitPoint = 200,          // a cross guide, a footstrap pair, the render surface, a point or handle
};

}  // namespace marelune
