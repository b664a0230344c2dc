// Lists made from other lists: the parallel curve a skin thickness inside a section, the deck
// line laid on the hull, the outline projected along it, a section blended between two slices,
// resampled and thinned copies, and the flat 2D lists of a curve's own plane.
#include "geometry/Polygone3d.h"

#include "geometry/BlendWeights.h"
#include "geometry/Segment2d.h"
#include "geometry/Segment3d.h"
#include "geometry/Tolerances.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

namespace marelune {

namespace {

// A point of an axis plane lifted back to 3D with its third coordinate (the one along the
// plane's normal) taken from `original`.
Point3d fromPlane(const Point2d& q, const Point3d& original, PlaneCode plan)
{
    if (plan == PlaneCode::XY)
        return {q.x, q.y, original.z};
    if (plan == PlaneCode::XZ)
        return {q.x, original.y, q.y};
    return {original.x, q.x, q.y};
}

Point3d planeNormal(PlaneCode plan)
{
    return plan == PlaneCode::XY ? Point3d{0, 0, 1} : plan == PlaneCode::XZ ? Point3d{0, 1, 0} : Point3d{1, 0, 0};
}

struct OffsetSegment {
    Point3d a;
    Point3d b;
};

// Where two neighbouring offset segments meet, at the offset of curve point p. Collinear
// neighbours share their end exactly and give it back unchanged (so a zero offset returns the
// curve itself); parallel ones have no meeting point and give the offset of their shared point.
// A plane curve is joined in its own plane and keeps p's coordinate along the plane's normal.
Point3d join(const Polygone3d& curve, const OffsetSegment& before, const OffsetSegment& after, const Point3d& p)
{
    const PlaneCode plan = curve.plan();
    if (before.b == after.a)
        return before.b;
    if (plan == PlaneCode::General) {
        const Segment3d l1(before.a, before.b);
        const Segment3d l2(after.a, after.b);
        if (norm(cross(l1.direction, l2.direction)) < kParallel)
            return after.a;
        return intersect3d(l1, l2);
    }
    const Segment2d l1(curve.inPlane(before.a), curve.inPlane(before.b));
    const Segment2d l2(curve.inPlane(after.a), curve.inPlane(after.b));
    if (parallel(l1, l2))
        return after.a;
    return fromPlane(intersect(l1, l2).point, p, plan);
}

}  // namespace

Polygone3d Polygone3d::offsetCurve(double d, const Point3d& side) const
{
    Polygone3d result(*this);
    if (count_ < 2)
        return result;

    // A closed figure is offset all the way round; a last point repeating the first (a sampled
    // closed curve) is the same corner as the first.
    const bool closed = !open_ && symetrique_ == Mirror::None;
    const bool repeatsFirst = closed && last() == (*this)[0];
    const int n = repeatsFirst ? count_ - 1 : count_;
    const int segments = closed ? n : count_ - 1;
    const auto at = [&](int k) -> const Point3d& { return (*this)[k % n]; };

    // Unscaled offset directions s = normal x u, and the side sign from the first segment that has one.
    std::vector<Point3d> s(static_cast<std::size_t>(segments));
    double sign = 0;
    for (int j = 0; j < segments; ++j) {
        const Point3d u = at(j + 1) - at(j);
        Point3d normal = planeNormal(plan_);
        if (plan_ == PlaneCode::General)  // the last segment of an open 3D list has no third point: none
            normal = closed || j + 2 < count_ ? cross(at(j + 2) - at(j), u) : Point3d{};
        s[std::size_t(j)] = cross(normal, u);
        if (sign == 0 && norm(s[std::size_t(j)]) > kNegligible)
            sign = dot(side - at(j), s[std::size_t(j)]) > 0 ? 1 : -1;
    }
    if (sign == 0)
        return result;  // no segment gives a direction: nothing to offset along

    // Scaled to the distance; a segment without a direction keeps the one before it (the first
    // with a direction for those at the start).
    Point3d previous;
    for (const Point3d& v : s) {
        if (norm(v) > kNegligible) {
            previous = v * (sign * d / norm(v));
            break;
        }
    }
    std::vector<OffsetSegment> offsets;
    offsets.reserve(s.size());
    for (int j = 0; j < segments; ++j) {
        const Point3d& v = s[std::size_t(j)];
        if (norm(v) > kNegligible)
            previous = v * (sign * d / norm(v));
        offsets.push_back({at(j) + previous, at(j + 1) + previous});
    }

    if (closed) {
        for (int j = 0; j < n; ++j)
            result[j] = join(*this, offsets[std::size_t((j + segments - 1) % segments)], offsets[std::size_t(j)], at(j));
        if (repeatsFirst)
            result[count_ - 1] = result[0];
        return result;
    }
    result[0] = offsets.front().a;
    for (int j = 1; j < count_ - 1; ++j)
        result[j] = join(*this, offsets[std::size_t(j - 1)], offsets[std::size_t(j)], (*this)[j]);
    result[count_ - 1] = offsets.back().b;
    return result;
}

Polygone3d Polygone3d::deckLine(const Polygone3d& thickness) const
{
    Polygone3d deck(thickness.count(), open_, symetrique_);
    deck.plan_ = plan_;
    if (count_ == 0)
        return deck;
    const double hullLength = length();
    for (int i = 0; i < thickness.count(); ++i) {
        const Point3d& t = thickness[i];
        const PointOnSegment h = pointAlong(0, std::max(t.x, 0.0) * hullLength);
        const Point2d onHull = Point2d::xz(h.point);
        // The hull runs from the start of the segment h lies on toward h. Where h is that point
        // itself (the tail, t = 0) it runs along its next segment of some length, so the
        // thickness there still stands square to the hull instead of collapsing onto it.
        Point2d from = Point2d::xz((*this)[h.segment]);
        if (std::hypot(onHull.x - from.x, onHull.y - from.y) < 1e-8) {
            for (int k = h.segment; k + 1 < count_; ++k) {
                const Point2d run = Point2d::xz((*this)[k + 1]) - Point2d::xz((*this)[k]);
                if (std::hypot(run.x, run.y) >= 1e-8) {
                    from = onHull - run;
                    break;
                }
            }
        }
        const Point2d p = offsetPerpendicular(from, onHull, t.z);
        deck[i] = {p.x, 0, p.y};
    }
    return deck;
}

Polygone3d Polygone3d::projectedOutline(const Polygone3d& developed) const
{
    Polygone3d projected(developed);
    for (int j = 0; j < projected.count(); ++j) {
        Point3d& p = projected[j];
        Point3d onHull = count_ > 0 ? (*this)[0] : Point3d{};
        if (count_ > 0)
            pointAtDistance(0, p.x, onHull);
        p.x = onHull.x;
        p.z = 0;
    }
    return projected;
}

Polygone3d Polygone3d::blendPolylines(double x, const Polygone3d& lower, const Polygone3d& upper, double width,
                                      double height)
{
    const Polygone3d& model = upper.count() > lower.count() ? upper : lower;
    const BlendWeights k =
        BlendWeights::between(x, BlendWeights::Slice::of(lower), BlendWeights::Slice::of(upper), width, height);
    // The point of a list at index i, or its last one when it is shorter (none when empty).
    const auto partner = [](const Polygone3d& list, int i) {
        return list.count() == 0 ? Point3d{} : list[std::min(i, list.count() - 1)];
    };
    Polygone3d result(model.count(), model.open_, model.symetrique_);
    result.plan_ = model.plan_;
    for (int i = 0; i < model.count(); ++i) {
        const Point3d a = partner(lower, i);
        const Point3d b = partner(upper, i);
        result[i] = {x, b.y * k.ky2 + a.y * k.ky1, b.z * k.kz2 + a.z * k.kz1};
    }
    return result;
}

void Polygone3d::resampleRange(int m, int start, int end)
{
    if (m == end - start || count_ == 0)
        return;
    const int newCount = count_ + m + start - end;
    std::vector<Point3d> fresh(std::size_t(std::max(newCount, 2)));
    std::copy_n(pts_.begin(), start, fresh.begin());
    for (int k = 0; k < m; ++k) {
        const double at = start + k * double(end - start) / m;
        fresh[std::size_t(start + k)] = (*this)[std::min(int(at + 0.5), count_ - 1)];
    }
    std::copy(pts_.begin() + end, pts_.begin() + count_, fresh.begin() + start + m);
    if (newCount > 0)
        fresh[std::size_t(newCount - 1)] = last();
    pts_ = std::move(fresh);
    count_ = newCount;
}

Polygone3d Polygone3d::decimate(int m) const
{
    const int kept = std::max(std::min(m, count_), 0);
    Polygone3d result(kept, true, Mirror::None);
    if (kept == 0)
        return result;
    const double step = double(count_) / kept;
    double at = 0;
    for (int k = 0; k < kept; ++k, at += step)
        result[k] = (*this)[std::min(int(at), count_ - 1)];
    result[kept - 1] = last();
    return result;
}

Polygone3d Polygone3d::uniquePoints() const
{
    // Walking from the end, a point is kept the first time it is met: of equal points the last stays.
    std::set<std::tuple<double, double, double>> seen;
    std::vector<Point3d> kept;
    for (int i = count_ - 1; i >= 0; --i) {
        const Point3d& p = (*this)[i];
        if (seen.insert({p.x, p.y, p.z}).second)
            kept.push_back(p);
    }
    Polygone3d result(int(kept.size()), open_, symetrique_);
    std::reverse_copy(kept.begin(), kept.end(), result.pts_.begin());
    return result;
}

namespace {

Polygone flatten(const Polygone3d& list, Point2d (*coords)(const Point3d&))
{
    Polygone flat(list.count(), list.open());
    for (int i = 0; i < list.count(); ++i)
        flat[i] = coords(list[i]);
    return flat;
}

}  // namespace

Point2d Polygone3d::inPlane(const Point3d& p) const
{
    return plan_ == PlaneCode::XY ? Point2d::xy(p) : plan_ == PlaneCode::XZ ? Point2d::xz(p) : Point2d::yz(p);
}

Polygone Polygone3d::toXY() const { return flatten(*this, &Point2d::xy); }
Polygone Polygone3d::toXZ() const { return flatten(*this, &Point2d::xz); }
Polygone Polygone3d::toYZ() const { return flatten(*this, &Point2d::yz); }

Polygone3d Polygone3d::fromPolygone(const Polygone& list)
{
    Polygone3d result(list.count(), list.open, Mirror::None);
    for (int i = 0; i < list.count(); ++i)
        result[i] = {list[i].x, list[i].y, 0};
    return result;
}

}  // namespace marelune
