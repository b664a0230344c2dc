// The fitting blocks of the outline and profile marks.
#include "plans/FittingMarks.h"

#include "board/PlancheStd.h"
#include "geometry/Boitier.h"
#include "platform/StringTable.h"
#include "units/Mesure.h"

#include <algorithm>
#include <cmath>

namespace marelune {

namespace {

std::string length(double cm)
{
    return Mesure(cm).format(1);
}

// Closer to the centre plane than this (cm), a fitting sits on the axis.
constexpr double kOnAxis = 0.001;

// The position and sizes the shaper gave (those the board file keeps), not the box as seated on
// the surface: they are what is measured on the blank. The distance from the axis is to the
// reference corner's side, and only for a fitting off the axis; a pair's block is for its strap on
// the side of that corner, the other one mirrors it.
FittingBlock block(std::string title, const Boitier& fitting)
{
    FittingBlock lines{std::move(title), formatString(Str::FittingFromTail, {length(fitting.position().x)})};
    if (std::abs(fitting.topMidX0().y) > kOnAxis)
        lines.push_back(formatString(Str::FittingFromAxis, {length(std::abs(fitting.position().y))}));
    lines.push_back(formatString(Str::FittingDimensions,
                                 {length(fitting.largeur()), length(fitting.longueur()), length(fitting.hauteur())}));
    return lines;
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
