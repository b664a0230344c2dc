// Reading and checking the station typed for a new slice.
#include "units/SlicePosition.h"

#include "platform/StringTable.h"
#include "platform/UserError.h"
#include "units/Mesure.h"

namespace marelune {

// Both bounds are strict: a position of exactly 0 or exactly the board length fails, as does a
// not-a-number position, since it fails both comparisons.
void checkSlicePosition(double positionCm, double boardLengthCm, SystemeMesure systeme)
{
    if (positionCm > 0 && positionCm < boardLengthCm)
        return;
    // The bounds are written with one decimal in the shaper's system: in feet and inches a 150 cm
    // board shows as 4'11.1".
    throw UserError(formatString(Str::ValueOutOfRange, {Mesure(0).format(1, StyleMesure::Normal, systeme),
                                                        Mesure(boardLengthCm).format(1, StyleMesure::Normal, systeme)}));
}

double readSlicePosition(std::string_view text, double boardLengthCm, SystemeMesure systeme)
{
    // A text that does not parse throws before the range check.
    const double position = Mesure::parse(text, systeme).cm();
    checkSlicePosition(position, boardLengthCm, systeme);
    return position;
}

}  // namespace marelune
