// Turns a .brd board into our board's contents. Their outline is seen from above (projected);
// ours is developed along the bottom, so every x of it is mapped to the length along the bottom,
// and a segment is split where the bottom bends until the mapped curve stays within 0.01 cm of
// the developed one. The thickness profile is the deck minus the bottom, refitted as a smooth
// chain of 7 to 11 knots. The cross-sections become slices, with a slice at each end copied
// from the nearest one. The dimensions are taken from the curves, so loading rescales nothing.
#pragma once

#include "board/BoardContents.h"
#include "io/BrdBoard.h"

namespace marelune {

class BrdMapping {
public:
    // Thrown when the file has no usable outline, bottom, deck or cross-section.
    struct Unusable {};

    // The contents of a board made from `brd`, named `name`. Throws Unusable.
    static BoardContents map(const BrdBoard& brd, const std::string& name);

    // The control point at a section's rail edge: the first knot whose chord to the next one rises
    // more than it runs outward (on the section scaled to unit half width and height), where the
    // section turns up into the rail; the widest knot when none comes before it.
    static int railEdge(const BrdCurve& section);
};

}  // namespace marelune
