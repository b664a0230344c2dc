// A .brd file opened whole, its failures told in the program's own messages.
#include "io/BrdFile.h"

#include "board/PlancheStd.h"
#include "io/BoardFile.h"
#include "io/BrdFileReader.h"
#include "io/BrdMapping.h"
#include "platform/StringTable.h"
#include "platform/UserError.h"

#include <algorithm>
#include <filesystem>

namespace marelune {

namespace fs = std::filesystem;

bool BrdFile::isBrdName(const std::string& path)
{
    // extension() keeps the dot and is empty when there is none: "Fish.BRD" gives ".BRD", lowered
    // to ".brd".
    std::string extension = fs::path(path).extension().string();
    // Each char goes through unsigned char because std::tolower is undefined for negative values,
    // which bytes above 127 can be.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return extension == ".brd";
}

void BrdFile::load(const std::string& path, PlancheStd& board)
{
    // Opened outside the try, so a failure to open leaves this function untouched by the catches
    // below.
    std::ifstream file = BoardFile::open(path);
    try {
        // The board is named after the file's stem ("Quad Fish.brd" gives "Quad Fish").
        // importContents runs only once reading and mapping both succeeded.
        const BoardContents contents = BrdMapping::map(BrdFileReader::read(file), fs::path(path).stem().string());
        board.importContents(contents);
    } catch (const BrdFileReader::Failure& failure) {
        if (failure.kind == BrdFileReader::Failure::Kind::Encrypted)
            throw UserError(formatString(Str::BrdEncrypted, {path}));
        throw UserError(formatString(Str::FileLineInvalid, {path, std::to_string(failure.line)}));
    } catch (const BrdMapping::Unusable&) {
        throw UserError(formatString(Str::BrdUnusable, {path}));
    }
}

}  // namespace marelune
