// The hot-wire passes a shaper makes on the foam blank before the hand finishing. At each
// intermediate station the core section (the section without its sandwich skin) sits in its
// block, the bounding box of the section; straight passes take the corners of that block off
// until they touch the core: two bevels, S1 on the deck side and S2 on the bottom side, whose
// slope is read off the middle section of the board, then two passes on the deck side at fixed
// angles, A1 at 8 degrees and A2 at 45, which take off what the top, the S1 bevel and the side
// leave between them. For each pass and station the shape plans want the touch point and the
// points where the pass leaves the block (or meets the S1 bevel).
//
// Everything lies in the plane of each station: y across, z up, cm. A pass is a straight line;
// its slope s means dz/dy = -s, so a bevel with s > 0 falls toward the rail.
#pragma once

#include "geometry/Polygone3d.h"

#include <span>

namespace marelune {

struct ShapePlanCuts {
    static constexpr double kAngleA1 = 0.13962634015954636;  // 8 degrees, radians
    static constexpr double kAngleA2 = 0.7853981633974483;   // 45 degrees, radians

    // Which face of the block an angle pass is followed to, besides the S1 bevel.
    enum class BlockFace { Top, Side };

    std::span<const Polygone3d> core;      // core sections, one per intermediate section
    std::span<const Polygone3d> sections;  // the intermediate sections themselves, same count

    // Where a straight pass with dz/dy = -tan a touches `section` (a in [0, pi), radians): the
    // point lying farthest in the direction (sin a, cos a) of its plane, where it crosses that
    // height (the outer of two crossings, or the only one). On the centre line (y = 0) when the
    // turned section never crosses its top height.
    static Point3d touchPoint(const Polygone3d& section, double a);

    // Slope of a bevel taken from the board's middle section: of the rail segments between the
    // widest point and the highest (deckSide) or lowest point, the one whose line cuts the
    // largest triangle off that corner of the block. 0 when no segment qualifies (a box rail).
    static double bevelSlope(const Polygone3d& middle, bool deckSide);

    // For a pass of slope s, fills point i of the three lines for every station i: where it
    // touches the core, where it leaves the block through its top (or, for a pass rising toward
    // the rail, its bottom), and where it leaves through its side. Each line has one point per
    // section already.
    void traceBevel(double s, Polygone3d& touch, Polygone3d& level, Polygone3d& side) const;

    // For the pass at angle a (radians, in (0, pi/2)), fills point i of its three lines: the
    // touch point, the point where it meets the S1 bevel (given by its lines s1Y and s1Z), and
    // the point where it leaves the block through `face`.
    void traceAngleCut(double a, const Polygone3d& s1Y, const Polygone3d& s1Z, Polygone3d& touch,
                       Polygone3d& onBevel, Polygone3d& onFace, BlockFace face) const;
};

}  // namespace marelune
