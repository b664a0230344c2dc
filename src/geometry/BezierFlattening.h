// A control-point curve turned into a line fine enough to draw: the board's own samples are as
// coarse as its "Drawing accuracy" makes them (a few centimetres between samples), which is right
// for the surface and the numbers but shows corners on a template printed at scale 1 and on a
// zoomed screen. Here each cubic segment is cut into as many equal steps in t as it takes for the
// chords to stay within a given distance of the true curve (Wang's bound on the second
// differences of the control polygon), whatever the board's sampling settings.
#pragma once

#include "geometry/CourbeBezier.h"

namespace marelune {

// The curve as a polyline whose chords lie within `tolerance` (cm, > 0) of it everywhere, with
// the curve's shape flags (open, mirrored half, plane). Its first point is the first control point
// and its last the last one (the first again for a closed curve). A segment never takes more than
// kMostStepsPerSegment steps, so that a nonsense tolerance cannot exhaust the memory.
Polygone3d flattenedCurve(const CourbeBezier& curve, double tolerance);

constexpr int kMostStepsPerSegment = 20000;

}  // namespace marelune
