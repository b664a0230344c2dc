// The picture a shaper lays on the deck (a logo, an airbrush design): which image file, how big
// it is on the board and which colour of it is see-through. The image itself is loaded and mapped
// by the renderer; the board keeps what the board file stores.
#pragma once

#include <string>

namespace marelune {

struct Decoration {
    std::string fileName;           // empty: no decoration; relative names are next to the board file
    double width = 0;               // cm on the board
    double height = 0;              // cm on the board
    long transparentColour = -1;    // 0x00BBGGRR, or -1 when nothing is transparent
};

// Where a decoration lies on the board: its real size and the position of its rear right
// corner, as the decoration's fields give them.
struct DecorationPlacement {
    double length = 0;  // cm along the board
    double width = 0;   // cm across it
    double x = 0;       // cm from the tail
    double y = 0;       // cm; -width / 2 centres the image on the axis
};

// The image file of a decoration named `fileName` in the board file at `boardPath`: a relative
// name lies in the board file's folder (and in the current folder for a board not saved yet).
// Empty for no decoration.
std::string decorationFilePath(const std::string& boardPath, const std::string& fileName);

}  // namespace marelune
