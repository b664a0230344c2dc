// One fitting of a windsurf board in the file: its name, the reference corner, the three sizes
// and the pitch the shaper gave, and its colour, highlight and whether it is a mirrored pair.
// Four lines. The sizes and pitch are the shaper's; where the box sits once seated on the deck
// is worked out again after loading.
#pragma once

#include "geometry/Boitier.h"

namespace marelune {

class FileText;
class LineReader;

class FittingBlock {
public:
    // Names are single words ("Pied_de_mat", "Footstrap_arriere"); a longer one is refused.
    static constexpr std::size_t kMaxNameLength = 63;

    // Reads the four lines of one fitting. Failures: the bad line.
    static Boitier::Description read(LineReader& lines);
    // Writes the four lines. `defaultName` stands in when the fitting's own name is not one word.
    static void write(FileText& out, const Boitier::Description& fitting, const char* defaultName);
};

}  // namespace marelune
