// Our board as a .brd board, for the shops that cut blanks from that format: the outline projected
// onto the board's length (ours is developed along the bottom), the bottom as it is, the deck
// built from the thickness laid on the bottom, and the slices between the ends as the
// cross-sections, each measured from the bottom at the stringer. The fittings, the decoration,
// the guides and the look of the board have no place in the format and stay out.
#pragma once

#include <iosfwd>

namespace marelune {

class PlancheStd;

class BrdExport {
public:
    // Greatest distance (cm) between a carried curve (outline, deck) and the board's true curve,
    // as close as the importer develops an outline.
    static constexpr double kTolerance = 0.01;

    // What the board holds that a .brd file has no place for.
    struct LeftOut {
        bool fittings = false;
        bool decoration = false;
        bool any() const { return fittings || decoration; }
    };
    static LeftOut leftOut(const PlancheStd& board);

    // Writes `board` as a .brd file; the caller brings its base curves up to date first.
    static void write(std::ostream& file, const PlancheStd& board);
};

}  // namespace marelune
