// The camera a sheet or a full-scale drawing is printed through when no view has set one up
// (the command-line tool), and the adjustment of a view's camera to a printed page: sheets are
// scaled to the page, full-scale drawings keep their true scale.
#pragma once

#include "platform/DeviceContext.h"
#include "render/Camera.h"
#include "render/DrawingMode.h"

namespace marelune {

class PlancheStd;

// Whether the drawing is at scale 1 and tiled over pages (modes 16 to 19).
constexpr bool isFullScale(DrawingMode mode)
{
    return mode >= DrawingMode::FullScaleSlice && mode <= DrawingMode::FullScaleOutlineProjected;
}

// Whether the sheet lies on an A4 world box of its own (the chart and the marks tables) rather
// than being fitted to the page.
constexpr bool isA4Sheet(DrawingMode mode)
{
    return mode >= DrawingMode::BoardChart && mode <= DrawingMode::MarksShapeLines;
}

// The preset a plans view looks through in `mode`.
ViewPreset planPreset(DrawingMode mode);

// A camera for `mode` on a page of `page` logical units: the full-scale drawings at true scale with
// their top-left corner at the origin, the sheets fitted to the page. The board must be prepared.
Camera planCamera(const PlancheStd& board, DrawingMode mode, const LogicalSize& page, double station);

// A copy of a view's camera for printing a sheet (not full-scale) on a page of `page` units.
Camera sheetCameraForPage(const Camera& camera, DrawingMode mode, const LogicalSize& page);

}  // namespace marelune
