// Both carried curves are measured along the true bottom curve (its arc-length table), so that a
// shop file does not inherit the sampling of the board's own drawing lines.
#include "io/BoardCurves.h"

#include "board/PlancheStd.h"
#include "geometry/ArcLengthTable.h"

namespace marelune {

BezierChain BoardCurves::bottom(const PlancheStd& board)
{
    return chainOf(board.getHull(), Point2d::xz);
}

BezierChain BoardCurves::deck(const PlancheStd& board, double tolerance)
{
    const ArcLengthTable hull(bottom(board));
    // The thickness profile, x a fraction of the hull's length: (fraction, thickness) to the side
    // view, the thickness on the left of the bottom's direction of travel, which is up.
    const auto laidOnHull = [&hull](const Point2d& p) {
        const double s = p.x * hull.length();
        const Point2d d = hull.directionAt(s);
        return hull.pointAt(s) + Point2d(-d.y, d.x) * p.y;
    };
    return mappedChain(chainOf(board.getThicknessProfile(), Point2d::xz), laidOnHull, tolerance);
}

BezierChain BoardCurves::outline(const PlancheStd& board, double tolerance)
{
    const ArcLengthTable hull(bottom(board));
    const auto projected = [&hull](const Point2d& p) { return Point2d(hull.pointAt(p.x).x, p.y); };
    return mappedChain(chainOf(board.getOutline(), Point2d::xy), projected, tolerance);
}

BezierChain BoardCurves::slice(const PlancheStd& board, int i)
{
    return chainOf(board.getSlices()[std::size_t(i)], Point2d::yz);
}

}  // namespace marelune
