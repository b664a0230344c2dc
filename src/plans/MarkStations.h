// The stations along the board where the marks tables and the full-scale drawings give their
// numbers: round values of the shaper's measurement system from the tail (every 10 cm, or every
// 4 inches), then three stations counted back from the nose.
#pragma once

#include "units/SystemeMesure.h"

#include <vector>

namespace marelune {

// x positions (cm), increasing. As many table entries as the centimetre table has below `length`
// (at most 43), taken from the system's own table, then length − 5, − 2 and length (in inches:
// − 2", − 1"); a table entry on or past the first of these three is left out, so that no station
// comes twice or out of order (a 95 cm board would list 90 as a table entry and again as 95 − 5).
std::vector<double> markStations(double length, SystemeMesure systeme);

}  // namespace marelune
