// Reading the marks numbers off the board's curves, station by station.
#include "plans/MarksTable.h"

#include "board/PlancheStd.h"
#include "plans/CurveReadings.h"
#include "plans/MarkStations.h"
#include "units/Mesure.h"

#include <cstdio>
#include <limits>

namespace marelune {

namespace {

// Readings at a station: one that lies past a line's end (the deck starts a few millimetres
// after the hull's tail, its thickness laid off square to the rocker) reads the line at that end
// instead of nothing.
double heightNear(const Polygone3d& line, double x)
{
    return heightAt(line, withinReach(line, x));
}

Point3d widestNear(const Polygone3d& line, double x)
{
    return widestAt(line, withinReach(line, x));
}

Point3d crossingNear(const Polygone3d& line, double x)
{
    return crossingAt(line, withinReach(line, x));
}

// A length that rounds to zero is printed without a sign: "-0.00" reads like a mistake.
std::string withoutNegativeZero(std::string text)
{
    // Only a sign in front of nothing but zeros is dropped: "-0.00" prints as "0.00", while
    // "-0.01" keeps its sign.
    if (text.starts_with('-') && text.find_first_of("123456789") == std::string::npos)
        text.erase(0, 1);
    return text;
}

// The hull offset by the skin into the board, and the deck offset down into it.
Polygone3d hullCore(const PlancheStd& board)
{
    // The reference point is at mid-length and as high as a float goes, above any point of the
    // hull.
    return board.getHull().samples().offsetCurve(board.getSandwich(),
                                            {board.getLongueur() / 2, 0, std::numeric_limits<float>::max()});
}

Polygone3d outlineCore(const PlancheStd& board)
{
    // The outline's reference point is at mid-length on the centre line (y = 0), at the outline's
    // highest z.
    return board.getProjectedOutline().offsetCurve(board.getSandwich(), {board.getLongueur() / 2, 0, board.getProjectedOutline().maxZ()});
}

}  // namespace

std::string MarksTable::cellText(std::size_t r, std::size_t c, SystemeMesure systeme) const
{
    const MarksColumn& column = columns[c];
    const double value = rows[r][c];
    // A negative decimals value marks the row-number column, printed with at least two digits: 7
    // gives "07", 12 gives "12".
    if (column.decimals < 0) {
        char number[16];
        std::snprintf(number, sizeof number, "%02d", int(value));
        return number;
    }
    std::string text = column.pattern;
    const std::string length = Mesure(value).format(column.decimals, StyleMesure::Normal, systeme);
    // The formatted length replaces the pattern's "%s", so every pattern must contain it. With
    // "(%s", the cell reads "(" followed by the length.
    text.replace(text.find("%s"), 2, withoutNegativeZero(length));
    return text;
}

MarksTable outlineMarks(const PlancheStd& board, SystemeMesure systeme)
{
    // There are 14 columns, matching the 14 values each row pushes, in the same order; the last
    // repeats x with two decimals.
    MarksTable table{"outline",
                     {{"  N° ", -1},
                      {"X coord.", 0},
                      {"   X-developed", 2},
                      {"    Hull    ", 2},
                      {"  + sdw  ", 2},
                      {"    Deck   ", 2},
                      {"  - sdw  ", 2},
                      {"  Outline ", 2},
                      {"  - sdw  ", 2},
                      {"   Rails (y) ", 2},
                      {" Rails(z) ", 2},
                      {"  - sdw (y) ", 2},
                      {"  - sdw (z) ", 2},
                      {"X coord.", 2}},
                     {}};
    std::vector<double> stations = markStations(board.getLongueur(), systeme);
    // Lengths along the hull are measured from its tail end, so row 1 reads 0 there; with no hull
    // samples, the table's first station stays.
    if (board.getHull().samples().count() > 0)
        stations.front() = board.getHull().samples().minX();
    const Polygone3d hullIn = hullCore(board);
    // The deck's reference point lies a million centimetres below, so its offset is taken toward
    // the underside.
    const Polygone3d deckIn = board.getDeck().offsetCurve(board.getSandwich(), {board.getLongueur() / 2, 0, -1e6});
    const Polygone3d outlineIn = outlineCore(board);
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const double x = stations[i];
        const double hull = heightNear(board.getHull().samples(), x);
        const Point3d rail = widestNear(board.getRailEdge(), x);
        const Point3d railIn = widestNear(board.getCoreRailEdge(), x);
        // The length along the hull is measured from the first station to x, not as a straight
        // line.
        const double along = board.getHull().samples().lengthBetweenX(stations.front(), x);
        // Rail heights are given above the hull at the same station; the core rail's height is
        // also less the sandwich thickness.
        table.rows.push_back({double(i + 1), x, along, hull, heightNear(hullIn, x), heightNear(board.getDeck(), x),
                              heightNear(deckIn, x), widestNear(board.getProjectedOutline(), x).y,
                              widestNear(outlineIn, x).y, rail.y, rail.z - hull, railIn.y,
                              railIn.z - hull - board.getSandwich(), x});
    }
    return table;
}

MarksTable sliceMarks(const PlancheStd& board, double station)
{
    MarksTable table{"slices", {{"N°", -1}, {"    Y", 2}, {"    Z", 2}}, {}};
    const Polygone3d section = board.interpolateSection(station, false);
    // The count is rounded down to a multiple of four, so the sheet's four groups are equal: 50
    // points list 48, and the last 2 are left out.
    const int listed = section.count() / 4 * 4;
    for (int i = 0; i < listed; ++i)
        table.rows.push_back({double(i + 1), section[i].y, section[i].z});
    return table;
}

MarksTable shapeLineMarks(const PlancheStd& board, SystemeMesure systeme)
{
    // Columns A1y/A1z and A2y/A2z print as a bracketed pair through their "(%s" and "%s)"
    // patterns.
    MarksTable table{"shapelines",
                     {{"  N° ", -1},
                      {" Abscisse    ", 2},
                      {"   S1Y  ", 2},
                      {"   S1Z  ", 2},
                      {"   S2Y  ", 2},
                      {"   S2Z  ", 2},
                      {"   A1Y  ", 2},
                      {"  (A1y  ", 2, "(%s"},
                      {"   A1z) ", 2, "%s)"},
                      {"   A2Z  ", 2},
                      {"  (A2y  ", 2, "(%s"},
                      {"   A2z) ", 2, "%s)"}},
                     {}};
    const Polygone3d hullIn = hullCore(board);
    const Polygone3d outlineIn = outlineCore(board);
    const std::vector<double> stations = markStations(board.getLongueur(), systeme);
    const HotWireCuts& cuts = board.getCuts();
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const double x = stations[i];
        // Every z reading in the row is measured up from the core hull height at this station.
        const double bottom = heightNear(hullIn, x);
        const Point3d a1 = crossingNear(cuts.a1, x);
        const Point3d a2 = crossingNear(cuts.a2, x);
        // S2Y is given as the distance inward from the core outline's half-width, not as a y from
        // the centre line.
        table.rows.push_back({double(i + 1), x, crossingNear(cuts.s1Y, x).y, crossingNear(cuts.s1Z, x).z - bottom,
                              widestNear(outlineIn, x).y - crossingNear(cuts.s2Y, x).y,
                              crossingNear(cuts.s2Z, x).z - bottom, crossingNear(cuts.a1Y, x).y, a1.y, a1.z - bottom,
                              crossingNear(cuts.a2Z, x).z - bottom, a2.y, a2.z - bottom});
    }
    return table;
}

}  // namespace marelune
