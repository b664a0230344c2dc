// The text of a DXF file: a list of (group code, value) pairs, one per line, CR LF line ends,
// numbers in the "C" convention whatever the user's language.
#pragma once

#include "io/ExportUnits.h"

#include <string>
#include <string_view>

namespace marelune {

class DxfText {
public:
    DxfText& pair(int code, std::string_view value);
    DxfText& number(int code, double value);  // four decimals
    DxfText& integer(int code, int value) { return pair(code, std::to_string(value)); }
    // The header variables that tell a CAD program the drawing's unit ($INSUNITS, $MEASUREMENT).
    DxfText& units(ExportUnits units);
    const std::string& str() const { return text_; }

private:
    std::string text_;
};

}  // namespace marelune
