// The lines a hot-wire cutter follows, one point per intermediate section: the bevel set (the
// touch lines of the two bevel planes and where they leave the blank across and up) and the
// angle set cut from it.
#pragma once

#include "geometry/Polygone3d.h"

namespace marelune {

// The two sets a shape-line solid is built from: the bevel cuts, or the angle cuts made after them.
enum class CutSet { Bevel, Angle };

struct HotWireCuts {
    Polygone3d touchS1, touchS2, s1Y, s1Z, s2Y, s2Z;
    Polygone3d touchA1, touchA2, a1Y, a1, a2, a2Z;
};

}  // namespace marelune
