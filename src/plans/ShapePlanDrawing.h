// The shape plan at one station: the cross-section seen from the front inside the foam block it
// is cut from, its skin offset, and the reference points of the hot-wire cuts with their names,
// so that the shaper can see what each column of the shape-line marks measures.
#pragma once

namespace marelune {

class Camera;
class DeviceContext;
class PlancheStd;

// station: cm from the tail. The board's cuts must be up to date (ensure).
void drawShapePlan(DeviceContext& dc, const PlancheStd& board, const Camera& camera, double station);

}  // namespace marelune
