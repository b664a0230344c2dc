// The board's operations on the decoration image and the rendered surface: loading the image,
// its colour at a point of the board, placing it, and finding the surface under the mouse.
#include "board/AssignIfDifferent.h"
#include "board/EtatCalcul.h"
#include "board/PlancheStd.h"
#include "geometry/Segment3d.h"
#include "geometry/Tolerances.h"
#include "platform/Progress.h"
#include "platform/StringTable.h"
#include "platform/UserError.h"
#include "render/Camera.h"
#include "render/ImageDecoder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

namespace marelune {

namespace {

// Whether q, a point of the cell's plane, lies inside the cell: on the inner side of each edge.
bool insideCell(const Maille& cell, const Point3d& q)
{
    for (int k = 0; k < 4; ++k) {
        const Point3d& a = cell[k];
        const Point3d& b = cell[(k + 1) % 4];
        if (dot(cross(b - a, q - a), cell.normal()) < -kRoundingSlack)
            return false;
    }
    return true;
}

}  // namespace

int PlancheStd::pickSurface(const Segment3d& ray) const
{
    if (!computed.has(EtatCalcul::RenderSurfaceBuilt))
        return -1;
    const double reach = norm(ray.second - ray.first);
    for (const Maille& cell : mesh_.cells) {
        if (norm(cell.normal()) == 0 || dot(cell.normal(), ray.direction) == 0)
            continue;
        const Point3d q = cell.intersectLine(ray);
        const double t = dot(q - ray.first, ray.direction);
        if (t >= 0 && t <= reach && insideCell(cell, q))
            return cell.index;
    }
    return -1;
}

bool PlancheStd::isOnSurface(const Camera& view, const Point2d& cursor) const
{
    constexpr double kReach = 100;  // cm above the picked point
    const Point3d p = view.pickOnPlane(cursor);
    return pickSurface(Segment3d(p, p + Point3d{0, 0, kReach})) >= 0;
}

void PlancheStd::setDecorationFile(const std::string& name)
{
    modified |= assignIfDifferent(decoration.fileName, name);
}

void PlancheStd::setDecorationPosition(const Point3d& p)
{
    modified |= assignIfDifferent(decorationPosition, p);
    mesh_.computeTextureCoordinates({p.x, p.y});
}

void PlancheStd::setDecorationSize(double length, double width)
{
    const bool newLength = assignIfDifferent(decoration.width, length);
    const bool newWidth = assignIfDifferent(decoration.height, width);
    modified |= newLength || newWidth;
}

void PlancheStd::setDecorationTransparentColour(long colour)
{
    modified |= assignIfDifferent(decoration.transparentColour, colour);
}

Point3d PlancheStd::decorationCentre() const
{
    return {decorationPosition.x + decoration.width / 2, -(decorationPosition.y + decoration.height / 2),
            decorationPosition.z};
}

void PlancheStd::moveDecorationCentre(const Point3d& centre, bool apply)
{
    if (apply)
        setDecorationPosition({centre.x - decoration.width / 2, -centre.y - decoration.height / 2, centre.z});
}

std::string PlancheStd::decorationPath() const
{
    return decorationFilePath(filePath, decoration.fileName);
}

std::string PlancheStd::keepDecorationFoundFrom(const std::string& newBoardPath)
{
    namespace fs = std::filesystem;
    const std::string previous = decoration.fileName;
    if (previous.empty() || fs::path(previous).is_absolute())
        return previous;
    const fs::path image = fs::absolute(decorationPath()).lexically_normal();
    const fs::path folder = fs::absolute(newBoardPath).parent_path().lexically_normal();
    const fs::path relative = image.lexically_relative(folder);
    const std::string name = relative.empty() ? image.string() : relative.string();
    decoration.fileName = name;  // the same image, found from the new folder: no change to save
    return previous;
}

void PlancheStd::loadDecoration(const ImageDecoder& decoder)
{
    decorationImage.release();
    if (decoration.fileName.find_first_not_of(' ') == std::string::npos)
        return;
    decorationImage = readDecorationImage(decoder, decorationPath());
}

CDib PlancheStd::readDecorationImage(const ImageDecoder& decoder, const std::string& path)
{
    DecodedImage decoded = decoder.decode(path);
    switch (decoded.status) {
    case DecodedImage::Status::Missing:
        throw UserError(formatString(Str::DecorationNotFound, {path}));
    case DecodedImage::Status::Unsupported:
        throw UserError(formatString(Str::DecorationUnsupported, {path}));
    case DecodedImage::Status::Decoded:
        break;
    }
    // No pixels at all (a conversion that ran out of memory) cannot be used either.
    if (decoded.image.empty() || (decoded.image.colourCount() != 256 && decoded.image.colourCount() != 0))
        throw UserError(formatString(Str::DecorationUnsupported, {path}));
    return std::move(decoded.image);
}

DecorationPlacement PlancheStd::decorationOnDeck(int pixelWidth, int pixelHeight) const
{
    constexpr double kMargin = 0.8;  // of the largest size the outline holds
    constexpr int kStations = 32;    // where a size is checked against the outline
    constexpr int kHalvings = 40;    // of the search, far below a tenth of a millimetre
    if (pixelWidth <= 0 || pixelHeight <= 0)
        return {};
    // Pixels are square: the image's width runs along the board.
    const double aspect = double(pixelWidth) / pixelHeight;
    const Polygone3d& edge = outline.samples();
    const double centre = maxWidthX;
    const auto halfWidthAt = [&](double x) {
        std::array<double, 1> y{};
        return edge.yAtX(x, y) > 0 ? std::fabs(y[0]) : 0.0;
    };
    // A rectangle centred on the axis fits when the outline is wide enough all along it; one that
    // fits still fits smaller, so the largest is found by halving.
    const auto fits = [&](double width) {
        const double length = aspect * width;
        for (int i = 0; i <= kStations; ++i)
            if (halfWidthAt(centre - length / 2 + length * i / kStations) < width / 2)
                return false;
        return true;
    };
    double fitting = 0;
    double tooWide = 2 * std::max(std::fabs(edge.minY()), std::fabs(edge.maxY())) + 1;
    for (int i = 0; i < kHalvings; ++i) {
        const double width = (fitting + tooWide) / 2;
        (fits(width) ? fitting : tooWide) = width;
    }
    const double width = kMargin * fitting;
    const double length = aspect * width;
    return {length, width, centre - length / 2, -width / 2};
}

long PlancheStd::decorationColourAt(double u, double v) const
{
    const double length = decoration.width;  // along the board
    const double width = decoration.height;  // across it
    if (decorationImage.empty() || !(length > 0) || !(width > 0) || u < 0 || u > length || v < 0 || v > width)
        return -1;
    const int w = decorationImage.width();
    const int h = decorationImage.height();
    // At u = length or v = 0 exactly the formula lands one past the last column or row: that
    // edge belongs to the last one.
    const int px = std::min(int(u * w / length), w - 1);
    const int py = std::min(int((width - v) * h / width), h - 1);
    const std::uint32_t colour = decorationImage.pixel(px, py);
    if (colour == CDib::kSeeThrough || long(colour) == decoration.transparentColour)
        return -2;
    return long(colour);
}

}  // namespace marelune
