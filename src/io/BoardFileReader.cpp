// The board part, record by record, in the order the file holds it:
//   Marelune V4.1                  the version
//   Nom : "..." / Auteur : "..."    name and shaper
//   Longueur : ... Rocker : ...     dimensions (no Rocker in version 1)
//   three curve blocks, the slice count and the slices with their rail-edge point ("Carre")
//   sandwich, colour, ("Couleur fond" in version 3), reflection (from 4), surface settings
//   from version 4: the fittings, the decoration and its position
//   the guides (optional)
// Everything is read into a staging record first and given to the board only once the whole
// part has read, so a bad file never leaves a half-loaded board.
#include "io/BoardFileReader.h"

#include "board/PlancheStd.h"
#include "board/TypeBoitier.h"
#include "geometry/Boitier.h"
#include "board/BoardContents.h"
#include "io/CurveBlock.h"
#include "io/DecorationBlock.h"
#include "io/FittingBlock.h"
#include "io/GuidesBlock.h"
#include "io/LineReader.h"

#include <optional>
#include <string>
#include <vector>

namespace marelune {

namespace {

// Ranges of the surface settings the board computes with: the intermediate sections, shape lines
// and meshes it builds must fit its tables (at most 100 sections, 40 lines).
constexpr int kMinIntermediateSetting = 5, kMaxIntermediateSetting = 98;
constexpr int kMinLines = 2, kMaxLines = 38;
constexpr int kMinMeshes = 2, kMaxMeshes = 78;
constexpr double kMinPrecision = 1, kMaxPrecision = 20;
constexpr int kMaxCoef = 40;

using Contents = BoardContents;

// The version on the first line, "Marelune V4.1"; none for anything else: not a board file.
std::optional<double> readVersion(LineReader& lines)
{
    double version = 0;
    try {
        if (lines.optionalRecord([&](LineScanner& s) { s.expect("Marelune V").single(version); }))
            return version;
    } catch (const LineReader::Failure&) {
        // a first line too long to be a magic line
    }
    return std::nullopt;
}

// A name or shaper line, `Nom : "Shortboard 6'0"`: the text after the keyword without the
// blanks around it and the double quotes at its ends (quotes inside stay).
std::string readIdentity(LineReader& lines, const char* keyword)
{
    std::string text;
    lines.record([&](LineScanner& s) {
        std::string_view rest = s.expect(keyword).takeRest();
        const auto first = rest.find_first_not_of(" \t");
        rest = first == std::string_view::npos ? std::string_view() : rest.substr(first);
        rest = rest.substr(0, rest.find_last_not_of(" \t") + 1);
        while (!rest.empty() && rest.front() == '"')
            rest.remove_prefix(1);
        while (!rest.empty() && rest.back() == '"')
            rest.remove_suffix(1);
        text = rest;
    });
    return text;
}

CurveControl readCurve(LineReader& lines, const char* keyword, CurveBlock::Plane plane, bool withTypes)
{
    int n = 0;
    lines.record([&](LineScanner& s) {
        s.expect(keyword).integer(n, CurveBlock::kMinPoints, CurveBlock::kMaxPoints).expect("points");
    });
    return CurveBlock::read(lines, n, plane, withTypes);
}

void readSlices(LineReader& lines, Contents& c, bool withTypes)
{
    int count = 0;
    lines.record([&](LineScanner& s) { s.expect("Nombre de couples :").integer(count, 2, kMaxSlices); });
    for (int i = 0; i < count; ++i) {
        int number = 0;
        int n = 0;
        double station = 0;
        lines.record([&](LineScanner& s) {
            s.expect("Couples").integer(number).expect(":").integer(n, CurveBlock::kMinPoints, CurveBlock::kMaxPoints)
                .expect("points X =").single(station);
        });
        // Slices run from the tail to the nose; the surface between them is built in that order.
        if (!c.slices.empty() && station < c.slices.back().curve.points.front().x)
            lines.fail();
        Contents::Slice slice{CurveBlock::read(lines, n, CurveBlock::Plane::YZ, withTypes, station), 0};
        lines.record([&](LineScanner& s) { s.expect("Carre :").integer(slice.carre, 0, n - 1); });
        // Older files have no type row: the rail edge is the slice's one angular point.
        if (!withTypes)
            slice.curve.types[std::size_t(slice.carre)] = TangentType::Angular;
        c.slices.push_back(std::move(slice));
    }
}

void readSettings(LineReader& lines, Contents& c, double version)
{
    lines.record([&](LineScanner& s) { s.expect("Sandwich :").single(c.sandwich); });
    lines.record([&](LineScanner& s) { s.expect("Couleur :").decimalColour(c.couleur); });
    if (version == 3) {
        Colour unused = 0;  // the background lives in the scene block now
        lines.record([&](LineScanner& s) { s.expect("Couleur fond :").decimalColour(unused); });
    }
    if (version >= 4)
        lines.record([&](LineScanner& s) { s.expect("Coef réflexion :").integer(c.coefReflexion, 0, kMaxCoef); });
    lines.record([&](LineScanner& s) {
        s.expect("Nb de couples intermédiaires :").integer(c.intermediateSlices, kMinIntermediateSetting, kMaxIntermediateSetting);
    });
    lines.record([&](LineScanner& s) { s.expect("Nb de lignes :").integer(c.lineCount, kMinLines, kMaxLines); });
    lines.record([&](LineScanner& s) { s.expect("Nb de mailles :").integer(c.meshesPerSlice, kMinMeshes, kMaxMeshes); });
    lines.record([&](LineScanner& s) { s.expect("Précision :").single(c.precision); });
    if (c.precision < kMinPrecision || c.precision > kMaxPrecision)
        lines.fail();
}

std::vector<Boitier::Description> readPairs(LineReader& lines, const char* keyword)
{
    int count = 0;
    lines.record([&](LineScanner& s) { s.expect(keyword).integer(count, 0, kMaxPairs); });
    std::vector<Boitier::Description> pairs;
    for (int i = 0; i < count; ++i)
        pairs.push_back(FittingBlock::read(lines));
    return pairs;
}

void readFittings(LineReader& lines, Contents& c)
{
    int kinds = 0;
    constexpr int allKinds = fittingBit(TypeBoitier::Aileron) | fittingBit(TypeBoitier::PiedDeMat) |
                             fittingBit(TypeBoitier::FootstrapsAvant) | fittingBit(TypeBoitier::FootstrapsArriere);
    lines.record([&](LineScanner& s) { s.expect("Boitiers :").integer(kinds, 0, allKinds); });
    if (kinds & ~allKinds)
        lines.fail();
    if (kinds & fittingBit(TypeBoitier::PiedDeMat))
        c.piedDeMat = FittingBlock::read(lines);
    if (kinds & fittingBit(TypeBoitier::Aileron))
        c.aileron = FittingBlock::read(lines);
    // The pair bits are not consulted: the counts say how many pairs follow.
    c.front = readPairs(lines, "Nb de paires de footstraps avants :");
    c.rear = readPairs(lines, "Nb de paires de footstraps arrières :");
}

Contents readContents(LineReader& lines, double version)
{
    Contents c;
    const bool withTypes = version > 4;
    c.nom = readIdentity(lines, "Nom :");
    c.auteur = readIdentity(lines, "Auteur :");
    lines.record([&](LineScanner& s) {
        s.expect("Longueur :").single(c.longueur).expect("Largeur :").single(c.largeur).expect("Epaisseur :")
            .single(c.epaisseur).expect("Scoop :").single(c.scoop);
        if (version != 1)
            s.expect("Rocker :").single(c.rocker);
    });
    c.hull = readCurve(lines, "Profile dessous :", CurveBlock::Plane::XZ, withTypes);
    c.thickness = readCurve(lines, "Profile epaisseur :", CurveBlock::Plane::XZ, withTypes);
    c.outline = readCurve(lines, "Outline :", CurveBlock::Plane::XY, withTypes);
    readSlices(lines, c, withTypes);
    readSettings(lines, c, version);
    if (version >= 4) {
        readFittings(lines, c);
        DecorationBlock::read(lines, c.decoration, c.decorationPosition);
    }
    c.repereCount = GuidesBlock::read(lines, c.reperes);
    return c;
}

}  // namespace

ReadResult BoardFileReader::read(std::istream& file, BoardContents& contents)
{
    LineReader lines(file);
    const std::optional<double> version = readVersion(lines);
    if (!version)
        return ReadResult::notABoardFile();
    try {
        contents = readContents(lines, *version);
        return ReadResult::readThrough(lines.lineNumber());
    } catch (const LineReader::Failure& failure) {
        return ReadResult::badLine(failure.line);
    }
}

ReadResult BoardFileReader::read(std::istream& file, PlancheStd& board)
{
    BoardContents contents;
    const ReadResult result = read(file, contents);
    if (result.ok())
        board.takeContents(contents);
    return result;
}

}  // namespace marelune
