// Board files are Windows-1252 text, as the shapers' older files were written; names and file
// names inside the program are UTF-8. These two conversions stand between them. Every byte of a
// file maps to one character, so nothing read is ever lost: the five bytes the code page leaves
// undefined come back as the control characters of the same number and are written back as
// those bytes.
#pragma once

#include <string>
#include <string_view>

namespace marelune {

// Windows-1252 bytes to UTF-8 text.
std::string cp1252ToUtf8(std::string_view bytes);

// UTF-8 text to Windows-1252 bytes. A character the code page cannot hold, or a byte that is not
// valid UTF-8, becomes "?".
std::string utf8ToCp1252(std::string_view text);

}  // namespace marelune
