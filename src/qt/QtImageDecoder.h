// Decodes the decoration's image file with Qt's image readers: BMP (256-colour through its colour
// table, or true colour), PNG and JPEG, told apart by their contents. A BMP with a colour table
// of another size than 256 is refused, as the board file's decoration requires; a file of another
// format, missing, unreadable, malformed or too large is refused too, never a crash.
#pragma once

#include "render/ImageDecoder.h"

#include <QStringList>

#include <optional>
#include <string>

namespace marelune {

class PlancheStd;

class QtImageDecoder final : public ImageDecoder {
public:
    // Images with more pixels than this are refused (a hostile file may claim any size).
    static constexpr long long kMaxPixels = 64LL * 1024 * 1024;

    DecodedImage decode(const std::string& path) const override;

    // The file name patterns of the formats decoded here whose reader Qt has ("*.bmp", "*.png",
    // "*.jpg", "*.jpeg"), for the file dialog.
    static QStringList filePatterns();

    // Loads `board`'s decoration image when its file is there (a missing one was among the
    // board file's warnings). The message when the image cannot be used: the board stays usable
    // without its picture, and the caller reports it.
    static std::optional<std::string> loadDecorationOf(PlancheStd& board);
};

}  // namespace marelune
