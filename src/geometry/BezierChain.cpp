// Building, mapping and mirroring knot chains.
#include "geometry/BezierChain.h"
#include "geometry/Tolerances.h"

#include <algorithm>
#include <cmath>

namespace marelune {

namespace {

// Halvings of one piece at most while it is carried through a map: 4096 pieces.
constexpr int kMaxSplits = 12;
// Points along a mapped piece where it is compared with the map of the curve.
constexpr int kChecks = 8;

// Maps the piece's four control points and compares the mapped cubic with the map of the true
// curve at t = 1/8 to 7/8. If the error is within tolerance, or the depth reaches 12, the mapped
// piece is kept. Otherwise both halves are handled in turn, first then second, so that out stays
// in curve order. Each original piece is thus split into at most 2^12 = 4096 pieces.
void appendMapped(const CubicSegment& piece, const std::function<Point2d(const Point2d&)>& map, double tolerance,
                  int depth, std::vector<CubicSegment>& out)
{
    const CubicSegment mapped{map(piece.p0), map(piece.p1), map(piece.p2), map(piece.p3)};
    double error = 0;
    for (int k = 1; k < kChecks; ++k) {
        const double t = double(k) / kChecks;
        // The ends need no check: p0 and p3 are mapped exactly.
        error = std::max(error, norm(mapped.at(t) - map(piece.at(t))));
    }
    if (error <= tolerance || depth >= kMaxSplits) {
        out.push_back(mapped);
        return;
    }
    const auto [first, second] = piece.halves();
    appendMapped(first, map, tolerance, depth + 1, out);
    appendMapped(second, map, tolerance, depth + 1, out);
}

}  // namespace

CubicSegment segmentOf(const BezierChain& chain, std::size_t i)
{
    // Knot i supplies its point and outgoing handle; knot i + 1 supplies its incoming handle and
    // point. i + 1 must be below size.
    return {chain[i].end, chain[i].next, chain[i + 1].prev, chain[i + 1].end};
}

std::vector<CubicSegment> segmentsOf(const BezierChain& chain)
{
    std::vector<CubicSegment> pieces;
    // An empty or one-knot chain has no pieces.
    for (std::size_t i = 0; i + 1 < chain.size(); ++i)
        pieces.push_back(segmentOf(chain, i));
    return pieces;
}

BezierChain chainOf(const CourbeBezier& curve, Point2d (*flatten)(const Point3d&))
{
    BezierChain chain;
    // tangent1 becomes the incoming handle and tangent2 the outgoing one. Only Angular gives a
    // corner: Continuous and Symmetric are both smooth.
    for (int i = 0; i < curve.pointCount(); ++i)
        chain.push_back({flatten(curve.points()[i]), flatten(curve.tangent1()[i]), flatten(curve.tangent2()[i]),
                         curve.tangentType(i) != TangentType::Angular});
    return chain;
}

BezierChain mappedChain(const BezierChain& chain, const std::function<Point2d(const Point2d&)>& map,
                        double tolerance)
{
    if (chain.empty())
        return {};
    // The first knot's incoming handle and last knot's outgoing handle lie outside every piece, so
    // they are mapped directly without a tolerance check.
    BezierChain out{{map(chain.front().end), map(chain.front().prev), {}, chain.front().continuous}};
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        std::vector<CubicSegment> pieces;
        appendMapped(segmentOf(chain, i), map, tolerance, 0, pieces);
        for (const CubicSegment& piece : pieces) {
            // Each mapped piece gives the knot before it its outgoing handle p1 and adds a smooth
            // knot at p3, with incoming handle p2.
            out.back().next = piece.p1;
            out.push_back({piece.p3, piece.p2, {}, true});
        }
        // The last knot added for piece i stands for the chain's knot i + 1, so it takes back that
        // knot's corner flag.
        out.back().continuous = chain[i + 1].continuous;
    }
    out.back().next = map(chain.back().next);
    return out;
}

BezierChain scaledChain(BezierChain chain, const Point2d& scale)
{
    // Handles are absolute positions, so scaling all three points of each knot scales the curve
    // itself.
    for (BezierKnot& k : chain) {
        k.end = k.end * scale;
        k.prev = k.prev * scale;
        k.next = k.next * scale;
    }
    return chain;
}

BezierChain reversedChain(BezierChain chain)
{
    std::reverse(chain.begin(), chain.end());
    // Run backwards, the handle that pointed to the previous knot now points to the next, so the
    // two swap.
    for (BezierKnot& k : chain)
        std::swap(k.prev, k.next);
    return chain;
}

BezierChain wholeShape(const BezierChain& half, const Point2d& mirror)
{
    if (half.empty())
        return {};
    BezierChain whole = half;
    // back begins at the mirror of the half's last knot, which is the shared knot; back.front()
    // itself is never inserted.
    const BezierChain back = reversedChain(scaledChain(half, mirror));
    // The mirror half starts where the half ends: the shared knot arrives from the half and leaves
    // into the mirror, a corner unless the two meet in line.
    BezierKnot& shared = whole.back();
    shared.next = back.front().next;
    const Point2d in = shared.end - shared.prev, out = shared.next - shared.end;
    // Smooth only when the incoming and outgoing handle lines are parallel within kRoundingSlack
    // and point the same way. With mirror (1, -1), a half ending at (10, 0) with prev (10, -2)
    // gives in = out = (0, 2), which is smooth. With prev (8, -1) it gives in = (2, 1) and out =
    // (-2, 1), whose cross product is 4, so it is a corner. A zero-length handle passes the test.
    shared.continuous = std::abs(cross(in, out)) <= kRoundingSlack * norm(in) * norm(out) && dot(in, out) >= 0;
    whole.insert(whole.end(), back.begin() + 1, back.end());
    whole.back().prev = back.back().prev;
    return whole;
}

}  // namespace marelune
