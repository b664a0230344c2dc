// The sheet frame and the data block.
#include "plans/SheetFrame.h"

#include "board/PlancheStd.h"
#include "platform/StringTable.h"
#include "units/Mesure.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace marelune {

std::string lengthWidthLine(const PlancheStd& board)
{
    // The length uses the default style; the width is forced to inches alone.
    return formatString(Str::LengthWidthLine, {Mesure(board.getLongueur()).format(1),
                                               Mesure(board.getLargeur()).format(1, StyleMesure::PoucesSeuls)});
}

std::string volumeLine(const PlancheStd& board, int line)
{
    char litres[32];
    // The volume is scaled by 0.001 into litres, so 25400 prints as "25.4".
    std::snprintf(litres, sizeof litres, "%.1f", board.getVolume() * 0.001);
    return formatString(line, {litres});
}

void drawFrame(DeviceContext& dc, const LogicalRect& box)
{
    // The fifth point repeats the first so that the polyline closes the outline.
    const LogicalPoint corners[]{{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom},
                                 {box.left, box.bottom}, {box.left, box.top}};
    dc.polyline(corners);
}

LogicalRect drawSheetFrame(DeviceContext& dc, const PlancheStd& board, const LogicalRect& page,
                           const std::string& title)
{
    {
        // The white fill and its white edge are scoped to this block, so the border below is drawn
        // in the caller's pen.
        BrushScope white(dc, 0xFFFFFF);
        PenScope edge(dc, Pen{PenStyle::Solid, 0, 0xFFFFFF});
        dc.rectangle(page);
    }
    const std::string product(loadString(Str::ProductTitle));
    const int h = dc.textExtent(product).cy;
    // The border sits one text height inside the page on every side. With y growing upward, top -
    // h is below the page top, and that strip is left for the name, the title and the program
    // line.
    const LogicalRect border{page.left + h, page.top - h, page.right - h, page.bottom + h};
    drawFrame(dc, border);
    dc.setTextAlign(AlignLeft | AlignTop);
    dc.textOut(page.left, page.top, board.getNom());
    dc.setTextAlign(AlignRight | AlignTop);
    dc.textOut(page.right, page.top, title);
    dc.setTextAlign(AlignLeft | AlignTop);
    // The program line is top-aligned at page.bottom + h, so it fills the strip under the border.
    dc.textOut(page.left, page.bottom + h, product + std::string(loadString(Str::VersionText)));
    // The returned rectangle is one unit inside the border, so a sheet drawn in it does not paint
    // over the frame line.
    return {border.left + 1, border.top - 1, border.right - 1, border.bottom + 1};
}

namespace {

std::array<std::string, 4> dataLines(const PlancheStd& board)
{
    return {board.getNom(), formatString(Str::ShaperLine, {board.getAuteur()}), lengthWidthLine(board),
            volumeLine(board)};
}

}  // namespace

LogicalRect dataBlockBox(const DeviceContext& dc, const PlancheStd& board, const LogicalRect& inner)
{
    int w = 0;
    // The box fits the widest of the four lines. Its height is four lines at the height of the
    // board's name.
    for (const std::string& line : dataLines(board))
        w = std::max(w, dc.textExtent(line).cx);
    const int height = 4 * dc.textExtent(board.getNom()).cy;
    // The box is 10% larger both ways and anchored at the lower-right corner: w = 400 and height =
    // 160 give left = right - 440 and top = bottom + 176.
    return {int(inner.right - 1.1 * w), int(inner.bottom + 1.1 * height), inner.right, inner.bottom};
}

void drawPlanDataBlock(DeviceContext& dc, const PlancheStd& board, const LogicalRect& inner)
{
    const std::array<std::string, 4> lines = dataLines(board);
    const int d = dc.textExtent(board.getNom()).cy;
    const int height = 4 * d;
    const LogicalRect box = dataBlockBox(dc, board, inner);
    {
        BrushScope white(dc, 0xFFFFFF);
        dc.rectangle(box);
    }
    dc.setTextAlign(AlignCentre | AlignTop);
    // Starting 5% of the text height below the box top splits the 10% margin evenly: with a line
    // height of 40, lines start 8 units down, and the four lines end 8 units above the bottom.
    int y = int(box.top - 0.05 * height);
    for (const std::string& line : lines) {
        dc.textOut((box.left + box.right) / 2, y, line);
        // y decreases, so each line is placed one line height below the one before.
        y -= d;
    }
    // The alignment is left at left-top for the drawing that follows.
    dc.setTextAlign(AlignLeft | AlignTop);
}

}  // namespace marelune
