// The volume distribution sheet: how the board's volume is spread along its length, as a curve
// over the stations of the intermediate sections, with the widest point marked. The length axis
// counts from the tail in the shaper's unit, the other in litres per 10 cm of board (per foot in
// feet and inches).
#pragma once

#include "platform/DeviceContext.h"

#include <string>

namespace marelune {

class PlancheStd;

// Draws the curve and its axes inside `inner`, the rectangle the sheet frame left.
void drawVolumeCurve(DeviceContext& dc, const PlancheStd& board, const LogicalRect& inner, const std::string& title);

}  // namespace marelune
