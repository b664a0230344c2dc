// Feeds arbitrary bytes to the decoration image loading, as opening a board with a decoration
// does: the bytes become the image file, Qt's readers decode it (QtImageDecoder), the board
// accepts or refuses the pixels, and the surface's colours are looked up in the accepted image.
// Whatever the bytes, the load must end in an image the board can use (true colour or 256
// colours, within the pixel limit, every colour lookup inside it) or in the "not supported"
// message; anything else (a crash, a read out of bounds, an uncaught exception, another message)
// stops the fuzzer. Seed it with tests/data/images and the bitmaps of tests/data.
#include "board/PlancheStd.h"
#include "platform/StringTable.h"
#include "qt/QtImageDecoder.h"

#include <QImageReader>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

using marelune::PlancheStd;

constexpr double kLength = 100;  // cm along the board
constexpr double kWidth = 50;    // cm across it

// The image file the bytes are written to, one per fuzzing process so that parallel jobs do not
// share it, removed when the fuzzer exits. It has no suffix: the contents alone choose the
// reader, as for an image renamed by hand.
struct ImageFile {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("marelune-fuzz-image-" + std::to_string(getpid()))).string();
    ~ImageFile() { std::filesystem::remove(path); }
};

const std::string& imagePath()
{
    static const ImageFile file;
    return file.path;
}

// Looks up colours across the whole decoration, its edges included, as the smoothed surface with
// the decoration does pixel by pixel.
void lookUpColours(const PlancheStd& board)
{
    constexpr int kSteps = 16;
    for (int i = 0; i <= kSteps; ++i) {
        for (int j = 0; j <= kSteps; ++j) {
            const long colour = board.decorationColourAt(kLength * i / kSteps, kWidth * j / kSteps);
            if (colour < -2 || colour > 0xFFFFFF)
                std::abort();  // neither a colour nor "see-through"
        }
    }
}

}  // namespace

// The readers' libraries allocate what a file's fields claim before finding out that the data is
// not there: a few hundred bytes of PNG may ask for a text chunk of a gigabyte. Qt's image limit
// below does not govern those buffers, and under AddressSanitizer each such request costs seconds
// and nears libFuzzer's memory limit, where it would be reported as an out-of-memory finding of
// Qt's. Refusing requests above 256 MB instead makes the library meet the null pointer it must
// handle when a computer has no memory to spare; our own buffers (four bytes a pixel of an image
// within Qt's limit set below) stay far under it.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1:max_allocation_size_mb=256";
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Qt's readers refuse on their own an image whose pixels would take more than this. The
    // program keeps Qt's default (128 MB); the fuzzer lowers it so that a few bytes claiming a
    // picture of millions of pixels, which Qt would allocate and fill, neither slows every run to
    // seconds nor nears libFuzzer's memory limit (-rss_limit_mb, 2 GB by default). Our own pixel
    // limit is still reached: it is checked on the size the header claims, before Qt allocates.
    QImageReader::setAllocationLimit(16);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace marelune;
    {
        std::ofstream file(imagePath(), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), std::streamsize(size));
        if (!file)
            std::abort();  // the fuzzer's own file, not the input, is at fault
    }
    static PlancheStd board;
    board.setDecorationFile(imagePath());
    board.setDecorationSize(kLength, kWidth);
    const std::optional<std::string> refusal = QtImageDecoder::loadDecorationOf(board);
    if (refusal) {
        const std::string unsupported = formatString(Str::DecorationUnsupported, {board.decorationPath()});
        if (board.decorationLoaded() || *refusal != unsupported)
            std::abort();  // refused with a wrong message, or refused yet kept
        return 0;
    }
    if (!board.decorationLoaded())
        std::abort();  // neither loaded nor refused
    const CDib& image = board.getDecorationImage();
    if ((image.colourCount() != 0 && image.colourCount() != 256) ||
        static_cast<long long>(image.width()) * image.height() > QtImageDecoder::kMaxPixels)
        std::abort();  // an image the board must not accept
    lookUpColours(board);
    return 0;
}
