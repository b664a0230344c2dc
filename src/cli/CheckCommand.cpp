// `marelune-cli check FILE`: proves a board survives a save: load, save to a temporary file,
// reload, and compare the two boards as the board file writes them.
#include "cli/BoardLoading.h"
#include "cli/Commands.h"
#include "io/BoardFile.h"
#include "io/BoardFileWriter.h"
#include "platform/UserError.h"

#include <filesystem>
#include <unistd.h>
#include <iostream>
#include <sstream>

namespace marelune::cli {

namespace {

std::string boardText(const PlancheStd& board)
{
    std::ostringstream text;
    BoardFileWriter::write(text, board);
    return text.str();
}

std::filesystem::path temporaryBoardPath()
{
    std::filesystem::path folder = std::filesystem::temp_directory_path();
    std::filesystem::path path;
    for (int n = 0;; ++n) {
        path = folder / ("marelune-check-" + std::to_string(::getpid()) + "-" + std::to_string(n) + ".mrl");
        if (!std::filesystem::exists(path))
            return path;
    }
}

}  // namespace

int runCheck(const Arguments& args)
{
    if (args.size() != 1) {
        std::cerr << "Usage: marelune-cli check FILE\n";
        return 1;
    }
    // The copy lives in another folder, where a relative image name finds nothing: the image is
    // not what is checked.
    const auto original = loadBoard(args[0], false, false);
    if (!original)
        return 2;
    const std::filesystem::path copy = temporaryBoardPath();
    std::optional<LoadedBoard> reloaded;
    try {
        BoardFile::save(copy.string(), *original->board, original->scene);
        reloaded = loadBoard(copy.string(), false, false);
    } catch (const UserError& error) {
        std::cerr << error.what() << "\n";
    }
    std::filesystem::remove(copy);
    if (!reloaded || boardText(*reloaded->board) != boardText(*original->board)) {
        std::cout << "the board read back differs from the board saved\n";
        return 1;
    }
    std::cout << "ok\n";
    return 0;
}

}  // namespace marelune::cli
