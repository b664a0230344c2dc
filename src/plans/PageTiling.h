// Laying a full-scale drawing over as many printed pages as it needs. Each page has a line at
// its head for the drawing's title and a line at its foot for the page's number out of the
// count; between them lies the page's frame, marked at its corners, which shows its tile of the
// drawing: the frames of neighbouring pages continue the drawing edge to edge, so that the pages
// trimmed to their frames tape together into the template. The drawing sits in the middle of its
// tiles, so that the first and the last column (row) hold as much of it as each other, never a
// sliver.
#pragma once

#include "platform/DeviceContext.h"

#include <string>

namespace marelune {

struct PageGrid {
    int columns = 1;
    int rows = 1;
    int count() const { return columns * rows; }
};

// The drawing's extent w x h (cm) over frames of the given size (mm): one more column and row
// than the whole number of frames the drawing spans, so an exact multiple still gets its edge.
PageGrid pageGrid(double widthCm, double heightCm, double frameWidthMm, double frameHeightMm);

struct TiledPages {
    LogicalSize page;     // the printable area, logical units (0.1 mm)
    int headHeight = 0;   // the line over the frame
    LogicalSize frame;    // between the line at the head and the line at the foot
    PageGrid grid;
    LogicalPoint inset;   // from the first frame's top-left corner to the drawing's (right, down)
};

// The drawing's extent w x h (cm) on pages of printable size `page`, with a line of text
// `lineHeight` logical units high at the head and at the foot of each page.
TiledPages tilePages(double widthCm, double heightCm, const LogicalSize& page, int lineHeight);

// The pan (logical units) of a camera whose drawing has its top-left corner at the logical origin
// that brings the tile of page `page` (from 1) into the page's frame.
LogicalPoint pageOffset(const TiledPages& tiles, int page);

// The drawing's title at the head of the page, "%d/%d" in the middle of its foot, and two 5 mm
// strokes along the frame's edges at each of its corners.
void drawPageMarks(DeviceContext& dc, const TiledPages& tiles, int page, const std::string& title);

}  // namespace marelune
