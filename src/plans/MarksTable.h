// The numbers of the three marks tables a shaper cuts a board by hand with: heights, half-widths
// and rail positions at the mark stations; the points of one cross-section; and the reference
// points of the shape plans measured from the foam block after hot-wire cutting. The sheets
// print these tables and the command-line tool writes them, so both show the same numbers.
#pragma once

#include "units/SystemeMesure.h"

#include <string>
#include <vector>

namespace marelune {

class PlancheStd;

struct MarksColumn {
    std::string title;     // as the sheet prints it, with its own spaces
    int decimals = 2;      // centimetre decimals of the length, or -1 for the row number ("%02d")
    std::string pattern = "%s";  // where the formatted length goes: "%s", "(%s" or "%s)"
};

struct MarksTable {
    std::string name;  // "outline", "slices" or "shapelines"
    std::vector<MarksColumn> columns;
    std::vector<std::vector<double>> rows;  // lengths in cm, row numbers as they are

    // The text of row r, column c as the sheet writes it, in `systeme`.
    std::string cellText(std::size_t r, std::size_t c, SystemeMesure systeme) const;
};

// Every table reads a board brought up to date with ensure for its sheet's mode.

// At each mark station (the first replaced by the tail end of the hull): x, the length along
// the hull, hull and deck heights with their sandwich offsets, half-widths of the outline and
// of the rail edge, rail height above the hull.
MarksTable outlineMarks(const PlancheStd& board, SystemeMesure systeme);

// The points of the cross-section at `station` (cm): number, y, z, as many as fill four
// equal groups.
MarksTable sliceMarks(const PlancheStd& board, double station);

// At each mark station: the hot-wire cut lines, measured from the block after cutting.
MarksTable shapeLineMarks(const PlancheStd& board, SystemeMesure systeme);

}  // namespace marelune
