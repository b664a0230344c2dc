// The board's lines as a DXF drawing, for cutting templates and CNC set-ups: the outline seen
// from above (x along the board, y across, both halves, closed), the rocker (the bottom seen from
// the side, x and z), the deck profile (x and z) and every slice seen from the tail (y across,
// z up, both halves), each on its own layer: "OUTLINE", "ROCKER", "DECK", "SLICE_1" ... in slice
// order, or only the layers of one curve set. By default each line is a polyline through the
// board's samples, in release 12 (the dialect every CAD and CAM program opens); asked for true
// curves, each is a SPLINE holding the curve's Bezier pieces (see DxfSplineFile). The drawing's
// unit is stated in the header ($INSUNITS, $MEASUREMENT).
#pragma once

#include "io/CurveSet.h"
#include "io/ExportUnits.h"

#include <iosfwd>

namespace marelune {

class PlancheStd;

class DxfWriter {
public:
    // Greatest distance (cm) between a spline carried through the hull (outline, deck) and the
    // board's true curve.
    static constexpr double kSplineTolerance = 0.001;

    // The board's curves as they stand; the caller brings its surface up to date first.
    static void write(std::ostream& file, const PlancheStd& board, ExportUnits units, CurveSet curves,
                      bool splines = false);
};

}  // namespace marelune
