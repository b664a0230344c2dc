// A curve measured along itself: the point and the direction of travel at any length from its
// start. The board's outline and thickness are laid along the hull by the length walked on it
// from the tail (developed); turning them back into side-view and plan-view places needs the
// hull's point and direction at a given length. The table samples the true curve densely (256
// points a piece), so that it stays far inside any cutting tolerance.
#pragma once

#include "geometry/BezierChain.h"

#include <vector>

namespace marelune {

class ArcLengthTable {
public:
    explicit ArcLengthTable(const BezierChain& chain);

    double length() const { return lengths_.empty() ? 0 : lengths_.back(); }
    // The point at length s from the start; before the start and past the end, on the straight
    // line the curve leaves along.
    Point2d pointAt(double s) const;
    // The unit direction of travel at length s, turning smoothly from sample to sample; the end
    // directions before the start and past the end.
    Point2d directionAt(double s) const;

private:
    // The sample piece holding s: i with lengths_[i] <= s <= lengths_[i + 1], and how far along it.
    std::size_t pieceAt(double s, double& fraction) const;

    std::vector<Point2d> points_;
    std::vector<Point2d> directions_;
    std::vector<double> lengths_;
};

}  // namespace marelune
