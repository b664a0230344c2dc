// Laying the marks tables out on their sheets.
#include "plans/MarksSheets.h"

#include "board/PlancheStd.h"
#include "plans/FittingMarks.h"
#include "plans/MarksTable.h"
#include "plans/ShapePlanDrawing.h"
#include "platform/StringTable.h"
#include "render/Camera.h"
#include "units/Mesure.h"

#include <array>
#include <cstdio>

namespace marelune {

namespace {

// The slice marks' four column groups: character positions of N°, Y and Z from the left edge.
constexpr std::array<std::array<int, 3>, 4> kSliceGroups{{{6, 12, 20}, {23, 29, 37}, {40, 46, 54}, {57, 63, 71}}};

// Writes the headers one after another from x on line y, then the rows right-aligned at each
// header's right end, one character height apart. Returns the y one row below the last row.
int drawTable(DeviceContext& dc, const MarksTable& table, int x, int y, int rowHeight)
{
    // Each column's right edge is kept because its rows are right-aligned there; x accumulates, so
    // the headers sit back to back, spaced only by the spaces in their titles.
    std::vector<int> rightEnds;
    dc.setTextAlign(AlignLeft | AlignTop);
    for (const MarksColumn& column : table.columns) {
        dc.textOut(x, y, column.title);
        x += dc.textExtent(column.title).cx;
        rightEnds.push_back(x);
    }
    dc.setTextAlign(AlignRight | AlignTop);
    // The system is read once, so every cell of the table is formatted in the same units.
    const SystemeMesure systeme = systemeCourant();
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        // y falls row by row, since logical y grows upward. With the header at y = 1000 and rows
        // 40 high, two rows print at 960 and 920, and 880 is returned.
        y -= rowHeight;
        for (std::size_t c = 0; c < table.columns.size(); ++c)
            dc.textOut(rightEnds[c], y, table.cellText(r, c, systeme));
    }
    // Left-top alignment is put back for the text drawn after the table.
    dc.setTextAlign(AlignLeft | AlignTop);
    return y - rowHeight;
}

std::string sliceTitle(double station)
{
    return formatString(Str::SliceAt, {Mesure(station).format(1)});
}

}  // namespace

void drawOutlineMarksSheet(DeviceContext& dc, const PlancheStd& board, const LogicalRect& inner)
{
    // The extent of one digit serves as the character cell that column positions and line spacing
    // are counted in.
    const LogicalSize cell = dc.textExtent("3");
    // The table starts two cells in and two lines down; the fitting blocks continue one cell in,
    // just below the table's last row.
    const int below = drawTable(dc, outlineMarks(board, systemeCourant()), inner.left + 2 * cell.cx,
                                inner.top - 2 * cell.cy, cell.cy);
    drawFittingBlocks(dc, board, inner.left + cell.cx, below);
}

void drawSliceMarksSheet(DeviceContext& dc, const PlancheStd& board, const LogicalRect& inner, double station)
{
    const LogicalSize cell = dc.textExtent("3");
    dc.setTextAlign(AlignCentre | AlignTop);
    dc.textOut((inner.left + inner.right) / 2, inner.top - 2, sliceTitle(station));
    const MarksTable table = sliceMarks(board, station);
    // sliceMarks lists a multiple of four rows, so the groups come out equal: 48 rows give 12 per
    // group, and group 2 holds rows 24 to 35.
    const std::size_t perGroup = table.rows.size() / kSliceGroups.size();
    const int headerY = inner.top - 2 * cell.cy - 2;
    const SystemeMesure systeme = systemeCourant();
    for (std::size_t g = 0; g < kSliceGroups.size(); ++g) {
        std::array<int, 3> rightEnds{};
        dc.setTextAlign(AlignLeft | AlignTop);
        for (std::size_t c = 0; c < 3; ++c) {
            // Positions are counted in character cells from the left edge: group 1's N° header
            // starts 23 cells in.
            const int x = inner.left + kSliceGroups[g][c] * cell.cx;
            dc.textOut(x, headerY, table.columns[c].title);
            rightEnds[c] = x + dc.textExtent(table.columns[c].title).cx;
        }
        dc.setTextAlign(AlignRight | AlignTop);
        for (std::size_t k = 0; k < perGroup; ++k) {
            const std::size_t r = g * perGroup + k;
            for (std::size_t c = 0; c < 3; ++c)
                dc.textOut(rightEnds[c], headerY - int(k + 1) * cell.cy, table.cellText(r, c, systeme));
        }
    }
    dc.setTextAlign(AlignLeft | AlignTop);
}

void drawShapeLineMarksSheet(DeviceContext& dc, const PlancheStd& board, const Camera& camera,
                             const LogicalRect& inner)
{
    const LogicalSize cell = dc.textExtent("3");
    const int x = inner.left + 1;
    const int y = inner.top - 1;
    dc.setTextAlign(AlignLeft | AlignTop);
    // Three help lines are written, then one line is left blank before the table starts on the
    // fourth line down.
    dc.textOut(x, y, std::string(loadString(Str::ShapeLinesHelp1)));
    dc.textOut(x, y - cell.cy, std::string(loadString(Str::ShapeLinesHelp2)));
    dc.textOut(x, y - 2 * cell.cy, std::string(loadString(Str::ShapeLinesHelp3)));
    drawTable(dc, shapeLineMarks(board, systemeCourant()), x + 2 * cell.cx, y - 4 * cell.cy, cell.cy);

    // The shape plan is drawn through a copy panned 500 units down, so it lands below the table
    // and the caller's camera is left unchanged.
    Camera below = camera;
    below.transform.pan(0, -500);
    // The plan shown on this sheet is always the one at half the board's length.
    drawShapePlan(dc, board, below, board.getLongueur() / 2);
}

void drawShapePlansCheck(DeviceContext& dc, const PlancheStd& board, const Camera& camera, const LogicalRect& inner,
                         double station)
{
    dc.setTextAlign(AlignLeft | AlignTop);
    // The title sits 5 logical units in from the rectangle's top-left corner, above the plan drawn
    // for the same station.
    dc.textOut(inner.left + 5, inner.top - 5, sliceTitle(station));
    drawShapePlan(dc, board, camera, station);
}

}  // namespace marelune
