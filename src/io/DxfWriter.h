// The board's lines as a DXF drawing (release 12, the dialect every CAD and CAM program opens),
// for cutting templates and CNC set-ups: the outline seen from above (x along the board, y
// across, both halves, closed), the rocker (the bottom seen from the side, x and z), the deck
// profile (x and z) and every slice seen from the tail (y across, z up, both halves), each as a
// polyline on its own layer: "OUTLINE", "ROCKER", "DECK", "SLICE_1" ... in slice order, or
// only the layers of one curve set. The drawing's unit is stated in the header ($INSUNITS,
// $MEASUREMENT).
#pragma once

#include "io/CurveSet.h"
#include "io/ExportUnits.h"

#include <iosfwd>

namespace marelune {

class PlancheStd;

class DxfWriter {
public:
    // The board's curves as they stand; the caller brings its surface up to date first.
    static void write(std::ostream& file, const PlancheStd& board, ExportUnits units, CurveSet curves);
};

}  // namespace marelune
