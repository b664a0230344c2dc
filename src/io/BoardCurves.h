// The board's true curves as the shop files hold them, in cm: chains of cubic pieces in a drawing
// plane, straight from the control points where the board keeps a curve as it is seen (the
// rocker, the slices), and carried through the hull where it keeps one developed (the outline,
// laid along the bottom from the tail) or laid on the hull (the thickness, which becomes the
// deck). A carried chain follows the true curve within the tolerance asked for.
#pragma once

#include "geometry/BezierChain.h"

namespace marelune {

class PlancheStd;

class BoardCurves {
public:
    // The curves of `board` as fitted; the caller brings its base curves up to date first.

    // The bottom seen from the side: x from the tail, y the height.
    static BezierChain bottom(const PlancheStd& board);
    // The deck seen from the side: the thickness laid off square to the bottom at its developed
    // length from the tail, as the board builds its deck line.
    static BezierChain deck(const PlancheStd& board, double tolerance);
    // The half outline seen from above, from the tail centre to the nose centre: x projected onto
    // the board's length, y the half width (>= 0).
    static BezierChain outline(const PlancheStd& board, double tolerance);
    // Slice i (0 <= i < slice count) seen from the tail, as fitted to the outline and thickness:
    // x across from the stringer (>= 0), y the height, its lowest point at 0.
    static BezierChain slice(const PlancheStd& board, int i);
};

}  // namespace marelune
