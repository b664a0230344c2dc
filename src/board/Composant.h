// The four things a shaper edits in the design view: the outline, the hull (bottom rocker),
// the thickness profile and the slices. One bit each, so that a view's display flags, a guide
// line's element and a change mask name components with the same bits.
#pragma once

namespace marelune {

enum Composant : int {
    Outline = 2,
    Hull = 4,
    Thickness = 8,
    Slices = 16,
};

// All four components together; a change of all of them refits the whole board.
constexpr int kAllComponents = Outline | Hull | Thickness | Slices;  // 0x1e

}  // namespace marelune
