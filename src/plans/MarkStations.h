// The stations along the board where the marks tables and the full-scale drawings give their
// numbers: round values of the shaper's measurement system from the tail (every 10 cm, or every
// 4 inches), then three stations counted back from the nose.
#pragma once

#include "units/SystemeMesure.h"

#include <vector>

namespace marelune {

// x positions (cm). As many table entries as the centimetre table has below `length` (at most
// 43), taken from the system's own table, then length − 5, − 2 and length (in inches: − 2", − 1").
// The last three need not be in increasing order when the length lies just above an entry.
std::vector<double> markStations(double length, SystemeMesure systeme);

}  // namespace marelune
