// The full-scale drawings a shaper cuts paper templates from: a cross-section at a chosen
// station, the side profile, and the outline developed along the rocker or projected. Each is
// drawn through a camera at true scale (100 logical units per cm), with station marks to line up
// the printed pages, and every curve is followed by its copy offset inward by the sandwich skin.
#pragma once

#include "render/DrawingMode.h"

#include <string>

namespace marelune {

class Camera;
class DeviceContext;
class PlancheStd;

// mode: one of the four full-scale modes; station (cm) is the slice's, for the slice only.
void drawFullScale(DeviceContext& dc, const PlancheStd& board, const Camera& camera, DrawingMode mode,
                   double station);

// The drawing's title: "Profile view - Scale 1" and the like, "Slice x = %s" with the station.
std::string fullScaleTitle(DrawingMode mode, double station);

}  // namespace marelune
