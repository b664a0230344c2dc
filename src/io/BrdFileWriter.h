// Writes a board in the plain-text .brd format, so that the program that defined the format and
// our own importer both read it back: the scalar lines that describe the board ("p01 : 183.0"),
// then the outline, the bottom and the deck, one knot a line, then the cross-sections, each at
// its station, between a placeholder section at each end (the readers skip the first and the
// last). Numbers are plain decimals with a point, lines end in "\n".
#pragma once

#include "io/BrdBoard.h"

#include <iosfwd>
#include <string>

namespace marelune {

// What the scalar lines say of the board; lengths in cm.
struct BrdScalars {
    std::string name;
    std::string designer;
    double length = 0;        // along the board, tail to nose
    double bottomLength = 0;  // along the bottom curve
    double thickness = 0;
    double width = 0;         // the full width
};

class BrdFileWriter {
public:
    // `board.sections` are the real ones, by station; the placeholders at 0 and at `scalars.length`
    // are added.
    static void write(std::ostream& file, const BrdBoard& board, const BrdScalars& scalars);
};

}  // namespace marelune
