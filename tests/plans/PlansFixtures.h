// Helpers of the drawing tests: a small board built in code, a camera fitted to it as a view
// would fit it, and look-ups in what a recording device context kept.
#pragma once

#include "board/BoardFixtures.h"
#include "render/Camera.h"
#include "support/RecordingDeviceContext.h"

#include <algorithm>
#include <vector>

namespace marelune::test {

// The box board, computed up to its intermediate sections and shape lines.
inline std::unique_ptr<PlancheStd> computedBoard(const BoxShape& shape = {})
{
    auto board = boxBoard(shape);
    board->recompute(Recompute::Sections);
    board->recompute(Recompute::ShapeLines);
    return board;
}

// A camera of `preset` with the board fitted into a device area of width x height logical
// units, as a view does after choosing a preset (drawing mode 1 projects absolutely, 3 relative
// to the target).
inline Camera fittedCamera(PlancheStd& board, ViewPreset preset, DrawingMode drawingMode = DrawingMode::Design, double width = 2540,
                           double height = 1270)
{
    Camera camera;
    Eclairage light;
    camera.transform.setDeviceSize(width, height, true);
    camera.applyPreset(preset, board.dimensionsBox(), 150, light);
    Point2d min;
    Point2d max;
    board.viewExtent(camera, min, max, drawingMode);
    camera.transform.fitExtent(min, max, false);
    return camera;
}

inline bool samePen(const Pen& a, const Pen& b)
{
    return a.style == b.style && a.colour == b.colour;
}

// The polylines drawn with a pen of this style and colour.
inline std::vector<Recorded> polylinesIn(const RecordingDeviceContext& dc, const Pen& pen)
{
    std::vector<Recorded> out;
    for (const Recorded& r : dc.of(Recorded::Polyline))
        if (samePen(r.pen, pen))
            out.push_back(r);
    return out;
}

// The filled circles of markers of `radius` logical units.
inline std::vector<Recorded> markersOf(const RecordingDeviceContext& dc, int radius)
{
    std::vector<Recorded> out;
    for (const Recorded& r : dc.of(Recorded::Ellipse))
        if (r.points[1].x - r.points[0].x == 2 * radius)
            out.push_back(r);
    return out;
}

}  // namespace marelune::test
