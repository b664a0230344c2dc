// What the design view tells the board when the shaper clicks or drags (the display flags that
// make fittings, the decoration and the guide lines pickable) and what the board answers: what
// was picked or moved, and which cursor shape the position under the mouse calls for.
#pragma once

namespace marelune {

// Display flags of the views besides the Composant bits: what a view shows, and in the design view
// what the mouse can pick.
constexpr int kShowFittings = 0x40;
constexpr int kShowDecoration = 0x80;
constexpr int kShowGuides = 0x200;

// Results of selectAt and dragSelection.
enum EditResult : int {
    NothingPicked = 0,
    PointPicked = 1,    // a control point or one of its handles was selected
    PointDragged = 30,  // a control point or handle was moved
    FittingPicked = 64,
    DecorationPicked = 128,
    GuidePicked = 512,  // a guide line was selected or moved
};

// Cursor shapes hitTest asks for (resource numbers of the design view), -1 for the plain cursor.
enum HitCode : int {
    NothingUnderCursor = -1,
    HitHorizontalGuide = 198,
    HitVerticalGuide = 199,  // also the mast foot and the fin box
    HitPoint = 200,          // a cross guide, a footstrap pair, the render surface, a point or handle
};

}  // namespace marelune
