// Reading the marks numbers off the board's curves, station by station.
#include "plans/MarksTable.h"

#include "board/PlancheStd.h"
#include "plans/MarkStations.h"
#include "units/Mesure.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>

namespace marelune {

namespace {


// The height of a side-view line at x; 0 where it does not reach.
double zAt(const Polygone3d& line, double x)
{
    std::array<double, 16> z{};
    return line.zAtX(x, z) > 0 ? z[0] : 0;
}

// The largest y of a line at x (the half-width of a mirrored half), with the z there; zeros where
// the line does not reach.
Point3d widestAt(const Polygone3d& line, double x)
{
    std::array<double, 16> y{};
    std::array<double, 16> z{};
    const int n = line.yzAtX(x, y, z);
    if (n <= 0)
        return {x, 0, 0};
    const auto widest = std::max_element(y.begin(), y.begin() + n) - y.begin();
    return {x, y[std::size_t(widest)], z[std::size_t(widest)]};
}

// The first crossing of a cut line at x.
Point3d pointAt(const Polygone3d& line, double x)
{
    std::array<double, 16> y{};
    std::array<double, 16> z{};
    return line.yzAtX(x, y, z) > 0 ? Point3d{x, y[0], z[0]} : Point3d{x, 0, 0};
}

// The hull offset by the skin into the board, and the deck offset down into it.
Polygone3d hullCore(const PlancheStd& board)
{
    return board.hull.offsetCurve(board.sandwich, {board.longueur / 2, 0, std::numeric_limits<float>::max()});
}

Polygone3d outlineCore(const PlancheStd& board)
{
    return board.projectedOutline.offsetCurve(board.sandwich, {board.longueur / 2, 0, board.projectedOutline.maxZ()});
}

}  // namespace

std::string MarksTable::cellText(std::size_t r, std::size_t c, SystemeMesure systeme) const
{
    const MarksColumn& column = columns[c];
    const double value = rows[r][c];
    if (column.decimals < 0) {
        char number[16];
        std::snprintf(number, sizeof number, "%02d", int(value));
        return number;
    }
    std::string text = column.pattern;
    text.replace(text.find("%s"), 2, Mesure(value).format(column.decimals, StyleMesure::Normal, systeme));
    return text;
}

MarksTable outlineMarks(const PlancheStd& board, SystemeMesure systeme)
{
    MarksTable table{"outline",
                     {{"  N°", -1},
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
    std::vector<double> stations = markStations(board.longueur, systeme);
    if (board.hull.count > 0)
        stations.front() = board.hull.minX();
    const Polygone3d hullIn = hullCore(board);
    const Polygone3d deckIn = board.deck.offsetCurve(board.sandwich, {board.longueur / 2, 0, -1e6});
    const Polygone3d outlineIn = outlineCore(board);
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const double x = stations[i];
        const double hull = zAt(board.hull, x);
        const Point3d rail = widestAt(board.railEdge, x);
        const Point3d railIn = widestAt(board.coreRailEdge, x);
        table.rows.push_back({double(i + 1), x, board.hull.lengthBetweenX(stations.front(), x), hull, zAt(hullIn, x),
                              zAt(board.deck, x), zAt(deckIn, x), widestAt(board.projectedOutline, x).y,
                              widestAt(outlineIn, x).y, rail.y, rail.z - hull, railIn.y,
                              railIn.z - hull - board.sandwich, x});
    }
    return table;
}

MarksTable sliceMarks(const PlancheStd& board, double station)
{
    MarksTable table{"slices", {{"N°", -1}, {"    Y", 2}, {"    Z", 2}}, {}};
    const Polygone3d section = board.interpolateSection(station, false);
    const int listed = section.count / 4 * 4;
    for (int i = 0; i < listed; ++i)
        table.rows.push_back({double(i + 1), section[i].y, section[i].z});
    return table;
}

MarksTable shapeLineMarks(const PlancheStd& board, SystemeMesure systeme)
{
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
    const std::vector<double> stations = markStations(board.longueur, systeme);
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const double x = stations[i];
        const double bottom = zAt(hullIn, x);
        const Point3d a1 = pointAt(board.a1, x);
        const Point3d a2 = pointAt(board.a2, x);
        table.rows.push_back({double(i + 1), x, pointAt(board.s1Y, x).y, pointAt(board.s1Z, x).z - bottom,
                              widestAt(outlineIn, x).y - pointAt(board.s2Y, x).y, pointAt(board.s2Z, x).z - bottom,
                              pointAt(board.a1Y, x).y, a1.y, a1.z - bottom, pointAt(board.a2Z, x).z - bottom, a2.y,
                              a2.z - bottom});
    }
    return table;
}

}  // namespace marelune
