// The board's lines as the pictures draw them: the curves the shaper drew and the lines made from
// them (the deck, the projected outline), sampled so finely that on the device they never depart
// from the true curves by more than half a pixel, nor by more than 0.1 mm on paper, whatever the
// board's own sampling (its "Drawing accuracy"), which stays for the surface and the numbers.
#pragma once

#include "geometry/Polygone3d.h"

namespace marelune {

class CourbeBezier;
class DeviceContext;
class PlancheStd;
class ViewTransform;

// How far (view-plane cm) a drawn line may stray from the true curve through `view` on `dc`:
// half a device pixel, at most one logical unit (0.1 mm).
double drawingTolerance(const DeviceContext& dc, const ViewTransform& view);

class DrawnLines {
public:
    // `tolerance` in cm, > 0.
    DrawnLines(const PlancheStd& board, double tolerance) : board_(board), tolerance_(tolerance) {}

    Polygone3d curve(const CourbeBezier& curve) const;
    Polygone3d hull() const;
    Polygone3d outline() const;  // developed, as the shaper draws it
    Polygone3d thicknessScaled() const;
    // The deck raised from the hull by the thickness profile, and the outline laid along the
    // hull, as the board makes its own from its samples.
    Polygone3d deck() const;
    Polygone3d projectedOutline() const;

private:
    const PlancheStd& board_;
    double tolerance_;
};

}  // namespace marelune
