// The path a cutter follows round a closed shape: a hot wire or a router bit removes a kerf of
// material, so its centre runs outside the shape by half the kerf for the shape itself to stay.
// The path is built from the shape's true curves (cubic pieces, in order round the shape): each
// piece is offset along its normal and cut into straight moves that stay within a tolerance of
// the offset curve; the cutter turns round an outer corner on an arc of the offset's radius, and
// at an inner corner the two offset curves are cut where they cross, so that no move comes
// nearer the shape than the offset. Moves shorter than a machine can make are merged.
#pragma once

#include "geometry/CubicSegment.h"

#include <vector>

namespace marelune {

class OffsetPath {
public:
    // Lengths in the pieces' unit.
    struct Settings {
        double offset = 0;        // outward, >= 0
        double tolerance = 0.05;  // greatest departure of a move from the offset curve
        double minSpacing = 0.2;  // no two points closer
    };

    // The closed path round the shape the pieces make (each piece starting where the one before
    // it ends, the last ending at the first's start), as its points in order, starting at the
    // point of smallest x; the path goes back to that point after the last one.
    static std::vector<Point2d> build(const std::vector<CubicSegment>& pieces, const Settings& settings);
};

}  // namespace marelune
