// A board as a .brd file describes it, before it is turned into ours: the outline seen from
// above (x from the tail, y the half width), the bottom and the deck seen from the side (y the
// height), and the cross-sections at their stations (x from the stringer, y the height above the
// bottom's centre). Every curve is a chain of cubic Bezier segments given by its knots; all
// values are cm.
#pragma once

#include "geometry/Point2d.h"

#include <vector>

namespace marelune {

struct BrdKnot {
    Point2d end;   // the point the curve passes through
    Point2d prev;  // handle toward the previous knot, absolute
    Point2d next;  // handle toward the next knot, absolute
    bool continuous = true;  // a smooth knot; false for a corner
};

using BrdCurve = std::vector<BrdKnot>;

struct BrdSection {
    double station = 0;  // cm from the tail
    BrdCurve knots;      // from the bottom centre round the rail to the deck centre
};

struct BrdBoard {
    BrdCurve outline;
    BrdCurve bottom;
    BrdCurve deck;
    std::vector<BrdSection> sections;  // in file order, the first and the last being placeholders
};

}  // namespace marelune
