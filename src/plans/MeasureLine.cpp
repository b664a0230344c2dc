// Drawing the measuring tool's line and its readout.
#include "plans/MeasureLine.h"

#include "geometry/Point3d.h"
#include "platform/DeviceContext.h"
#include "render/Camera.h"

namespace marelune {

namespace {

constexpr Colour kMeasureColour = 0x800080;  // purple, apart from the curves and the compared board
constexpr int kCrossHalf = 15;               // logical units
constexpr int kReadoutGap = 20;              // logical units between the line's middle and its text

void drawCross(DeviceContext& dc, const LogicalPoint& at)
{
    dc.moveTo(at.x - kCrossHalf, at.y - kCrossHalf);
    dc.lineTo(at.x + kCrossHalf, at.y + kCrossHalf);
    dc.moveTo(at.x - kCrossHalf, at.y + kCrossHalf);
    dc.lineTo(at.x + kCrossHalf, at.y - kCrossHalf);
}

}  // namespace

void drawMeasureLine(DeviceContext& dc, const Camera& camera, const Point3d& from, const Point3d& to,
                     std::string_view readout)
{
    const ViewTransform& t = camera.transform;
    const LogicalPoint a = t.worldToLogicalPoint(camera.project(from, true));
    const LogicalPoint b = t.worldToLogicalPoint(camera.project(to, true));
    PenScope pen(dc, Pen{PenStyle::Solid, 0, kMeasureColour});
    dc.moveTo(a.x, a.y);
    dc.lineTo(b.x, b.y);
    drawCross(dc, a);
    drawCross(dc, b);
    dc.setTextColour(kMeasureColour);
    dc.setTextAlign(AlignLeft | AlignBottom);
    dc.textOut((a.x + b.x) / 2 + kReadoutGap, (a.y + b.y) / 2 + kReadoutGap, readout);
    dc.setTextColour(0);
    dc.setTextAlign(AlignLeft | AlignTop);
}

}  // namespace marelune
