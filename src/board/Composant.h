// The four things a shaper edits in the design view: the outline, the hull (bottom rocker),
// the thickness profile and the slices. One bit each, so that a view's component mode, a guide
// line's element, the pick flags and the change notification share the same mask.
#pragma once

namespace marelune {

enum Composant : int {
    Outline = 2,
    Hull = 4,
    Thickness = 8,
    Slices = 16,
};

// All four components together; a change with this mask refits the whole board.
constexpr int kAllComponents = Outline | Hull | Thickness | Slices;  // 0x1e

// Extra bit of a change notification: the fittings were moved or resized and must be seated again.
constexpr int kFittingsChanged = 0x40;

}  // namespace marelune
