// A board curve as a chain of knots in a drawing plane, the form CAD programs and other board
// formats hold curves in: each knot is a point the curve passes through with its two handles
// (absolute positions) and whether the curve runs smoothly through it. Consecutive knots bound
// one cubic piece. The exports build chains from the board's control-point curves, carry them
// through the maps that turn a developed outline into a projected one or a thickness into a
// deck, and mirror a half shape into the whole.
#pragma once

#include "geometry/CourbeBezier.h"
#include "geometry/CubicSegment.h"

#include <functional>
#include <vector>

namespace marelune {

struct BezierKnot {
    Point2d end;   // the point the curve passes through
    Point2d prev;  // handle toward the previous knot
    Point2d next;  // handle toward the next knot
    bool continuous = true;  // false for a corner
};

using BezierChain = std::vector<BezierKnot>;

// Piece i of the chain, from knot i to knot i + 1; 0 <= i < size - 1.
CubicSegment segmentOf(const BezierChain& chain, std::size_t i);

// The pieces of the chain in order.
std::vector<CubicSegment> segmentsOf(const BezierChain& chain);

// The control data of `curve` as a chain, each point flattened into the drawing plane by
// `flatten` (Point2d::xy, xz or yz); an angular point is a corner.
BezierChain chainOf(const CourbeBezier& curve, Point2d (*flatten)(const Point3d&));

// The chain carried through `map`, a continuous map of the plane: every control point is mapped,
// and a piece whose mapped control points stray more than `tolerance` from the mapped curve is
// halved (exactly, de Casteljau) until they do not, or up to 4096 pieces. The knots added are
// smooth; the chain's own keep their corners.
BezierChain mappedChain(const BezierChain& chain, const std::function<Point2d(const Point2d&)>& map,
                        double tolerance);

// Every point of the chain multiplied componentwise by `scale`: (1, -1) mirrors it about the
// x axis, (-1, 1) about the y axis, (k, k) scales it.
BezierChain scaledChain(BezierChain chain, const Point2d& scale);

// The chain run backwards, from its last knot to its first.
BezierChain reversedChain(BezierChain chain);

// A half shape closed by its mirror image: the half, then its mirror (points multiplied by
// `mirror`) run back to the start. The two halves share their end knots.
BezierChain wholeShape(const BezierChain& half, const Point2d& mirror);

}  // namespace marelune
