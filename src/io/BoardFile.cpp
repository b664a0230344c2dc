// A board file opened and saved whole. The decoration's image is looked for next to the board
// file by building its path, never by changing the program's current folder, which other open
// documents and the file dialogs rely on.
#include "io/BoardFile.h"

#include "board/PlancheStd.h"
#include "io/AtomicFile.h"
#include "io/BoardFileReader.h"
#include "io/BoardFileWriter.h"
#include "io/SceneBlock.h"
#include "platform/StringTable.h"
#include "platform/UserError.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace marelune {

namespace fs = std::filesystem;

namespace {

// Throws message 1568 with the path and the 1-based line that failed to read.
[[noreturn]] void badLine(const std::string& path, int line)
{
    throw UserError(formatString(Str::FileLineInvalid, {path, std::to_string(line)}));
}

}  // namespace

std::ifstream BoardFile::open(const std::string& path)
{
    // The error_code overload keeps a path that cannot be examined from throwing; a folder is
    // never opened, so it ends in the same 1540 error as a missing file.
    std::error_code error;
    std::ifstream file;
    if (!fs::is_directory(path, error))
        file.open(path, std::ios::binary);
    if (!file.is_open())
        throw UserError(formatString(Str::FileMissing, {path}));
    return file;
}

std::vector<std::string> BoardFile::load(const std::string& path, PlancheStd& board, Scene& scene)
{
    std::ifstream file = open(path);
    // The board part is read first; its reader gives the contents to the board only when the whole
    // part has read.
    const ReadResult boardPart = BoardFileReader::read(file, board);
    if (boardPart.status() == ReadResult::Status::NotABoardFile)
        throw UserError(formatString(Str::FileIncompatible, {path}));
    if (!boardPart.ok())
        badLine(path, boardPart.line());
    board.setFilePath(path);
    // The scene block starts after the board part's last line, whose number is passed on so that a
    // bad scene line is reported by its line in the whole file.
    const ReadResult scenePart = SceneBlock::read(file, scene, boardPart.line());
    if (!scenePart.ok())
        badLine(path, scenePart.line());

    std::vector<std::string> warnings;
    // An empty path means no decoration, so it gives no warning; the error_code overload turns an
    // unreadable path into a warning rather than an exception.
    const std::string image = decorationPath(path, board.getDecoration().fileName);
    std::error_code error;
    if (!image.empty() && !fs::is_regular_file(image, error))
        warnings.push_back("W" + formatString(Str::DecorationNotFound, {image}));
    return warnings;
}

void BoardFile::save(const std::string& path, PlancheStd& board, const Scene& scene)
{
    // The whole text is built in memory before the file is touched, and savedAs runs only after
    // replace returns, so a failed write leaves both the board and the old file as they were.
    AtomicFile::replace(path, text(board, scene));
    board.savedAs(path);
}

std::string BoardFile::text(const PlancheStd& board, const Scene& scene)
{
    std::ostringstream bytes(std::ios::binary);
    BoardFileWriter::write(bytes, board);
    SceneBlock::write(bytes, scene);
    return std::move(bytes).str();
}

std::string BoardFile::decorationPath(const std::string& boardPath, const std::string& fileName)
{
    return decorationFilePath(boardPath, fileName);
}

}  // namespace marelune
