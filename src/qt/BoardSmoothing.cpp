// Smoothing the oversampled picture around the board.
#include "qt/BoardSmoothing.h"

#include "board/PlancheStd.h"
#include "render/Camera.h"
#include "render/PixelSmoothing.h"

namespace marelune {

void BoardSmoothing::run(const PlancheStd& board, DeviceContext& dc, Camera& camera, DrawingMode mode, Progress& progress)
{
    // `t` is the camera's own transform, so the pixel metrics set here stay on the caller's
    // camera.
    ViewTransform& t = camera.transform;
    t.setPixelMetrics(dc);
    Point2d min;
    Point2d max;
    board.drawnExtent(camera, min, max, mode);
    const LogicalRect clip = dc.clipBox();
    // The clip box's bottom-right corner in pixels, plus one on each axis, is passed as the limit
    // the box is clamped to.
    const PixelPoint size = t.logicalToPixel({double(clip.right), double(clip.bottom)});
    const PixelBox box = PixelSmoothing::boxAround(t, min, max, size.x + 1, size.y + 1);
    PixelSmoothing::smooth(dc, box, progress, !dc.isPrinter());
}

}  // namespace marelune
