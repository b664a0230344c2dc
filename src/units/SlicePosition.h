// The station of a new slice, as the shaper types it in the "Add new slice" dialog: a length from
// the tail that must fall strictly inside the board, since the tail and nose slices bound it and
// a new slice can only go between them.
#pragma once

#include <string_view>

#include "units/SystemeMesure.h"

namespace marelune {

// Throws UserError "The value must be between 0 and <length>" (both written with 1 decimal in
// `systeme`) unless 0 < positionCm < boardLengthCm. Lengths in cm.
void checkSlicePosition(double positionCm, double boardLengthCm, SystemeMesure systeme = systemeCourant());

// The dialog's confirm step: parses `text` in `systeme` and checks it as above. Returns the
// station in cm from the tail; throws UserError with the parser's or the range message.
double readSlicePosition(std::string_view text, double boardLengthCm, SystemeMesure systeme = systemeCourant());

}  // namespace marelune
