// Cameras for printing sheets and full-scale drawings.
#include "plans/PlanCamera.h"

#include "board/PlancheStd.h"

namespace marelune {

ViewPreset planPreset(DrawingMode mode)
{
    // The cross-section modes look from the front, the full-scale profile from the side, and every
    // other mode from the top.
    switch (mode) {
    case DrawingMode::ShapePlansCheck:
    case DrawingMode::MarksShapeLines:
    case DrawingMode::FullScaleSlice:
        return ViewPreset::Front;
    case DrawingMode::FullScaleProfile:
        return ViewPreset::Side;
    default:
        return ViewPreset::Top;
    }
}

Camera planCamera(const PlancheStd& board, DrawingMode mode, const LogicalSize& page, double station)
{
    Camera camera;
    Eclairage light;
    // The page size is set before the preset and the extent are worked out, so both see the page's
    // proportions.
    camera.transform.setDeviceSize(page.cx, page.cy, true);
    camera.applyPreset(planPreset(mode), board.dimensionsBox(), 150, light);
    Point2d min;
    Point2d max;
    board.drawnExtent(camera, min, max, mode, station);
    camera.transform.fitExtent(min, max, isFullScale(mode));
    // Full-scale cameras keep the true-scale fit. Sheets go through sheetCameraForPage, which sets
    // the device size again for the page.
    return isFullScale(mode) ? camera : sheetCameraForPage(camera, mode, page);
}

Camera sheetCameraForPage(const Camera& camera, DrawingMode mode, const LogicalSize& page)
{
    Camera onPage = camera;
    // Only the chart and the marks tables take the page size as their world size.
    if (isA4Sheet(mode))
        onPage.transform.setWorldSize(page.cx, page.cy);
    onPage.transform.setDeviceSize(page.cx, page.cy, true);
    return onPage;
}

}  // namespace marelune
