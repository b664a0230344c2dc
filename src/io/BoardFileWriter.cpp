// The board part in version 4.1, each record with the printf layout the format has always had,
// so that older programs and shapers' text editors see the columns they expect.
#include "io/BoardFileWriter.h"

#include "board/BoardContents.h"
#include "board/PlancheStd.h"
#include "board/TypeBoitier.h"
#include "geometry/Boitier.h"
#include "io/CurveBlock.h"
#include "io/DecorationBlock.h"
#include "io/FileText.h"
#include "io/FittingBlock.h"
#include "io/GuidesBlock.h"

#include <string>

namespace marelune {

namespace {

// Columns for curves measured in centimetres; {6, 2} is the same pair the header and slice
// stations pass to fixed(…, 6, 2).
constexpr CurveBlock::RowFormat kCm{6, 2};
constexpr CurveBlock::RowFormat kFraction{7, 4};  // x of the thickness profile, 0..1
constexpr CurveBlock::RowFormat kThickness{7, 2};

// The header line gives the point count, so a reader knows how many rows follow before reading
// them. Both columns default to centimetres; only the thickness profile passes other formats.
void writeCurve(FileText& out, const char* keyword, const CurveControl& curve, CurveBlock::Plane plane,
                CurveBlock::RowFormat first = kCm, CurveBlock::RowFormat second = kCm)
{
    out.newLine().text(keyword).text(" : ").integer(int(curve.points.size())).text(" points");
    CurveBlock::write(out, curve, plane, first, second);
}

void writeSlices(FileText& out, const std::vector<BoardContents::Slice>& slices)
{
    // The slice count goes first, then each slice as a header, its rows and its Carre line, in
    // vector order.
    out.newLine().text("Nombre de couples : ").integer(int(slices.size()));
    for (std::size_t i = 0; i < slices.size(); ++i) {
        const CurveControl& slice = slices[i].curve;
        // The station shown on the header is the x of the slice's first point; an empty slice has
        // no point to take it from and shows 0.
        const double station = slice.points.empty() ? 0.0 : slice.points.front().x;
        // Slices are numbered from 1 in the file: index 0 is written as "Couples 1".
        out.newLine().text("Couples ").integer(int(i) + 1).text(" : ").integer(int(slice.points.size()))
            .text(" points X = ").fixed(station, 6, 2);
        CurveBlock::write(out, slice, CurveBlock::Plane::YZ, kCm, kCm);
        out.newLine().text("Carre : ").integer(slices[i].carre);
    }
}

void writeFittings(FileText& out, const BoardContents& board)
{
    // One bit per kind of fitting present; footstraps count as present once there is at least one
    // pair. Example: an aileron and two front pairs give fittingBit(Aileron) |
    // fittingBit(FootstrapsAvant).
    const int kinds = (board.aileron ? fittingBit(TypeBoitier::Aileron) : 0) |
                      (board.piedDeMat ? fittingBit(TypeBoitier::PiedDeMat) : 0) |
                      (board.front.empty() ? 0 : fittingBit(TypeBoitier::FootstrapsAvant)) |
                      (board.rear.empty() ? 0 : fittingBit(TypeBoitier::FootstrapsArriere));
    out.newLine().text("Boitiers : ").integer(kinds);
    // The mast foot is written before the fin, whatever the bits say, and each only when the board
    // has it.
    if (board.piedDeMat)
        FittingBlock::write(out, *board.piedDeMat, "Pied_de_mat");
    if (board.aileron)
        FittingBlock::write(out, *board.aileron, "Aileron");
    // The pair counts are written even when zero, so both count lines are always there; each count
    // is followed by exactly that many footstrap records.
    out.newLine().text("Nb de paires de footstraps avants: ").integer(int(board.front.size()));
    for (const Boitier::Description& pair : board.front)
        FittingBlock::write(out, pair, "Footstrap_avant");
    out.newLine().text("Nb de paires de footstraps arrières: ").integer(int(board.rear.size()));
    for (const Boitier::Description& pair : board.rear)
        FittingBlock::write(out, pair, "Footstrap_arriere");
}

}  // namespace

void BoardFileWriter::write(std::ostream& file, const PlancheStd& board)
{
    write(file, board.contents());
}

void BoardFileWriter::write(std::ostream& file, const BoardContents& board)
{
    // The whole text is built in memory and handed to the stream in one write at the end, so
    // nothing reaches the stream if building it throws.
    FileText out;
    // The first line carries the version; a reader takes a file whose first line does not begin
    // "Marelune V" as no board file.
    out.text("Marelune V4.1");
    out.newLine().text("Nom : \"").field(board.nom).text("\"");
    out.newLine().text("Auteur : \"").field(board.auteur).text("\"");
    out.newLine().text("Longueur : ").fixed(board.longueur, 6, 2).text("  Largeur : ").fixed(board.largeur, 6, 2)
        .text(" Epaisseur : ").fixed(board.epaisseur, 6, 2).text(" Scoop : ").fixed(board.scoop, 6, 2)
        .text(" Rocker : ").fixed(board.rocker, 6, 2);
    // The order of the records below is the order the file has, and each is written
    // unconditionally.
    writeCurve(out, "Profile dessous", board.hull, CurveBlock::Plane::XZ);
    writeCurve(out, "Profile epaisseur", board.thickness, CurveBlock::Plane::XZ, kFraction, kThickness);
    writeCurve(out, "Outline", board.outline, CurveBlock::Plane::XY);
    writeSlices(out, board.slices);
    out.newLine().text("Sandwich : ").fixed(board.sandwich, 0, 6);
    out.newLine().text("Couleur : ").integer(board.couleur);
    out.newLine().text("Coef réflexion : ").integer(board.coefReflexion);
    out.newLine().text("Nb de couples intermédiaires : ").integer(board.intermediateSlices);
    out.newLine().text("Nb de lignes : ").integer(board.lineCount);
    out.newLine().text("Nb de mailles : ").integer(board.meshesPerSlice);
    out.newLine().text("Précision : ").fixed(board.precision, 6, 2);
    writeFittings(out, board);
    DecorationBlock::write(out, board.decoration, board.decorationPosition);
    GuidesBlock::write(out, board.reperes, board.repereCount);
    const std::string bytes = out.bytes();
    file.write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace marelune
