// Numbers as text files outside the program read them: printf's "%.Nf" in the "C" convention,
// a decimal point whatever the user's language, and a zero never written "-0".
#pragma once

#include <string>

namespace marelune {

// Appends `v` with `precision` decimals to `text`.
void appendFixed(std::string& text, double v, int precision);
// Appends `v` rounded to `precision` decimals, without trailing zeros but with one decimal at
// least: "183.0", "24.5", "12.3362"; precision >= 1.
void appendDecimal(std::string& text, double v, int precision);

}  // namespace marelune
