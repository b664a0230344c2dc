// Questions asked of a point list along its length: where it crosses a given x, y or z (a width
// at a station, the deck and bottom of a section at a height), lengths between two stations,
// the point a given distance along it, the segment nearest a click, and the highest or lowest
// point within a band of y.
#include "geometry/Polygone3d.h"

#include "geometry/Segment3d.h"
#include "geometry/Tolerances.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace marelune {

namespace {

using Coord = double Point3d::*;

constexpr double kCrossingTolerance = 0.0001;  // cm
constexpr double kWalkTolerance = 0.0001;      // cm
constexpr double kShortestStep = 1e-10;        // cm: forward walks never stop inside a shorter segment

// The outcome of a search for crossings: how many were found, and where the search stopped (the
// segment of the last result wanted, count - 1 when it ran to the end, or the end point beyond
// which the value lies).
struct Search {
    int found = 0;
    int index = 0;
};

// The crossings of the polyline with `searched` = v, in segment order. Each gives the value of
// `result1` (and of `result2` when that output is given) there, interpolated along its segment.
// As many results as out1 holds at most.
Search crossings(const Polygone3d& list, Coord searched, double v, Coord result1, std::span<double> out1,
                 Coord result2 = nullptr, std::span<double> out2 = {})
{
    const int wanted = int(out1.size());
    if (wanted == 0)
        return {};
    out1[0] = 0;
    if (!out2.empty())
        out2[0] = 0;
    int found = 0;
    for (int j = 0; j + 1 < list.count(); ++j) {
        const Point3d& p = list[j];
        const Point3d& q = list[j + 1];
        const double a = p.*searched;
        const double b = q.*searched;
        if (v < std::min(a, b) - kCrossingTolerance || v > std::max(a, b) + kCrossingTolerance)
            continue;
        const double t = a == b ? 0 : (v - a) / (b - a);
        out1[std::size_t(found)] = p.*result1 + (q.*result1 - p.*result1) * t;
        if (result2)
            out2[std::size_t(found)] = p.*result2 + (q.*result2 - p.*result2) * t;
        if (++found == wanted)
            return {found, j};
    }
    return {found, std::max(list.count() - 1, 0)};
}

// The end point `end` given as the only (not found) result.
Search beyondEnd(const Polygone3d& list, int end, Coord result1, std::span<double> out1, Coord result2,
                 std::span<double> out2)
{
    out1[0] = list[end].*result1;
    out2[0] = list[end].*result2;
    return {0, end};
}

// yzAtX, which also tells where the search stopped.
Search searchYZAtX(const Polygone3d& list, double x, std::span<double> outY, std::span<double> outZ)
{
    if (outY.empty() || outZ.empty())
        return {};
    if (list.count() > 0) {
        // Beyond an end: no crossing, but the end on that side.
        const int low = list.indexOfMin(Axis::X);
        if (x < list[low].x)
            return beyondEnd(list, low, &Point3d::y, outY, &Point3d::z, outZ);
        const int high = list.indexOfMax(Axis::X);
        if (x > list[high].x)
            return beyondEnd(list, high, &Point3d::y, outY, &Point3d::z, outZ);
    }
    return crossings(list, &Point3d::x, x, &Point3d::y, outY, &Point3d::z, outZ);
}

}  // namespace

int Polygone3d::yAtX(double x, std::span<double> out) const
{
    return crossings(*this, &Point3d::x, x, &Point3d::y, out).found;
}

int Polygone3d::zAtX(double x, std::span<double> out) const
{
    return crossings(*this, &Point3d::x, x, &Point3d::z, out).found;
}

int Polygone3d::yAtZ(double z, std::span<double> out) const
{
    return crossings(*this, &Point3d::z, z, &Point3d::y, out).found;
}

int Polygone3d::zAtY(double y, std::span<double> out) const
{
    // A mirrored half section answers for its other half too.
    if (symetrique_ == Mirror::AboutY && y < 0)
        y = -y;
    return crossings(*this, &Point3d::y, y, &Point3d::z, out).found;
}

int Polygone3d::yzAtX(double x, std::span<double> outY, std::span<double> outZ) const
{
    return searchYZAtX(*this, x, outY, outZ).found;
}

int Polygone3d::xzAtY(double y, std::span<double> outX, std::span<double> outZ) const
{
    if (outX.empty() || outZ.empty())
        return 0;
    if (count_ > 0) {
        // Below the list: the end on that side, which for a mirrored half is the mirror image of
        // its widest point (the same x and z).
        const int low = symetrique_ == Mirror::AboutY ? indexOfMax(Axis::Y) : indexOfMin(Axis::Y);
        if (y < minY())
            return beyondEnd(*this, low, &Point3d::x, outX, &Point3d::z, outZ).found;
        const int high = indexOfMax(Axis::Y);
        if (y > (*this)[high].y)
            return beyondEnd(*this, high, &Point3d::x, outX, &Point3d::z, outZ).found;
    }
    return crossings(*this, &Point3d::y, y, &Point3d::x, outX, &Point3d::z, outZ).found;
}

double Polygone3d::lengthBetweenX(double a, double b) const
{
    if (count_ == 0)
        return 0;
    if (a > b)
        std::swap(a, b);
    double y = 0;
    double z = 0;
    const int j = searchYZAtX(*this, a, {&y, 1}, {&z, 1}).index;
    const Point3d A{a, y, z};
    const int c = (*this)[j].x < a ? j + 1 : j;  // first whole point after A
    const int jb = searchYZAtX(*this, b, {&y, 1}, {&z, 1}).index;
    const Point3d B{b, y, z};
    const int e = (*this)[jb].x > b && jb > 0 ? jb - 1 : jb;  // last whole point before B
    if (c > e)
        return norm(B - A);  // both stations on one segment
    return norm((*this)[c] - A) + lengthBetween(c, e) + norm(B - (*this)[e]);
}

namespace {

// One step of a walk along the list: the segment from `from` to `to`, both indices of the list.
// `mirrored` steps run on the mirror image of the list (y negated).
struct Step {
    int from = 0;
    int to = 0;
    bool mirrored = false;
};

// The steps of a forward walk from point i round the whole figure: to the last point, then for a
// mirrored half back along its mirror image to the first point, for any other list along the
// closing segment to the first point; then on from the first point. One lap ends back at point i.
class ForwardLap {
public:
    ForwardLap(const Polygone3d& list, int start)
        : n_(list.count()), mirror_(list.symetrique() == Mirror::AboutY), at_(start)
    {
    }

    Step next()
    {
        Step s;
        if (!onMirror_ && at_ < n_ - 1)
            s = {at_, at_ + 1, false};
        else if (!onMirror_ && mirror_)
            s = {n_ - 1, n_ - 2, true};
        else if (!onMirror_)
            s = {n_ - 1, 0, false};
        else if (at_ > 0)
            s = {at_, at_ - 1, true};
        else
            s = {0, 1, false};  // past the far end of the mirror image: round again
        onMirror_ = s.mirrored;
        at_ = s.to;
        return s;
    }

    int stepsPerLap() const { return mirror_ ? 2 * (n_ - 1) : n_; }

private:
    int n_;
    bool mirror_;
    bool onMirror_ = false;
    int at_;
};

// The steps of a backward walk from point i: down to the first point, across to the last, and on.
class BackwardLap {
public:
    BackwardLap(const Polygone3d& list, int start) : n_(list.count()), at_(start) {}

    Step next()
    {
        const Step s{at_, at_ > 0 ? at_ - 1 : n_ - 1, false};
        at_ = s.to;
        return s;
    }

    int stepsPerLap() const { return n_; }

private:
    int n_;
    int at_;
};

Point3d onMirror(Point3d p, bool mirrored)
{
    if (mirrored)
        p.y = -p.y;
    return p;
}

// Walks `distance` (> 0) along the steps of `lap`; the result lies inside the first step whose end
// reaches the distance (within the walk tolerance). `forward` walks pass over steps too short to
// divide. A walk longer than the figure goes round it again; a figure of no length leaves the
// result at the start.
template <typename Lap>
Point3d walk(const Polygone3d& list, int start, double distance, bool forward, Lap lap)
{
    const int perLap = lap.stepsPerLap();
    double lapLength = 0;
    Lap probe = lap;
    for (int k = 0; k < perLap; ++k) {
        const Step s = probe.next();
        lapLength += norm(list[s.to] - list[s.from]);
    }
    if (lapLength > 0 && distance > lapLength)
        distance = std::fmod(distance, lapLength);

    double walked = 0;
    for (int k = 0; k < 2 * perLap; ++k) {
        const Step s = lap.next();
        const Point3d& a = list[s.from];
        const Point3d& b = list[s.to];
        const double r = norm(b - a);
        if (walked + r >= distance - kWalkTolerance && (!forward || r > kShortestStep)) {
            // A backward walk can end exactly on a segment of no length: its start is the point.
            const Point3d p = r > 0 ? a + (b - a) * ((distance - walked) / r) : a;
            return onMirror(p, s.mirrored);
        }
        walked += r;
    }
    return list[start];
}

}  // namespace

int Polygone3d::pointAtDistance(int i, double d, Point3d& out) const
{
    if (d == 0 || count_ < 2)
        out = (*this)[i];
    else if (d > 0)
        out = walk(*this, i, d, true, ForwardLap(*this, i));
    else
        out = walk(*this, i, -d, false, BackwardLap(*this, i));
    return 1;
}

PointOnSegment Polygone3d::pointAlong(int i, double d) const
{
    if (d <= 0)
        return {(*this)[i], i};
    double walked = 0;
    double lastStep = 0;
    int k = i;
    while (k < count_ - 1 && walked < d) {
        lastStep = norm((*this)[k + 1] - (*this)[k]);
        walked += lastStep;
        ++k;
    }
    if (walked < d) {
        // Shorter than asked: the end of the list, reached along its last segment.
        return {last(), std::max(count_ - 2, 0)};
    }
    // Back from point k toward k - 1 by the overshoot.
    const double t = lastStep > kMinSpan ? (walked - d) / lastStep : 0.5;
    return {(*this)[k] * (1 - t) + (*this)[k - 1] * t, k - 1};
}

int Polygone3d::nearestSegment(int i, int r, const Point3d& p, double* distance) const
{
    if (count_ == 0)
        return 0;
    if (i - r >= count_)
        return count_ - 1;
    if (i + r < 0)
        return 0;
    const int first = std::max(i - r, 0);
    const int end = std::min(count_ - 1, i + r);
    int best = first;
    double bestD2 = dot(p - (*this)[first], p - (*this)[first]);  // a window without a segment: the point
    for (int j = first; j < end; ++j) {
        const Point3d foot = footOnLine(Segment3d((*this)[j], (*this)[j + 1]), p);
        const double d2 = dot(p - foot, p - foot);
        if (j == first || d2 < bestD2)
            best = j, bestD2 = d2;
    }
    if (distance)
        *distance = std::sqrt(bestD2);
    return best;
}

namespace {

// The first point with a <= y <= b whose z is the largest (or the smallest); -1 when none.
int extremeZForY(const Polygone3d& list, double a, double b, bool highest)
{
    int best = -1;
    for (int i = 0; i < list.count(); ++i) {
        const Point3d& p = list[i];
        if (p.y >= a && p.y <= b && (best < 0 || (highest ? p.z > list[best].z : p.z < list[best].z)))
            best = i;
    }
    return best;
}

}  // namespace

int Polygone3d::indexOfMaxZForY(double a, double b) const { return extremeZForY(*this, a, b, true); }
int Polygone3d::indexOfMinZForY(double a, double b) const { return extremeZForY(*this, a, b, false); }

}  // namespace marelune
