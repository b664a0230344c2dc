// The station (cm from the tail) of the slice the shape plans, the slice marks and the full-scale
// slice show. The document keeps the one the shaper chose, so that it stays as the shaper moves
// from sheet to sheet; drawings are handed it in their options.
#pragma once

namespace marelune {

// The chosen station, or mid-length on a board of `length` cm while none is chosen (negative).
inline double shapeStationOn(double chosen, double length)
{
    return chosen < 0 ? length / 2 : chosen;
}

}  // namespace marelune
