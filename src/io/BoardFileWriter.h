// Writes a board as the board part of a board file, always in the latest version (4.1, with
// the tangent types of every control point): what the shaper drew and set, never what the
// program derives from it. The document appends its scene block after it.
#pragma once

#include <ostream>

namespace marelune {

struct BoardContents;
class PlancheStd;

class BoardFileWriter {
public:
    // Writes the board part to `file` (Windows-1252 bytes, CR LF line ends, no final line
    // break). The board is not changed: whether the save succeeded is known only once the file
    // is complete, and the caller clears `modified` then.
    static void write(std::ostream& file, const BoardContents& board);
    // The board's contents as it stands, written as above.
    static void write(std::ostream& file, const PlancheStd& board);
};

}  // namespace marelune
