// Opening a .brd board file as a new board of ours: read, mapped, and handed to the board, which
// then has no file of its own (saving asks for a name) and counts as modified.
#pragma once

#include <string>

namespace marelune {

class PlancheStd;

class BrdFile {
public:
    // Whether `path` names a .brd file (the extension in any case).
    static bool isBrdName(const std::string& path);

    // Fills `board` from the .brd file at `path`; the board is named after the file. Throws
    // UserError: 1540 when the file cannot be opened, 1568 with the line when a line is not
    // valid, and its own messages for an encrypted file and a file with no usable board. The
    // board is unchanged when it throws.
    static void load(const std::string& path, PlancheStd& board);
};

}  // namespace marelune
