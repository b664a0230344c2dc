// Loading a board the way the desktop program opens one, for the command-line commands:
// read the file with its scene (a .brd board with the default scene), then build the surface and
// measurements.
#pragma once

#include "board/PlancheStd.h"
#include "render/Scene.h"

#include <memory>
#include <optional>
#include <string>

namespace marelune::cli {

// Whether the warnings met while loading (a missing decoration image) are printed.
enum class Warnings { Shown, Ignored };

struct LoadedBoard {
    std::unique_ptr<PlancheStd> board;
    Scene scene;
};

// The board at `path`, recomputed; warnings (a missing decoration image) go to standard error and
// the board loads all the same. Throws UserError with the program's message for a file that
// does not load.
LoadedBoard readBoard(const std::string& path, bool feetAndInches, Warnings warnings = Warnings::Shown);

// The board at `path`, recomputed. A file that does not load prints the program's own message on
// standard error and gives nothing; warnings (a missing decoration image) go to standard error
// and the board loads all the same.
// `withDecoration`: also read the decoration image (a missing or unusable one is a warning).
std::optional<LoadedBoard> loadBoard(const std::string& path, bool feetAndInches,
                                     Warnings warnings = Warnings::Shown, bool withDecoration = true);

}  // namespace marelune::cli
