// A projected point list drawn through the view transform: as a line, or as markers.
#include "geometry/Polygone.h"
#include "platform/DeviceContext.h"
#include "render/ViewTransform.h"

namespace marelune {

void Polygone::drawPolyline(DeviceContext& dc, const ViewTransform& transform) const
{
    if (count() < 2)
        return;
    std::vector<LogicalPoint> logical;
    logical.reserve(std::size_t(count()) + 1);
    for (int i = 0; i < count(); ++i)
        logical.push_back(transform.worldToLogicalPoint((*this)[i]));
    if (!open)
        logical.push_back(logical.front());
    dc.polyline(logical);
}

void Polygone::drawMarkers(DeviceContext& dc, const ViewTransform& transform, double radius) const
{
    for (int i = 0; i < count(); ++i)
        transform.drawMarker(dc, (*this)[i], radius);
}

}  // namespace marelune
