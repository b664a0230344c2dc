// The 3D view's line pictures of the board. While the shaper turns the board with the mouse and
// the surface is not recomputed in real time, a light preview (the rail edge and the deck line)
// follows the mouse without delay; the wire mode draws every intermediate section and the shape
// lines across them, so the shape reads as a cage of lines. Both draw in the current pen, with
// the camera's target-relative projection, in logical units of 0.1 mm with y up.
#pragma once

#include "geometry/Point3d.h"
#include "geometry/Projection.h"

namespace marelune {

class Camera;
class DeviceContext;
class PlancheStd;

class WireRenderer {
public:
    // Drawing mode 2: the rail-edge line and the deck profile.
    static void drawPreview(const PlancheStd& board, DeviceContext& dc, const Camera& camera);
    // Drawing mode 3: every intermediate section and every filled shape line; the fittings too
    // when `withFittings` (the boxes flag of the view).
    static void drawWireView(const PlancheStd& board, DeviceContext& dc, const Camera& camera, bool withFittings);
    // The wire pictures of the fittings the board carries, projected with `mode` (1 absolute, 0
    // relative to the camera's target), in the current pen.
    static void drawFittings(const PlancheStd& board, DeviceContext& dc, const Camera& camera, Projection projection);
    // Where the spot light shines from, as the 3D view shows it while turning the board or the
    // light: a dotted line 100 cm long from the target toward the light at `light` (cm), and a
    // circle of radius 10 cm across the line at its end.
    static void drawSpotLightIndicator(DeviceContext& dc, const Camera& camera, const Point3d& light);
};

}  // namespace marelune
