// What the shaper has selected in the design view: the curve being edited with its selected
// control point or handle, the current slice, a fitting, a guide line or the decoration. The
// board owns it and keeps it pointing at what the board holds.
#pragma once

namespace marelune {

class Boitier;
class CourbeBezier;

struct EditorSelection {
    CourbeBezier* curve = nullptr;  // one of the board's curves
    int point = -1;                 // control point of `curve`, -1 for none
    int tangent1 = -1;              // the point whose first handle is picked, -1 for none
    int tangent2 = -1;              // the point whose second handle is picked, -1 for none
    int currentSlice = 1;           // kept within 1 .. sliceCount - 2 by the slice operations
    Boitier* fitting = nullptr;     // one of the board's fittings
    bool decoration = false;
    int repere = -1;                // guide line, -1 for none
};

}  // namespace marelune
