// The kinds of fitting a windsurf board carries. The values are bits: a board file stores the
// sum of the kinds present (`fittingBit`).
#pragma once

namespace marelune {

enum class TypeBoitier : int {
    Aileron = 2,            // fin box, in the bottom
    PiedDeMat = 4,          // mast foot, on the deck
    FootstrapsAvant = 8,    // front footstrap pairs
    FootstrapsArriere = 16, // rear footstrap pairs
};

// The bit of `kind` in the sum a board file stores.
constexpr int fittingBit(TypeBoitier kind)
{
    return int(kind);
}

}  // namespace marelune
