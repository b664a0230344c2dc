// The anti-aliasing filter of the oversampled 3D picture: inside the box around the board, each
// pixel becomes the mean of itself and its four neighbours, which softens the stair-steps of the
// edges before the picture is shrunk to the window.
#pragma once

#include "geometry/Point2d.h"
#include "render/ViewTransform.h"

namespace marelune {

class DeviceContext;
class Progress;

struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;   // included
    int bottom = 0;  // included
};

class PixelSmoothing {
public:
    // The pixels the filter works on: the board's extent (view-plane cm, `min` to `max`) in device
    // pixels, 2 pixels wider on each side, kept within [1, width - 1] x [1, height - 1] of a
    // bitmap of width x height pixels.
    static PixelBox boxAround(const ViewTransform& transform, const Point2d& min, const Point2d& max, int width,
                              int height);
    // Writes every pixel strictly inside the box as the per-channel integer mean of itself and its
    // left, right, upper and lower neighbours as they were before, row by row, holding three rows
    // of the picture at a time. Where the device holds its picture in memory, `workers` threads
    // (0: one per core) filter bands of rows there at once; the picture is the same for any
    // number. Reports to
    // `progress` unless `shown` is false; Stop ends it where it stands (at the first look:
    // nothing written).
    static void smooth(DeviceContext& dc, const PixelBox& box, Progress& progress, bool shown, int workers = 0);
};

}  // namespace marelune
