// Values of the board's lines read at one station, as the sheets and marks tables print them:
// where a line does not reach the station, the reading is 0.
#pragma once

#include "geometry/Polygone3d.h"

namespace marelune {

// The height of a side-view line at x.
double heightAt(const Polygone3d& line, double x);
// The point of a line at x with the largest y (a half-width of a mirrored half), with its z.
Point3d widestAt(const Polygone3d& line, double x);
// The first crossing of a line at x.
Point3d crossingAt(const Polygone3d& line, double x);

}  // namespace marelune
