// The board's surface as a VRML 1.0 model, for viewers outside the program: one material in
// the board's colour and one indexed face set holding both halves of the skin, in the board's
// own centimetres (x from tail to nose, y across, z up). Only the surface goes out; fittings,
// decoration, guides and the scene stay behind. The program never reads such a file back.
#pragma once

#include <iosfwd>

namespace marelune {

class PlancheStd;

class VrmlWriter {
public:
    // Writes the model of the board's mesh strips as they stand (normal or fine); `board` must
    // have them built. Lines end in CR LF and the text ends with "}" and no line break; numbers
    // are written with a decimal point whatever the user's language.
    static void write(std::ostream& file, const PlancheStd& board);
};

}  // namespace marelune
