// Feeds arbitrary bytes to the board file reader, as a file would reach it: the board part, then
// the scene block. Whatever the bytes, the reader must refuse them cleanly (a UserError or a bad
// line) or give a board that a save writes out and a later open reads back to the same bytes, and
// whose surface, meshes and shape lines can be built as an open does; anything else (a crash, a
// read out of bounds, a hang, a file the program cannot reopen) stops the fuzzer. Seed it with the
// boards of tests/data.
#include "board/PlancheStd.h"
#include "io/BoardFileReader.h"
#include "io/BoardFileWriter.h"
#include "io/SceneBlock.h"
#include "platform/UserError.h"
#include "render/Scene.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

using marelune::BoardFileReader;
using marelune::PlancheStd;
using marelune::Scene;
using marelune::SceneBlock;

// Reads a whole file; false when it is refused.
bool readFile(const std::string& bytes, PlancheStd& board, Scene& scene)
{
    std::istringstream in(bytes, std::ios::binary);
    try {
        const marelune::ReadResult boardPart = BoardFileReader::read(in, board);
        return boardPart.ok() && SceneBlock::read(in, scene, boardPart.line()).ok();
    } catch (const marelune::UserError&) {
        return false;
    }
}

std::string writeFile(const PlancheStd& board, const Scene& scene)
{
    std::ostringstream out(std::ios::binary);
    marelune::BoardFileWriter::write(out, board);
    SceneBlock::write(out, scene);
    return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    PlancheStd board;
    Scene scene;
    if (!readFile(std::string(reinterpret_cast<const char*>(data), size), board, scene))
        return 0;
    const std::string saved = writeFile(board, scene);
    PlancheStd reopened;
    Scene reopenedScene;
    if (!readFile(saved, reopened, reopenedScene) || writeFile(reopened, reopenedScene) != saved)
        std::abort();  // a board the program saves but cannot open again as it was
    board.ensure(marelune::DrawingMode::SolidFast);
    board.ensure(marelune::DrawingMode::ShapeLines1);
    return 0;
}
