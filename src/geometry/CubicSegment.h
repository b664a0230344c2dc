// One cubic Bezier piece of a board curve laid flat in a drawing plane: it leaves p0 toward the
// outgoing handle p1 and arrives at p3 from the incoming handle p2. The exports take the board's
// curves apart into such pieces to carry them through a map (developed to projected), to offset
// them by a cutter's kerf and to write them as they are.
#pragma once

#include "geometry/Point2d.h"

#include <utility>

namespace marelune {

struct CubicSegment {
    Point2d p0, p1, p2, p3;

    // The straight piece from a to b, its handles at the thirds.
    static CubicSegment line(const Point2d& a, const Point2d& b);

    Point2d at(double t) const;          // 0 <= t <= 1
    Point2d derivative(double t) const;  // dB/dt
    // The unit direction of travel at t. Where the derivative vanishes (a handle lying on its
    // point) it is the limit direction; (0, 0) for a piece that is a single point.
    Point2d direction(double t) const;
    // The two halves, exactly (de Casteljau at t = 0.5).
    std::pair<CubicSegment, CubicSegment> halves() const;
};

}  // namespace marelune
