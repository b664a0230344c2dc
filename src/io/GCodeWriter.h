// A cut file for the shop's machines: the plan shape or the side profile of the board as one
// closed G-code path, in millimetres and absolute coordinates. A hot-wire foam cutter with two
// towers runs it as it is (both towers follow the same path); a router cuts the template from
// sheet. The cutter comes in with one rapid move to a start point outside the shape, a straight
// lead-in, goes round the shape at the feed asked for, and goes back to the start point. The path
// runs outside the shape by half the kerf, within 0.05 mm of the offset true curves, with no two
// points closer than 0.2 mm; a comment header says the board, the cut, the units, the kerf and
// the feed.
#pragma once

#include "geometry/Point2d.h"

#include <iosfwd>
#include <optional>
#include <string_view>
#include <vector>

namespace marelune {

class PlancheStd;

// The outline: the whole plan shape, x from the tail along the board, y across. The profile: the
// bottom and the deck seen from the side, x along the board, y up.
enum class CutShape { Outline, Profile };

// "outline" or "profile", as typed after --cut.
constexpr std::string_view cutShapeName(CutShape shape)
{
    return shape == CutShape::Outline ? "outline" : "profile";
}

constexpr std::optional<CutShape> cutShapeNamed(std::string_view name)
{
    for (CutShape shape : {CutShape::Outline, CutShape::Profile})
        if (cutShapeName(shape) == name)
            return shape;
    return std::nullopt;
}

struct CutOptions {
    static constexpr double kMaxKerf = 50;      // mm: a wide router bit
    static constexpr double kMaxFeed = 100000;  // mm/min

    CutShape shape = CutShape::Outline;
    double kerf = 0;    // mm of material the wire or bit takes away, 0 <= kerf <= kMaxKerf
    double feed = 300;  // mm/min, 0 < feed <= kMaxFeed; a hot wire's pace in foam
};

class GCodeWriter {
public:
    static constexpr double kTolerance = 0.05;   // mm from the offset true curve, at most
    static constexpr double kMinSpacing = 0.2;   // mm between points, at least
    static constexpr double kLeadIn = 10;        // mm from the start point to the shape

    // The closed path round the shape (mm), from its point of smallest x, which it returns to.
    static std::vector<Point2d> path(const PlancheStd& board, const CutOptions& options);

    // Writes the cut file; the caller brings the board's base curves up to date first.
    static void write(std::ostream& file, const PlancheStd& board, const CutOptions& options);
};

}  // namespace marelune
