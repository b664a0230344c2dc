// The board's true outline and side profile for the shop-file tests, in mm, rebuilt from the
// control points with the board's own curve and deck-line rules but sampled far finer than the
// board samples them, so that a file's points can be held to a twentieth of a millimetre.
#pragma once

#include "board/CurveControl.h"
#include "board/PlancheStd.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace marelune::test {

// Sampling precision of the reference curves; the deck's hull finer still, since the deck stands
// square to the hull's last segment at each point.
constexpr double kFine = 200;
constexpr double kFiner = 2000;

// Distance from p to the polyline through `points`, back to the first point when `closed`.
inline double distanceTo(const Point2d& p, const std::vector<Point2d>& points, bool closed)
{
    double d = std::numeric_limits<double>::infinity();
    const std::size_t n = points.size();
    for (std::size_t i = 0; i + (closed ? 0 : 1) < n; ++i) {
        const Point2d& a = points[i];
        const Point2d ab = points[(i + 1) % n] - a;
        const double l2 = dot(ab, ab);
        const double t = l2 > 0 ? std::clamp(dot(p - a, ab) / l2, 0.0, 1.0) : 0.0;
        d = std::min(d, norm(p - (a + ab * t)));
    }
    return d;
}

inline std::vector<Point2d> inMillimetres(const Polygone3d& line, Point2d (*plane)(const Point3d&))
{
    std::vector<Point2d> points;
    for (int i = 0; i < line.count(); ++i)
        points.push_back(plane(line[i]) * 10.0);
    return points;
}

// The whole plan shape: the outline's fine samples, each developed x taken to the x of the point
// that far along the fine hull, then their mirror image back to the tail.
inline std::vector<Point2d> trueOutline(const PlancheStd& board)
{
    const CourbeBezier hull = CurveControl::of(board.getHull()).build(kFine, true, Mirror::None, PlaneCode::XZ);
    const CourbeBezier outline = CurveControl::of(board.getOutline()).build(kFine, false, Mirror::AboutY, PlaneCode::XY);
    const Polygone3d& h = hull.samples();
    std::vector<double> along{0};
    for (int i = 1; i < h.count(); ++i)
        along.push_back(along.back() + norm(h[i] - h[i - 1]));
    std::vector<Point2d> half;
    for (int i = 0; i < outline.samples().count(); ++i) {
        const Point3d& p = outline.samples()[i];
        const std::ptrdiff_t above = std::upper_bound(along.begin(), along.end(), p.x) - along.begin();
        const int j = int(std::clamp<std::ptrdiff_t>(above - 1, 0, std::ptrdiff_t(along.size()) - 2));
        const double f = (p.x - along[std::size_t(j)]) / (along[std::size_t(j) + 1] - along[std::size_t(j)]);
        half.emplace_back((h[j].x + (h[j + 1].x - h[j].x) * f) * 10, p.y * 10);
    }
    std::vector<Point2d> loop = half;
    for (auto p = half.rbegin(); p != half.rend(); ++p)
        loop.emplace_back(p->x, -p->y);
    return loop;
}

// The deck the board's own rule lays on the hull (the thickness square to it), from tail to nose.
inline std::vector<Point2d> trueDeck(const PlancheStd& board)
{
    const CourbeBezier hull = CurveControl::of(board.getHull()).build(kFiner, true, Mirror::None, PlaneCode::XZ);
    const CourbeBezier thickness = CurveControl::of(board.getThicknessProfile()).build(kFine, true, Mirror::None, PlaneCode::XZ);
    return inMillimetres(hull.samples().deckLine(thickness.samples()), Point2d::xz);
}

// The side profile: the fine hull from tail to nose, then the deck from nose back to tail.
inline std::vector<Point2d> trueProfile(const PlancheStd& board)
{
    const CourbeBezier hull = CurveControl::of(board.getHull()).build(kFine, true, Mirror::None, PlaneCode::XZ);
    std::vector<Point2d> loop = inMillimetres(hull.samples(), Point2d::xz);
    const std::vector<Point2d> deck = trueDeck(board);
    loop.insert(loop.end(), deck.rbegin(), deck.rend());
    return loop;
}

}  // namespace marelune::test
