// The guide lines the shaper left in the design view, at the end of the board part of the file:
// a count, then three lines per guide (style, the components it shows in, position in cm).
// The block is optional when reading; a guide that does not read stops the block without
// failing the board, and the guides after it stay at the origin, where they are never drawn.
#pragma once

#include "board/Repere.h"

#include <array>

namespace marelune {

class FileText;
class LineReader;

class GuidesBlock {
public:
    static constexpr int kMaxGuides = 20;

    // Reads the block when one follows and returns the declared count (0 when there is none, the
    // line put back). A count outside 0..kMaxGuides fails its line: the board holds no more.
    static int read(LineReader& lines, std::array<Repere, kMaxGuides>& guides);
    // Writes the first `count` guides (at most kMaxGuides).
    static void write(FileText& out, const std::array<Repere, kMaxGuides>& guides, int count);
};

}  // namespace marelune
