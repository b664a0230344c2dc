// Page counts, tile offsets and the marks of a tiled page.
#include "plans/PageTiling.h"

#include <algorithm>
#include <string>

namespace marelune {

namespace {
// Each corner mark is two strokes of this length, one along each of the frame's edges that meet
// there.
constexpr int kCornerStroke = 50;  // 5 mm
constexpr int kLineGap = 20;       // 2 mm between a line of text and the frame
}

// The division is in mm on both sides and int() truncates before one is added: a 200 cm width over
// 180 mm frames gives int(11.1) + 1 = 12 columns.
PageGrid pageGrid(double widthCm, double heightCm, double frameWidthMm, double frameHeightMm)
{
    return {1 + int(widthCm * 10 / frameWidthMm), 1 + int(heightCm * 10 / frameHeightMm)};
}

TiledPages tilePages(double widthCm, double heightCm, const LogicalSize& page, int lineHeight)
{
    TiledPages tiles;
    tiles.page = page;
    tiles.headHeight = lineHeight + kLineGap;
    // The frame is the printable area less a head line and a foot line; clamping to 1 keeps
    // pageGrid from dividing by zero on a tiny page.
    tiles.frame = {std::max(page.cx, 1), std::max(page.cy - 2 * tiles.headHeight, 1)};
    // Frames are in 0.1 mm, so dividing by 10 gives mm. In the inset below, cm times 100 also
    // gives 0.1 mm: 12 frames of 1800 over a 200 cm drawing leave 21600 - 20000, so 800 on each
    // side.
    tiles.grid = pageGrid(widthCm, heightCm, tiles.frame.cx / 10.0, tiles.frame.cy / 10.0);
    // The frames hold more than the drawing: what is left over is shared between both ends.
    tiles.inset = {int((tiles.grid.columns * tiles.frame.cx - widthCm * 100) / 2),
                   int((tiles.grid.rows * tiles.frame.cy - heightCm * 100) / 2)};
    return tiles;
}

LogicalPoint pageOffset(const TiledPages& tiles, int page)
{
    // Pages run row by row from 1: with 12 columns, page 14 is column 1, row 1.
    const int c = (page - 1) % tiles.grid.columns;
    const int r = (page - 1) / tiles.grid.columns;
    // Logical y grows upward. Each column pans the drawing one frame left, and each row pans it
    // one frame up. The head line and the inset then push it down and right into the frame.
    return {tiles.inset.x - c * tiles.frame.cx, r * tiles.frame.cy - tiles.headHeight - tiles.inset.y};
}

void drawPageMarks(DeviceContext& dc, const TiledPages& tiles, int page, const std::string& title)
{
    // These are frame coordinates with y negative downward. The frame starts under the head line
    // and spans exactly frame.cy units down to bottom.
    const int left = 0;
    const int right = tiles.frame.cx - 1;
    const int top = -tiles.headHeight;
    const int bottom = top + 1 - tiles.frame.cy;
    dc.setTextAlign(AlignLeft | AlignTop);
    dc.textOut(0, 0, title);
    dc.setTextAlign(AlignCentre | AlignBottom);
    // The page number is bottom-aligned at the foot of the printable area, at y = -page.cy.
    dc.textOut(tiles.page.cx / 2, -tiles.page.cy, std::to_string(page) + "/" + std::to_string(tiles.grid.count()));
    dc.setTextAlign(AlignLeft | AlignTop);
    // Each corner is a stroke along the horizontal edge, the corner point, and a stroke along the
    // vertical edge. The top corners' strokes go down (y decreasing) and the bottom corners'
    // strokes go up.
    const LogicalPoint topLeft[]{{left + kCornerStroke, top}, {left, top}, {left, top - kCornerStroke}};
    const LogicalPoint topRight[]{{right - kCornerStroke, top}, {right, top}, {right, top - kCornerStroke}};
    const LogicalPoint bottomRight[]{{right, bottom + kCornerStroke}, {right, bottom}, {right - kCornerStroke, bottom}};
    const LogicalPoint bottomLeft[]{{left, bottom + kCornerStroke}, {left, bottom}, {left + kCornerStroke, bottom}};
    for (const auto& corner : {topLeft, topRight, bottomRight, bottomLeft})
        dc.polyline(std::span<const LogicalPoint>(corner, 3));
}

}  // namespace marelune
