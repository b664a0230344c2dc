// Numbers as text files outside the program read them: printf's "%.Nf" in the "C" convention,
// a decimal point whatever the user's language, and a zero never written "-0".
#pragma once

#include <string>

namespace marelune {

// Appends `v` with `precision` decimals to `text`.
void appendFixed(std::string& text, double v, int precision);

}  // namespace marelune
