// Reads a board file (or a .brd board) for a command, reporting a failure with the program's
// own message.
#include "cli/BoardLoading.h"

#include "io/BoardFile.h"
#include "io/BoardSession.h"
#include "io/BrdFile.h"
#include "qt/QtImageDecoder.h"
#include "platform/UserError.h"

#include <iostream>

namespace marelune::cli {

LoadedBoard readBoard(const std::string& path, bool feetAndInches, Warnings warnings)
{
    LoadedBoard loaded{std::make_unique<PlancheStd>(feetAndInches), Scene()};
    if (BrdFile::isBrdName(path)) {
        BrdFile::load(path, *loaded.board);
    } else {
        for (const std::string& warning : BoardFile::load(path, *loaded.board, loaded.scene)) {
            if (warnings == Warnings::Shown)
                std::cerr << warning.substr(1) << "\n";  // a warning's text follows its "W" mark
        }
    }
    // As the desktop program opens it: the numbers are those of the board its file gives back.
    BoardSession(*loaded.board, loaded.scene).opened();
    return loaded;
}

std::optional<LoadedBoard> loadBoard(const std::string& path, bool feetAndInches, Warnings warnings,
                                     bool withDecoration)
{
    std::optional<LoadedBoard> loaded;
    try {
        loaded = readBoard(path, feetAndInches, warnings);
    } catch (const UserError& error) {
        std::cerr << error.what() << "\n";
        return std::nullopt;
    }
    if (withDecoration)
        if (const auto error = QtImageDecoder::loadDecorationOf(*loaded->board))
            std::cerr << *error << "\n";
    return loaded;
}

}  // namespace marelune::cli
