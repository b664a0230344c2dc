// The program's user-facing texts by number. Messages are looked up here rather than written
// where they are used, so that every place that shows a given message shows the same text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace marelune {

namespace Str {
// Numbers of the texts; the name says what the text is for.
enum : int {
    FileIncompatible = 1538,    // "File not compatible with Marelune Version 3"
    FileMissing = 1540,         // "File %s missing or protected"
    FileLineInvalid = 1568,     // "File %s : line %d not valid"
};
}  // namespace Str

// The text of string `id`; an empty text for a number that holds none.
std::string_view loadString(int id);

// The text of string `id` with its printf-style places (%s, %d, %5.1f ...) filled in order.
// Each argument is given already as text; a place's width and precision apply to that text
// only where they make sense for text (width pads on the left).
std::string formatString(int id, const std::vector<std::string>& args);

}  // namespace marelune
