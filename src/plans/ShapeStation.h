// The station (cm from the tail) of the slice the shape plans, the slice marks and the full-scale
// slice show. One for the whole program, shared by every plans view, so that the shaper keeps the
// station chosen on one sheet when moving to the next.
#pragma once

namespace marelune {

// Negative until a station has been chosen.
double shapeStation();
void setShapeStation(double cm);
// The station to start from for a board of `length` cm: the chosen one, or mid-length.
double shapeStationFor(double length);

}  // namespace marelune
