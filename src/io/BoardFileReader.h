// Reads the board part of a board file, in any of its versions (1, 3, 4 and 4.1 are the ones
// shapers have; any version number is taken by what it implies), into a board: identity,
// dimensions, the four kinds of curves, the surface settings, colour, fittings, decoration and
// guide lines. What the program derives from them (surface, volume, measurements) is left to be
// rebuilt: the board comes back with nothing computed.
//
// Everything read is checked before it is used: counts against what the board can hold, indices
// against what they index, numbers against being finite and of a board's size. A bad line fails
// the read with its number and leaves the board as it was.
#pragma once

#include "io/ReadResult.h"

#include <istream>

namespace marelune {

struct BoardContents;
class PlancheStd;

class BoardFileReader {
public:
    // Reads the board part from the start of `file`, leaving the stream at the line after it
    // (the scene block, if any). A file whose first line is not "Marelune V" is not a board file.
    static ReadResult read(std::istream& file, BoardContents& contents);
    // The same, the board taking what was read (takeContents); a bad line leaves it as it was.
    static ReadResult read(std::istream& file, PlancheStd& board);
};

}  // namespace marelune
