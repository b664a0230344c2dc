// The picture laid on the deck, as the file keeps it (from version 4 on): the image file's
// name, its size on the board and its see-through colour, then where it sits. Both records are
// optional when reading: a block that does not match leaves the board without a decoration, a
// position that does not match leaves it at the origin, and neither stops the board loading.
#pragma once

#include "board/Decoration.h"
#include "geometry/Point3d.h"

namespace marelune {

class FileText;
class LineReader;

class DecorationBlock {
public:
    // The name that says "no decoration".
    static constexpr const char* kNone = "aucune";

    // Reads the decoration and its position; lines that do not match are left for what follows.
    static void read(LineReader& lines, Decoration& decoration, Point3d& position);
    static void write(FileText& out, const Decoration& decoration, const Point3d& position);
};

}  // namespace marelune
