// Decoding the decoration image with Qt's readers.
#include "qt/QtImageDecoder.h"

#include "board/PlancheStd.h"
#include "platform/UserError.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <filesystem>
#include <iterator>

namespace marelune {

namespace {

// The colour count a bitmap's information header declares: its count of colours used when not
// zero, else 2, 16 or 256 by bits per pixel (1, 4, 8), and 0 for true colour. -1 when the
// header cannot be read.
int bitmapColourCount(QFile& file)
{
    if (!file.seek(0))
        return -1;
    const QByteArray header = file.read(54);
    if (header.size() < 54)
        return -1;
    const auto u16 = [&](int at) { return int(quint8(header[at])) | int(quint8(header[at + 1])) << 8; };
    const auto u32 = [&](int at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };
    const bool core = u32(14) == 12;  // the old 12-byte header: no count of colours used
    const quint32 used = core ? 0 : u32(46);
    if (used != 0)
        return used > 0x10000 ? -1 : int(used);
    switch (u16(core ? 24 : 28)) {
    case 1:
        return 2;
    case 4:
        return 16;
    case 8:
        return 256;
    default:
        return 0;
    }
}

// The formats a decoration may be in, by the contents of the file, with the file name patterns
// they go by: pictures made of pixels. Other installed readers are left out: a vector image (SVG)
// is drawn on reading, and drawing its text needs a GUI application, without which Qt aborts the
// whole program (the command-line program has none); every reader left out is also one less
// decoder a hostile file can reach.
struct PictureFormat {
    const char* name;
    const char* patterns;
};
constexpr PictureFormat kPictureFormats[] = {{"bmp", "*.bmp *.dib"}, {"png", "*.png"}, {"jpeg", "*.jpg *.jpeg"}};

bool isPictureFormat(const QByteArray& format)
{
    return std::any_of(std::begin(kPictureFormats), std::end(kPictureFormats),
                       [&](const PictureFormat& f) { return format == f.name; });
}

}  // namespace

DecodedImage QtImageDecoder::decode(const std::string& path) const
{
    using Status = DecodedImage::Status;
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return {Status::Missing, {}};

    QImageReader reader(&file);
    reader.setAutoTransform(false);
    const QByteArray format = reader.format().toLower();
    if (!isPictureFormat(format))
        return {Status::Unsupported, {}};
    const bool bitmap = format == "bmp";
    const QSize size = reader.size();
    if (!size.isValid() || static_cast<long long>(size.width()) * size.height() > kMaxPixels)
        return {Status::Unsupported, {}};
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return {Status::Unsupported, {}};

    int colourCount = 0;
    if (bitmap) {
        // A bitmap with a colour table must have 256 colours; true colour has none.
        colourCount = bitmapColourCount(file);
        if (colourCount != 0 && colourCount != 256)
            return {Status::Unsupported, {}};
    }

    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width();
    const int h = argb.height();
    std::vector<std::uint32_t> pixels(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = line[x];
            pixels[std::size_t(y) * std::size_t(w) + std::size_t(x)] =
                qAlpha(c) < 128 ? CDib::kSeeThrough : rgb(qRed(c), qGreen(c), qBlue(c));
        }
    }
    return {Status::Decoded, CDib(w, h, colourCount, std::move(pixels))};
}

QStringList QtImageDecoder::filePatterns()
{
    const QList<QByteArray> installed = QImageReader::supportedImageFormats();
    QStringList patterns;
    for (const PictureFormat& format : kPictureFormats)
        if (installed.contains(format.name))
            patterns << QString::fromLatin1(format.patterns).split(QLatin1Char(' '));
    return patterns;
}

std::optional<std::string> QtImageDecoder::loadDecorationOf(PlancheStd& board)
{
    if (!std::filesystem::is_regular_file(board.decorationPath()))
        return std::nullopt;
    try {
        board.loadDecoration(QtImageDecoder());
    } catch (const UserError& error) {
        return std::string(error.what());
    }
    return std::nullopt;
}

}  // namespace marelune
