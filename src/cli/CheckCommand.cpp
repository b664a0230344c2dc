// `marelune-cli check FILE`: proves a board survives a save: load, save to a temporary file,
// reload, and compare the two boards as the board file writes them; when they differ, say where
// (block, field, largest difference).
#include "cli/BoardLoading.h"
#include "cli/Commands.h"
#include "io/BoardFile.h"
#include "io/BoardFileComparison.h"
#include "io/BoardFileWriter.h"
#include "platform/UserError.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <unistd.h>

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

void printDifference(const BoardFileComparison::Difference& d)
{
    std::cout << "  " << d.block << ", " << d.field << ": ";
    if (std::isnan(d.largest)) {
        std::cout << "text differs\n";
        return;
    }
    char cm[32];
    std::snprintf(cm, sizeof cm, "%.6g", d.largest);
    std::cout << "largest difference " << cm << " cm\n";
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
    const auto original = loadBoard(args[0], false, Warnings::Shown, false);
    if (!original)
        return 2;
    const std::filesystem::path copy = temporaryBoardPath();
    std::optional<LoadedBoard> reloaded;
    try {
        BoardFile::save(copy.string(), *original->board, original->scene);
        // The original's warnings were shown; a decoration named relative to the board's folder
        // is not found next to the temporary copy, and saying so would only mislead.
        reloaded = loadBoard(copy.string(), false, Warnings::Ignored, false);
    } catch (const UserError& error) {
        std::cerr << error.what() << "\n";
    }
    std::filesystem::remove(copy);
    if (!reloaded) {
        std::cout << "the board saved does not read back\n";
        return 1;
    }
    const auto differences = BoardFileComparison::compare(boardText(*original->board), boardText(*reloaded->board));
    if (!differences.empty()) {
        std::cout << "the board read back differs from the board saved\n";
        for (const auto& d : differences)
            printDifference(d);
        return 1;
    }
    std::cout << "ok\n";
    return 0;
}

}  // namespace marelune::cli
