// The fitting blocks of the outline and profile marks.
#include "plans/FittingMarks.h"

#include "board/PlancheStd.h"
#include "geometry/Boitier.h"
#include "platform/StringTable.h"
#include "units/Mesure.h"

#include <algorithm>

namespace marelune {

namespace {

std::string length(double cm)
{
    return Mesure(cm).format(1);
}

// The position and sizes the shaper gave (those the board file keeps), not the box as seated on
// the surface: they are what is measured on the blank. A pair's block is for its strap on the
// positive side; the other one mirrors it.
FittingBlock block(std::string title, const Boitier& fitting)
{
    return {std::move(title), formatString(Str::FittingFromTail, {length(fitting.position.x)}),
            formatString(Str::FittingFromAxis, {length(fitting.position.y + fitting.largeur / 2)}),
            formatString(Str::FittingDimensions,
                         {length(fitting.longueur), length(fitting.largeur), length(fitting.hauteur)})};
}

void addPairs(std::vector<FittingBlock>& column, int titleId, const std::vector<const Boitier*>& pairs)
{
    for (std::size_t k = 0; k < pairs.size(); ++k)
        column.push_back(block(formatString(titleId, {std::to_string(k + 1)}), *pairs[k]));
}

}  // namespace

FittingColumns fittingBlocks(const PlancheStd& board)
{
    FittingColumns columns;
    if (board.getAileron())
        columns.tailSide.push_back(block(std::string(loadString(Str::FittingFin)), *board.getAileron()));
    addPairs(columns.tailSide, Str::FittingBackStrap, board.getRearPairs());
    if (board.getPiedDeMat())
        columns.forwardSide.push_back(block(std::string(loadString(Str::FittingMastFoot)), *board.getPiedDeMat()));
    addPairs(columns.forwardSide, Str::FittingFrontStrap, board.getFrontPairs());
    return columns;
}

void drawFittingBlocks(DeviceContext& dc, const PlancheStd& board, int left, int top)
{
    const FittingColumns columns = fittingBlocks(board);
    const LogicalSize cell = dc.textExtent("3");
    int widest = 0;
    for (const auto* column : {&columns.tailSide, &columns.forwardSide})
        for (const FittingBlock& lines : *column)
            for (const std::string& line : lines)
                widest = std::max(widest, dc.textExtent(line).cx);
    dc.setTextAlign(AlignLeft | AlignTop);
    int x = left;
    for (const auto* column : {&columns.tailSide, &columns.forwardSide}) {
        int y = top;
        for (const FittingBlock& lines : *column) {
            for (const std::string& line : lines) {
                dc.textOut(x, y, line);
                y -= cell.cy;
            }
            y -= cell.cy;
        }
        x += widest + 4 * cell.cx;
    }
}

}  // namespace marelune
