// The rows of `marelune-cli info FILE... --csv`: one per board file, its name and every
// measurement of the board summary in centimetres (the volume in litres), so that a shaper can
// compare a whole folder of boards in a spreadsheet. A file that does not load gives a row with
// the program's message in the last column.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace marelune::cli {

class BoardsCsv {
public:
    // Writes the header and one row per file; returns how many files did not load.
    static int write(std::ostream& out, const std::vector<std::string>& files, bool feetAndInches);

    // A field as CSV holds it: quoted, with its quotes doubled, when it holds a comma, a quote or
    // a line break.
    static std::string field(const std::string& text);
};

}  // namespace marelune::cli
