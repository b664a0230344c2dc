// Feeds arbitrary bytes to the .brd reader and its mapping onto our board, as File > Open would.
// Whatever the bytes, the import must refuse them cleanly (a bad line, an encrypted file, no
// usable board) or give a board whose surface, meshes and shape lines can be built, and which a
// save writes out in a form the board file reader takes back; anything else (a crash, a read out
// of bounds, a hang) stops the fuzzer. Seed it with tests/data/brd.
#include "board/PlancheStd.h"
#include "io/BoardFileReader.h"
#include "io/BoardFileWriter.h"
#include "io/BrdFileReader.h"
#include "io/BrdMapping.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace marelune;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size), std::ios::binary);
    PlancheStd board;
    try {
        board.takeContents(BrdMapping::map(BrdFileReader::read(in), "fuzz"));
    } catch (const BrdFileReader::Failure&) {
        return 0;
    } catch (const BrdMapping::Unusable&) {
        return 0;
    }
    std::ostringstream saved(std::ios::binary);
    BoardFileWriter::write(saved, board);
    std::istringstream reopen(saved.str(), std::ios::binary);
    PlancheStd reopened;
    if (!BoardFileReader::read(reopen, reopened).ok())
        std::abort();  // an imported board the program saves but cannot open again
    board.ensure(marelune::DrawingMode::SolidFast);
    board.ensure(marelune::DrawingMode::ShapeLines1);
    return 0;
}
