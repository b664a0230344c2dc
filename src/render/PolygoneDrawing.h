// A flat point list on the page or the screen, through a view transform (logical units of
// 0.1 mm, y up): as one polyline, or as a control-point marker at every point.
#pragma once

namespace marelune {

class DeviceContext;
class Polygone;
class ViewTransform;

// The list as one polyline in the current pen, closed when the list is not open.
void drawPolyline(DeviceContext& dc, const ViewTransform& transform, const Polygone& list);
// The control-point marker of `radius` logical units at every point.
void drawMarkers(DeviceContext& dc, const ViewTransform& transform, const Polygone& list, double radius);

}  // namespace marelune
