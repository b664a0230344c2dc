// The board part in version 4.1, each record with the printf layout the format has always had,
// so that older programs and shapers' text editors see the columns they expect.
#include "io/BoardFileWriter.h"

#include "board/PlancheStd.h"
#include "board/TypeBoitier.h"
#include "geometry/Boitier.h"
#include "io/CurveBlock.h"
#include "io/DecorationBlock.h"
#include "io/FileText.h"
#include "io/FittingBlock.h"
#include "io/GuidesBlock.h"

#include <algorithm>
#include <string>

namespace marelune {

namespace {

constexpr CurveBlock::RowFormat kCm{6, 2};
constexpr CurveBlock::RowFormat kFraction{7, 4};  // x of the thickness profile, 0..1
constexpr CurveBlock::RowFormat kThickness{7, 2};

void writeCurve(FileText& out, const char* keyword, const CourbeBezier& curve, CurveBlock::Plane plane,
                CurveBlock::RowFormat first = kCm, CurveBlock::RowFormat second = kCm)
{
    out.newLine().text(keyword).text(" : ").integer(curve.pointCount()).text(" points");
    CurveBlock::write(out, curve, plane, first, second);
}

void writeSlices(FileText& out, const PlancheStd& board)
{
    const int count = std::clamp(board.getSliceCount(), 0, Planche::kMaxSlices);
    out.newLine().text("Nombre de couples : ").integer(count);
    for (int i = 0; i < count; ++i) {
        const CourbeBezier& slice = board.slices[std::size_t(i)];
        const double station = slice.pointCount() > 0 ? slice.points[0].x : 0.0;
        out.newLine().text("Couples ").integer(i + 1).text(" : ").integer(slice.pointCount()).text(" points X = ")
            .fixed(station, 6, 2);
        CurveBlock::write(out, slice, CurveBlock::Plane::YZ, kCm, kCm);
        out.newLine().text("Carre : ").integer(board.carre[std::size_t(i)]);
    }
}

// The pairs in use: the count says how many, and a slot left empty ends them, so that the count
// written always matches the blocks that follow it.
template <typename Pairs>
int pairsInUse(const Pairs& pairs, int count)
{
    int n = 0;
    while (n < std::min(count, int(pairs.size())) && pairs[std::size_t(n)])
        ++n;
    return n;
}

void writeFittings(FileText& out, const PlancheStd& board)
{
    const int front = pairsInUse(board.footstrapsAvant, board.frontPairCount);
    const int rear = pairsInUse(board.footstrapsArriere, board.rearPairCount);
    const int kinds = (board.aileron ? Aileron : 0) | (board.piedDeMat ? PiedDeMat : 0) |
                      (front > 0 ? FootstrapsAvant : 0) | (rear > 0 ? FootstrapsArriere : 0);
    out.newLine().text("Boitiers : ").integer(kinds);
    if (board.piedDeMat)
        FittingBlock::write(out, *board.piedDeMat, "Pied_de_mat");
    if (board.aileron)
        FittingBlock::write(out, *board.aileron, "Aileron");
    out.newLine().text("Nb de paires de footstraps avants: ").integer(front);
    for (int i = 0; i < front; ++i)
        FittingBlock::write(out, *board.footstrapsAvant[std::size_t(i)], "Footstrap_avant");
    out.newLine().text("Nb de paires de footstraps arrières: ").integer(rear);
    for (int i = 0; i < rear; ++i)
        FittingBlock::write(out, *board.footstrapsArriere[std::size_t(i)], "Footstrap_arriere");
}

}  // namespace

void BoardFileWriter::write(std::ostream& file, const PlancheStd& board)
{
    FileText out;
    out.text("Marelune V4.1");
    out.newLine().text("Nom : \"").field(board.getNom()).text("\"");
    out.newLine().text("Auteur : \"").field(board.getAuteur()).text("\"");
    out.newLine().text("Longueur : ").fixed(board.getLongueur(), 6, 2).text("  Largeur : ").fixed(board.getLargeur(), 6, 2)
        .text(" Epaisseur : ").fixed(board.getEpaisseur(), 6, 2).text(" Scoop : ").fixed(board.scoop, 6, 2)
        .text(" Rocker : ").fixed(board.rocker, 6, 2);
    writeCurve(out, "Profile dessous", board.hull, CurveBlock::Plane::XZ);
    writeCurve(out, "Profile epaisseur", board.thickness, CurveBlock::Plane::XZ, kFraction, kThickness);
    writeCurve(out, "Outline", board.outline, CurveBlock::Plane::XY);
    writeSlices(out, board);
    out.newLine().text("Sandwich : ").fixed(board.sandwich, 0, 6);
    out.newLine().text("Couleur : ").integer(board.getCouleur());
    out.newLine().text("Coef réflexion : ").integer(board.getCoefReflexion());
    out.newLine().text("Nb de couples intermédiaires : ").integer(board.getIntermediateSlices());
    out.newLine().text("Nb de lignes : ").integer(board.getLineCount());
    out.newLine().text("Nb de mailles : ").integer(board.getMeshesPerSlice());
    out.newLine().text("Précision : ").fixed(board.getPrecision(), 6, 2);
    writeFittings(out, board);
    DecorationBlock::write(out, board.decoration, board.decorationPosition);
    GuidesBlock::write(out, board);
    const std::string bytes = out.bytes();
    file.write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace marelune
