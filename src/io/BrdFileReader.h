// Reads the plain-text .brd board format into its curves. The file is line oriented: scalar
// lines ("p07 : value") of which none is needed, curve blocks ("p32 : (" ... ")") with one knot
// a line, the cross-sections block with a sub-block per section, and guide-point blocks, which
// are skipped wherever they stand: between blocks, or inside a curve or a section after its
// last knot. Scalars and blocks this reader does not know are passed over; every knot of the curves
// it needs is checked (six finite numbers of a board's size, a smooth/corner flag), and so are
// the counts, which are bounded so that no file can make it allocate without end.
#pragma once

#include "io/BrdBoard.h"

#include <istream>

namespace marelune {

class BrdFileReader {
public:
    // Why a .brd file cannot be read, and at which line (1 = the first line).
    struct Failure {
        enum class Kind { BadLine, Encrypted } kind = Kind::BadLine;
        int line = 0;
    };

    // Most knots a curve or a section may have, most sections a file may hold.
    static constexpr int kMaxKnots = 1000;
    static constexpr int kMaxSections = 1000;

    // The curves of the file read from `in`. Throws Failure.
    static BrdBoard read(std::istream& in);
};

}  // namespace marelune
