// Loading a board the way the desktop program opens one, for the command-line commands:
// read the file with its scene, then build the surface and measurements.
#pragma once

#include "board/PlancheStd.h"
#include "render/Scene.h"

#include <memory>
#include <optional>
#include <string>

namespace marelune::cli {

struct LoadedBoard {
    std::unique_ptr<PlancheStd> board;
    Scene scene;
};

// The board at `path`, recomputed. A file that does not load prints the program's own message on
// standard error and gives nothing; warnings (a missing decoration image) go to standard error
// and the board loads all the same.
// `withDecoration`: also read the decoration image (a missing or unusable one is a warning).
std::optional<LoadedBoard> loadBoard(const std::string& path, bool feetAndInches, bool withDecoration = true);

}  // namespace marelune::cli
