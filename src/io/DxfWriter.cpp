// A release 12 polyline is a POLYLINE entity followed by its VERTEX entities and a SEQEND.
#include "io/DxfWriter.h"

#include "board/PlancheStd.h"
#include "io/BoardCurves.h"
#include "io/DxfSplineFile.h"
#include "io/DxfText.h"

#include <ostream>
#include <string>
#include <vector>

namespace marelune {

namespace {

// Which of the board's lines a layer holds.
enum class Line { Outline, Rocker, Deck, Slice };

// One layer to be drawn: its name, which board line it takes, and, for a slice, the index of that
// slice.
struct DrawnLine {
    std::string layer;
    Line line;
    int slice = 0;  // for Line::Slice, 0 <= slice < slice count
};

// Layers come out in a fixed order: outline, rocker, deck, then slices. Both the polyline and the
// spline paths rely on this order. CurveSet::All selects every group; any other set selects only
// its own group.
std::vector<DrawnLine> linesOf(const PlancheStd& board, CurveSet curves)
{
    const auto wanted = [curves](CurveSet set) { return curves == CurveSet::All || curves == set; };
    std::vector<DrawnLine> lines;
    if (wanted(CurveSet::Outline))
        lines.push_back({"OUTLINE", Line::Outline});
    if (wanted(CurveSet::Profile)) {
        lines.push_back({"ROCKER", Line::Rocker});
        lines.push_back({"DECK", Line::Deck});
    }
    if (wanted(CurveSet::Slices))
        for (int i = 0; i < board.getSliceCount(); ++i)
            lines.push_back({"SLICE_" + std::to_string(i + 1), Line::Slice, i});
    return lines;
}

struct Polyline {
    std::string layer;
    std::vector<Point2d> points;  // in the drawing's unit
    bool closed = false;
};

// A curve as drawn: its points in order (`flatten` picks the drawing's two coordinates), then,
// for a half shape, the mirrored half back to the start, so that the whole outline or slice is
// one closed line.
Polyline polylineOf(std::string layer, const Polygone3d& curve, Point2d (*flatten)(const Point3d&), bool bothHalves,
                    double scale)
{
    // Only a line drawn with both halves is closed, so the rocker and the deck stay open.
    Polyline polyline{std::move(layer), {}, bothHalves};
    for (int j = 0; j < curve.count(); ++j)
        polyline.points.push_back(flatten(curve[j]) * scale);
    // The mirror half is walked backwards, with y negated, so the path returns to its start. A
    // curve of 3 samples p0 p1 p2 gives p0 p1 p2 p2' p1' p0'.
    if (bothHalves)
        for (int j = curve.count() - 1; j >= 0; --j) {
            Point3d p = curve[j];
            p.y = -p.y;
            polyline.points.push_back(flatten(p) * scale);
        }
    return polyline;
}

Polyline polylineOf(const PlancheStd& board, const DrawnLine& d, double scale)
{
    switch (d.line) {
    case Line::Outline:
        return polylineOf(d.layer, board.getProjectedOutline(), Point2d::xy, true, scale);
    case Line::Rocker:
        return polylineOf(d.layer, board.getHull().samples(), Point2d::xz, false, scale);
    case Line::Deck:
        return polylineOf(d.layer, board.getDeck(), Point2d::xz, false, scale);
    // The only case left is Line::Slice, whose index comes from linesOf and is below the slice
    // count.
    default:
        return polylineOf(d.layer, board.getSlices()[std::size_t(d.slice)].samples(), Point2d::yz, true, scale);
    }
}

DxfSplineFile::Curve splineOf(const PlancheStd& board, const DrawnLine& d, double scale)
{
    // The tolerance is in board centimetres and is applied before scaling to the drawing's unit.
    const double tolerance = DxfWriter::kSplineTolerance;
    BezierChain chain;
    switch (d.line) {
    case Line::Outline:
        chain = wholeShape(BoardCurves::outline(board, tolerance), {1, -1});
        break;
    case Line::Rocker:
        // The bottom is taken without a tolerance, unlike the outline and the deck.
        chain = BoardCurves::bottom(board);
        break;
    case Line::Deck:
        chain = BoardCurves::deck(board, tolerance);
        break;
    default:
        chain = wholeShape(BoardCurves::slice(board, d.slice), {-1, 1});
    }
    return {d.layer, scaledChain(std::move(chain), {scale, scale})};
}

void writeTables(DxfText& dxf, const std::vector<Polyline>& layers)
{
    dxf.pair(0, "SECTION").pair(2, "TABLES");
    // The single linetype declared here is the "CONTINUOUS" that every layer names in group 6.
    dxf.pair(0, "TABLE").pair(2, "LTYPE").integer(70, 1);
    dxf.pair(0, "LTYPE").pair(2, "CONTINUOUS").integer(70, 0).pair(3, "Solid line").integer(72, 65)
        .integer(73, 0).number(40, 0);
    dxf.pair(0, "ENDTAB");
    // The layer count is the number of polylines, and each polyline has its own layer.
    dxf.pair(0, "TABLE").pair(2, "LAYER").integer(70, int(layers.size()));
    for (std::size_t i = 0; i < layers.size(); ++i)  // colours 1..7 in turn, 7 being black on white
        dxf.pair(0, "LAYER").pair(2, layers[i].layer).integer(70, 0).integer(62, int(i % 7) + 1)
            .pair(6, "CONTINUOUS");
    dxf.pair(0, "ENDTAB").pair(0, "ENDSEC");
}

void writePolyline(DxfText& dxf, const Polyline& line)
{
    // Group 66 set to 1 says that VERTEX entities follow. Group 70 is 1 for a closed line and 0
    // for an open one.
    dxf.pair(0, "POLYLINE").pair(8, line.layer).integer(66, 1).integer(70, line.closed ? 1 : 0);
    // The polyline's own point is left at the origin; the vertices carry the shape.
    dxf.number(10, 0).number(20, 0).number(30, 0);
    for (const Point2d& p : line.points)
        dxf.pair(0, "VERTEX").pair(8, line.layer).number(10, p.x).number(20, p.y).number(30, 0);
    // SEQEND ends the vertex list. Without it, the next POLYLINE would be read as more vertices.
    dxf.pair(0, "SEQEND").pair(8, line.layer);
}

void writePolylines(std::ostream& file, const std::vector<Polyline>& lines, ExportUnits units)
{
    DxfText dxf;
    dxf.pair(0, "SECTION").pair(2, "HEADER");
    // A release 12 file needs no handles, owners or objects, unlike the SPLINE file.
    dxf.pair(9, "$ACADVER").pair(1, "AC1009");
    dxf.units(units);
    dxf.pair(0, "ENDSEC");
    writeTables(dxf, lines);
    dxf.pair(0, "SECTION").pair(2, "ENTITIES");
    for (const Polyline& line : lines)
        writePolyline(dxf, line);
    dxf.pair(0, "ENDSEC").pair(0, "EOF");
    file.write(dxf.str().data(), std::streamsize(dxf.str().size()));
}

}  // namespace

void DxfWriter::write(std::ostream& file, const PlancheStd& board, ExportUnits units, CurveSet curves, bool splines)
{
    // One centimetre in the chosen unit: 10 for millimetres, so a point at x = 182.88 cm is
    // written as 1828.8.
    const double scale = perCentimetre(units);
    if (splines) {
        std::vector<DxfSplineFile::Curve> drawn;
        for (const DrawnLine& line : linesOf(board, curves))
            drawn.push_back(splineOf(board, line, scale));
        DxfSplineFile::write(file, drawn, units);
        return;
    }
    std::vector<Polyline> drawn;
    for (const DrawnLine& line : linesOf(board, curves))
        drawn.push_back(polylineOf(board, line, scale));
    writePolylines(file, drawn, units);
}

}  // namespace marelune
