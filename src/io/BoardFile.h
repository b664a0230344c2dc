// Opening and saving a board file as a whole, the way the document does it: the board part,
// then the scene block, one file. Opening checks everything and reports a bad file with the
// line to look at; saving never destroys the previous file when it fails.
#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace marelune {

class PlancheStd;
struct Scene;

class BoardFile {
public:
    // Reads the board file at `path` into a freshly made board and the document's scene, and
    // remembers the path in the board. Returns the warnings met on the way, each text beginning
    // with "W" (a decoration image that cannot be found); the board loads all the same.
    // Throws UserError: 1540 when the file cannot be opened, 1538 when it is no board file,
    // 1568 with the path and the line when a line is not valid.
    static std::vector<std::string> load(const std::string& path, PlancheStd& board, Scene& scene);

    // Writes the board and the scene to `path`, replacing the file only once all was written;
    // then the board remembers the path and is no longer modified. Throws UserError 1540 when the
    // file cannot be written; the board and the previous file are then unchanged.
    static void save(const std::string& path, PlancheStd& board, const Scene& scene);

    // The file at `path` opened for reading as bytes. Throws UserError 1540 when it cannot be
    // opened (missing, a folder, not readable).
    static std::ifstream open(const std::string& path);

    // The bytes `save` writes, with no change to the board (a recovery copy is written so).
    static std::string text(const PlancheStd& board, const Scene& scene);

    // The image file of a decoration named `fileName` in the board file at `boardPath`: a
    // relative name lies in the board file's folder (and in the current folder for a board not
    // saved yet). Empty for no decoration.
    static std::string decorationPath(const std::string& boardPath, const std::string& fileName);
};

}  // namespace marelune
