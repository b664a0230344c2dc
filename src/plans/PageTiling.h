// Laying a full-scale drawing over as many printed pages as it needs: how many columns and rows
// of pages, where each page's tile lies, and what every page carries to be taped to its
// neighbours (its number out of the count and a mark at each corner).
#pragma once

#include "platform/DeviceContext.h"

namespace marelune {

struct PageGrid {
    int columns = 1;
    int rows = 1;
    int count() const { return columns * rows; }
};

// The drawing's extent w x h (cm) over pages of the printable size (mm): one more column and row
// than the whole number of pages the drawing spans, so an exact multiple still gets its edge.
PageGrid pageGrid(double widthCm, double heightCm, double pageWidthMm, double pageHeightMm);

// The pan (logical units) that brings the tile of page `page` (from 1) onto the page.
LogicalPoint pageOffset(const PageGrid& grid, int page, const LogicalSize& pageSize);

// "%d/%d" centred at the page's bottom edge, and two 5 mm strokes along the edges at each corner.
void drawPageMarks(DeviceContext& dc, int page, int count, const LogicalSize& pageSize);

}  // namespace marelune
