// The path is built in four steps: the offset points of every piece, refined until each move
// stays within the tolerance (the middle and quarter points of a move checked against it); the
// joins between pieces, an arc round an outer corner and the place to cut an inner one; the cuts
// at the inner corners; and the merging of moves that are too short.
#include "geometry/OffsetPath.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace marelune {

namespace {

constexpr int kFirstSplits = 8;     // a piece is checked over eighths at least, so no bend hides
constexpr int kMaxDepth = 16;       // halvings of one eighth at most
constexpr int kCrossingWindow = 64; // points searched on each side of an inner corner

double distanceToSegment(const Point2d& p, const Point2d& a, const Point2d& b)
{
    const Point2d ab = b - a;
    const double length2 = dot(ab, ab);
    const double t = length2 > 0 ? std::clamp(dot(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    return norm(p - (a + ab * t));
}

// Where the segments a0-a1 and b0-b1 cross, if they do.
std::optional<Point2d> crossing(const Point2d& a0, const Point2d& a1, const Point2d& b0, const Point2d& b1)
{
    const Point2d r = a1 - a0, s = b1 - b0;
    const double denominator = cross(r, s);
    if (denominator == 0)
        return std::nullopt;
    const double t = cross(b0 - a0, s) / denominator;
    const double u = cross(b0 - a0, r) / denominator;
    if (t < 0 || t > 1 || u < 0 || u > 1)
        return std::nullopt;
    return a0 + r * t;
}

class Builder {
public:
    Builder(const std::vector<CubicSegment>& pieces, const OffsetPath::Settings& settings)
        : pieces_(pieces), s_(settings)
    {
        // Shoelace area over points along the pieces: positive when the shape runs counter-clockwise.
        double area = 0;
        Point2d previous = pieces_.back().p3;
        for (const CubicSegment& piece : pieces_)
            for (int k = 1; k <= kFirstSplits; ++k) {
                const Point2d p = piece.at(double(k) / kFirstSplits);
                area += cross(previous, p);
                previous = p;
            }
        outwardSign_ = area >= 0 ? 1 : -1;
    }

    std::vector<Point2d> build()
    {
        std::vector<std::size_t> innerCorners;
        for (std::size_t i = 0; i < pieces_.size(); ++i) {
            appendPiece(pieces_[i]);
            if (joinNext(i))
                innerCorners.push_back(points_.size() - 1);
        }
        cutInnerCorners(innerCorners);
        return merged(startingAtSmallestX(points_));
    }

private:
    // Outward is to the right of the direction of travel round a counter-clockwise shape.
    Point2d outward(const Point2d& direction) const
    {
        return Point2d(direction.y, -direction.x) * double(outwardSign_);
    }

    Point2d offsetAt(const CubicSegment& piece, double t) const
    {
        return piece.at(t) + outward(piece.direction(t)) * s_.offset;
    }

    void appendPiece(const CubicSegment& piece)
    {
        double t0 = 0;
        Point2d q0 = offsetAt(piece, 0);
        points_.push_back(q0);
        for (int k = 1; k <= kFirstSplits; ++k) {
            const double t1 = double(k) / kFirstSplits;
            const Point2d q1 = offsetAt(piece, t1);
            refine(piece, t0, q0, t1, q1, 0);
            t0 = t1;
            q0 = q1;
        }
    }

    // Appends the points after q0 up to q1 that keep every move within the tolerance.
    void refine(const CubicSegment& piece, double t0, const Point2d& q0, double t1, const Point2d& q1, int depth)
    {
        double departure = 0;
        for (int k = 1; k < 4; ++k)
            departure = std::max(departure, distanceToSegment(offsetAt(piece, t0 + (t1 - t0) * k / 4), q0, q1));
        if (departure > s_.tolerance && norm(q1 - q0) > 2 * s_.minSpacing && depth < kMaxDepth) {
            const double tm = (t0 + t1) / 2;
            const Point2d qm = offsetAt(piece, tm);
            refine(piece, t0, q0, tm, qm, depth + 1);
            refine(piece, tm, qm, t1, q1, depth + 1);
            return;
        }
        points_.push_back(q1);
    }

    // The join from piece i to the next one: an arc round an outer corner; true for an inner
    // corner, whose offsets cross and are cut later.
    bool joinNext(std::size_t i)
    {
        const CubicSegment& next = pieces_[(i + 1) % pieces_.size()];
        const Point2d a = pieces_[i].direction(1), b = next.direction(0);
        const double turn = std::atan2(cross(a, b), dot(a, b));
        if (s_.offset * std::abs(turn) <= s_.tolerance / 100)
            return false;  // smooth: the offsets meet
        if (turn * outwardSign_ < 0)
            return true;
        // Outer corner: round it on the offset's radius, each step's chord within the tolerance.
        const double r = s_.offset;
        const double step = s_.tolerance >= r ? std::numbers::pi : 2 * std::acos(1 - s_.tolerance / r);
        const int steps = int(std::ceil(std::abs(turn) / step));
        const Point2d corner = next.p0;
        for (int k = 1; k < steps; ++k) {
            const double angle = turn * k / steps;
            const double c = std::cos(angle), s = std::sin(angle);
            points_.push_back(corner + outward(Point2d(a.x * c - a.y * s, a.x * s + a.y * c)) * r);
        }
        return false;
    }

    // At an inner corner the offset of the piece before overlaps the offset of the piece after:
    // both are cut where they cross, nearest the corner, and the loop between them goes.
    void cutInnerCorners(const std::vector<std::size_t>& corners)
    {
        const std::size_t n = points_.size();
        const auto count = std::ptrdiff_t(n);
        const std::ptrdiff_t window = std::min<std::ptrdiff_t>(kCrossingWindow, count / 2 - 2);
        std::vector<bool> removed(n, false);
        std::vector<std::optional<Point2d>> replaced(n);
        const auto at = [count](std::ptrdiff_t i) { return std::size_t((i % count + count) % count); };
        for (const std::size_t corner : corners) {
            const auto k = std::ptrdiff_t(corner);
            bool done = false;
            // Pairs of moves, one before the corner and one after it, nearest the corner first.
            for (std::ptrdiff_t sum = 0; sum <= 2 * window && !done; ++sum)
                for (std::ptrdiff_t u = std::max<std::ptrdiff_t>(0, sum - window); u <= std::min(sum, window) && !done;
                     ++u) {
                    const std::ptrdiff_t v = sum - u;
                    const std::size_t a0 = at(k - 1 - u), a1 = at(k - u), b0 = at(k + 1 + v), b1 = at(k + 2 + v);
                    const auto x = crossing(points_[a0], points_[a1], points_[b0], points_[b1]);
                    if (!x)
                        continue;
                    for (std::ptrdiff_t j = k - u; j <= k + 1 + v; ++j)
                        removed[at(j)] = true;
                    replaced[a1] = *x;
                    done = true;
                }
        }
        std::vector<Point2d> kept;
        for (std::size_t i = 0; i < n; ++i) {
            if (replaced[i])
                kept.push_back(*replaced[i]);
            else if (!removed[i])
                kept.push_back(points_[i]);
        }
        points_ = std::move(kept);
    }

    static std::vector<Point2d> startingAtSmallestX(std::vector<Point2d> points)
    {
        const auto first = std::min_element(points.begin(), points.end(),
                                            [](const Point2d& a, const Point2d& b) { return a.x < b.x; });
        std::rotate(points.begin(), first, points.end());
        return points;
    }

    // Drops every point nearer than the spacing to the last one kept, and the last points when
    // they are too near the start the path returns to.
    std::vector<Point2d> merged(const std::vector<Point2d>& points) const
    {
        std::vector<Point2d> kept;
        for (const Point2d& p : points)
            if (kept.empty() || norm(p - kept.back()) >= s_.minSpacing)
                kept.push_back(p);
        while (kept.size() > 1 && norm(kept.back() - kept.front()) < s_.minSpacing)
            kept.pop_back();
        return kept;
    }

    const std::vector<CubicSegment>& pieces_;
    const OffsetPath::Settings& s_;
    int outwardSign_ = 1;
    std::vector<Point2d> points_;
};

}  // namespace

std::vector<Point2d> OffsetPath::build(const std::vector<CubicSegment>& pieces, const Settings& settings)
{
    std::vector<CubicSegment> real;
    for (const CubicSegment& piece : pieces)
        if (norm(piece.p1 - piece.p0) + norm(piece.p2 - piece.p1) + norm(piece.p3 - piece.p2) > 0)
            real.push_back(piece);  // a piece that is a single point has no direction to offset along
    if (real.empty())
        return {};
    return Builder(real, settings).build();
}

}  // namespace marelune
