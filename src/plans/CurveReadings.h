// Values of the board's lines read at one station, as the sheets and marks tables print them:
// where a line does not reach the station, the reading is 0, unless the station is first brought
// within the line's reach (the marks tables do, for the lines that start or end a few millimetres
// off the table's stations).
#pragma once

#include "geometry/Polygone3d.h"

namespace marelune {

// The height of a side-view line at x.
double heightAt(const Polygone3d& line, double x);
// The point of a line at x with the largest y (a half-width of a mirrored half), with its z.
Point3d widestAt(const Polygone3d& line, double x);
// The first crossing of a line at x.
Point3d crossingAt(const Polygone3d& line, double x);
// x brought within the line's x range: a station past an end reads the line at that end.
double withinReach(const Polygone3d& line, double x);

}  // namespace marelune
