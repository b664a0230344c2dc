// The measuring tool's line in the design view: from the first point clicked to the second (or
// to the mouse until the second click), a small cross at each end, and the distance written
// beside the line's middle. Logical units of 0.1 mm with y up, through the view's camera.
#pragma once

#include <string_view>

namespace marelune {

class Camera;
class DeviceContext;
struct Point3d;

// `from`, `to`: board points (cm) on the view's reference plane; `readout`: the text to write.
void drawMeasureLine(DeviceContext& dc, const Camera& camera, const Point3d& from, const Point3d& to,
                     std::string_view readout);

}  // namespace marelune
