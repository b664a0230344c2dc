// Projected facets drawn through the view transform: wire outlines and the flat-filled solid.
#include "render/Facettes2dDrawing.h"

#include "geometry/Facettes2d.h"
#include "platform/Progress.h"
#include "platform/StringTable.h"
#include "render/ViewTransform.h"

namespace marelune {

void drawOutlines(DeviceContext& dc, const ViewTransform& transform, const Facettes2d& facets)
{
    const int k = facets.pointsPerPolygon();
    for (int first = 0; first + k <= facets.count(); first += k) {
        const LogicalPoint start = transform.worldToLogicalPoint(facets[first]);
        dc.moveTo(start.x, start.y);
        for (int i = 1; i < k; ++i) {
            const LogicalPoint p = transform.worldToLogicalPoint(facets[first + i]);
            dc.lineTo(p.x, p.y);
        }
        dc.lineTo(start.x, start.y);
    }
}

void fillPolygons(DeviceContext& dc, const ViewTransform& transform, const Facettes2d& facets, Progress& progress)
{
    const int k = facets.pointsPerPolygon();
    const int count = facets.count();
    // Small lists draw in a blink; a printer must not be interrupted by a dialog.
    const bool reporting = count > 1000 && !dc.isPrinter();
    if (reporting)
        progress.open(std::string(loadString(Str::DecorationProcessing)));

    std::vector<LogicalPoint> corners(std::size_t(std::max(k, 0)));
    for (int p = 0, first = 0; first + k <= count; ++p, first += k) {
        if (facets.isFilled(p)) {
            for (int i = 0; i < k; ++i)
                corners[std::size_t(i)] = transform.worldToLogicalPoint(facets[first + i]);
            // Polygons wholly outside the area being repainted cost nothing.
            if (transform.anyPointInClip(corners)) {
                const Colour colour = facets.colour(p);
                const PenScope pen(dc, Pen{PenStyle::Solid, 0, colour});
                const BrushScope brush(dc, colour);
                dc.polygon(corners);
            }
        }
        if (reporting) {
            progress.setPercent(int(static_cast<long long>(first) * 100 / count));
            if (progress.pumpMessages())
                break;
        }
    }

    if (reporting)
        progress.close();
}

}  // namespace marelune
