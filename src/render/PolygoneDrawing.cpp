// A projected point list drawn through the view transform: as a line, or as markers.
#include "render/PolygoneDrawing.h"

#include "geometry/Polygone.h"
#include "platform/DeviceContext.h"
#include "render/ViewTransform.h"

namespace marelune {

void drawPolyline(DeviceContext& dc, const ViewTransform& transform, const Polygone& list)
{
    if (list.count() < 2)
        return;
    std::vector<LogicalPoint> logical;
    logical.reserve(std::size_t(list.count()) + 1);
    for (int i = 0; i < list.count(); ++i)
        logical.push_back(transform.worldToLogicalPoint(list[i]));
    if (!list.open)
        logical.push_back(logical.front());
    dc.polyline(logical);
}

void drawMarkers(DeviceContext& dc, const ViewTransform& transform, const Polygone& list, double radius)
{
    for (int i = 0; i < list.count(); ++i)
        transform.drawMarker(dc, list[i], radius);
}

}  // namespace marelune
