// How much room the board's drawing takes through a view, so that the view can fit it on the
// screen or count the pages of a full-scale print.
#include "board/PlancheStd.h"

#include "board/EtatCalcul.h"
#include "geometry/Polygone.h"
#include "render/Camera.h"
#include "render/Polygone3dDrawing.h"

#include <algorithm>
#include <limits>

namespace marelune {

namespace {

// Both corners start inverted, min at the largest double and max at the lowest, so the first point
// added sets both corners; empty stays true until at least one point arrives.
struct Bounds {
    Point2d min{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    Point2d max{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    bool empty = true;

    void add(const Polygone& projected)
    {
        for (int i = 0; i < projected.count(); ++i) {
            const Point2d& p = projected[i];
            min = {std::min(min.x, p.x), std::min(min.y, p.y)};
            max = {std::max(max.x, p.x), std::max(max.y, p.y)};
            empty = false;
        }
    }
};

// The 3D drawing modes project relative to the camera's target, every other mode absolutely.
Projection projectionOf(DrawingMode drawingMode)
{
    return is3d(drawingMode) ? Projection::RelativeToTarget : Projection::Absolute;
}

}  // namespace

// Builds the intermediate sections first when they are missing, because the slice mode
// interpolates between them. It then measures with drawnExtent, which hands back the corners
// through min and max and returns the box's width and height.
Point2d PlancheStd::viewExtent(const Camera& view, Point2d& min, Point2d& max, DrawingMode mode, double sectionStation)
{
    if (!computed.has(EtatCalcul::IntermediatesBuilt))
        buildIntermediates();
    return drawnExtent(view, min, max, mode, sectionStation);
}

Point2d PlancheStd::drawnExtent(const Camera& view, Point2d& min, Point2d& max, DrawingMode mode,
                                double sectionStation) const
{
    const Projection projection = projectionOf(mode);
    Bounds bounds;
    // Measures one section only. A negative station, such as the -1 that viewExtentBox passes,
    // means mid-length: a 240 cm board is cut at station 120.
    if (mode == DrawingMode::FullScaleSlice) {
        const double station = sectionStation < 0 ? longueur / 2 : sectionStation;
        bounds.add(projectThrough(view, interpolateSection(station, true), projection));
    } else {
        bounds.add(projectThrough(view, projectedOutline, projection));
        bounds.add(projectThrough(view, hull.samples(), projection));
        bounds.add(projectThrough(view, deck, projection));
        // Only the first min(sliceCount, kMaxSlices) slices count, so a slice count above the
        // table's size never reads past it.
        for (int i = 0; i < std::min(sliceCount, kMaxSlices); ++i)
            bounds.add(projectThrough(view, slices[std::size_t(i)].samples(), projection));
    }
    // With nothing projected, both corners go to the origin and the extent is zero, rather than
    // the inverted extremes being returned.
    if (bounds.empty)
        bounds.min = bounds.max = Point2d{};
    min = bounds.min;
    max = bounds.max;
    return max - min;
}

// Gives only the size; the corners are dropped, and station -1 picks mid-length in slice mode.
Point2d PlancheStd::viewExtentBox(const Camera& view, DrawingMode mode)
{
    Point2d min;
    Point2d max;
    return viewExtent(view, min, max, mode, -1);
}

}  // namespace marelune
