// What every plan sheet shares: the white page with its inset border, the board's name and the
// sheet's title along the top, the program's name at the bottom, and the data block (name,
// shaper, length, width, volume) in the lower-right corner of the general plan.
#pragma once

#include "platform/DeviceContext.h"
#include "platform/StringTable.h"

#include <string>

namespace marelune {

class PlancheStd;

// Draws the frame on `page` (logical units, its top-left corner at (0, 0)) and returns the
// rectangle the sheet is drawn inside.
LogicalRect drawSheetFrame(DeviceContext& dc, const PlancheStd& board, const LogicalRect& page,
                           const std::string& title);

// The four lines of the board's data in a box in the lower-right corner of `inner`.
void drawPlanDataBlock(DeviceContext& dc, const PlancheStd& board, const LogicalRect& inner);
// The box drawPlanDataBlock draws in.
LogicalRect dataBlockBox(const DeviceContext& dc, const PlancheStd& board, const LogicalRect& inner);

// The outline of `box` in the current pen, leaving what is inside it as it is.
void drawFrame(DeviceContext& dc, const LogicalRect& box);

// "Length : %s Width  : %s " with the board's length and width (1 decimal, width in inches alone).
std::string lengthWidthLine(const PlancheStd& board);
// String `line` ("Volume : %5.1f l" unless said otherwise) with the board's volume in litres.
std::string volumeLine(const PlancheStd& board, int line = Str::VolumeLine);

}  // namespace marelune
