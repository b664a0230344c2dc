// The point list itself: storage and editing, whole-list transforms, lengths, nearest points
// and extents.
#include "geometry/Polygone3d.h"
#include "geometry/Tolerances.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace marelune {

// Storage for at least two points: the first control point and the first sample of a curve can
// always be read, even before it has any.
Polygone3d::Polygone3d(int n, bool open, Mirror symetrique)
    : open_(open), symetrique_(symetrique), count_(n), pts_(std::size_t(std::max(n, 2)))
{
}

Polygone3d::Polygone3d(const Polygone3d& other)
    : open_(other.open_),
      symetrique_(other.symetrique_),
      plan_(other.plan_),
      count_(other.count()),
      pts_(std::size_t(std::max(other.capacity(), 2)))
{
    std::copy_n(other.pts_.begin(), other.count(), pts_.begin());
}

Polygone3d& Polygone3d::operator=(const Polygone3d& other)
{
    if (this != &other)
        assign(other);
    return *this;
}

void Polygone3d::assign(const Polygone3d& other)
{
    if (capacity() < other.capacity())
        pts_.assign(other.pts_.size(), Point3d{});
    count_ = other.count();
    std::copy_n(other.pts_.begin(), other.count(), pts_.begin());
    open_ = other.open_;
    symetrique_ = other.symetrique_;
    plan_ = other.plan_;
}

void Polygone3d::store(int i, const Point3d& p) { (*this)[i] = p; }
void Polygone3d::set(int i, const Point3d& p) { store(i, p); }
void Polygone3d::move(int i, const Point3d& d) { (*this)[i] += d; }
void Polygone3d::setSymetrique(Mirror s) { symetrique_ = s; }

void Polygone3d::insertAt(int i, const Point3d& p)
{
    // The storage ends at the new count: insertions are rare edits, not a growth path.
    pts_.resize(std::size_t(count_));
    pts_.insert(pts_.begin() + i, p);
    ++count_;
    if (capacity() < 2)
        pts_.resize(2);
}

void Polygone3d::removeAt(int i)
{
    std::move(pts_.begin() + i + 1, pts_.begin() + count_, pts_.begin() + i);
    --count_;
}

void Polygone3d::resize(int n)
{
    if (n > capacity())
        pts_.resize(std::size_t(n));
    count_ = n;
}

void Polygone3d::append(const Point3d& p)
{
    if (count_ < capacity())
        (*this)[count_] = p;
    else
        pts_.push_back(p);
    ++count_;
}

void Polygone3d::translate(const Point3d& v)
{
    for (int i = 0; i < count_; ++i)
        (*this)[i] += v;
}

void Polygone3d::untranslate(const Point3d& v)
{
    for (int i = 0; i < count_; ++i)
        (*this)[i] -= v;
}

void Polygone3d::scaleBy(const Point3d& s)
{
    for (int i = 0; i < count_; ++i)
        (*this)[i] *= s;
}

void Polygone3d::rotateXZ(const Point3d& centre, double angle)
{
    if (angle == 0)
        return;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    for (int i = 0; i < count_; ++i)
        (*this)[i].rotateXZAbout(centre, c, s);
}

void Polygone3d::rotateYZ(const Point3d& centre, double angle)
{
    if (angle == 0)
        return;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    for (int i = 0; i < count_; ++i)
        (*this)[i].rotateYZAbout(centre, c, s);
}

void Polygone3d::rotateAboutZ(double angle)
{
    if (angle == 0)
        return;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    for (int i = 0; i < count_; ++i) {
        Point3d& p = (*this)[i];
        const double x = p.x;
        p.x = x * c - p.y * s;
        p.y = p.y * c + x * s;
    }
}

void Polygone3d::rotateAboutY(double angle)
{
    rotateXZ({}, angle);
}

void Polygone3d::rescaleX(double a, double b)
{
    const double mn = minX();
    const double mx = maxX();
    // A list of (almost) constant x is only moved, never blown up by a near-zero range.
    const double k = mx - mn > kSamePoint ? (b - a) / (mx - mn) : 1.0;
    for (int i = 0; i < count_; ++i)
        (*this)[i].x = a + k * ((*this)[i].x - mn);
}

double Polygone3d::lengthBetween(int i, int j) const
{
    double sum = 0;
    for (int k = i; k < j; ++k)
        sum += norm((*this)[k + 1] - (*this)[k]);
    return sum;
}

double Polygone3d::length() const
{
    if (count_ == 0)
        return 0;
    double sum = lengthBetween(0, count_ - 1);
    if (!open_)
        sum += norm((*this)[0] - last());
    return symetrique_ != Mirror::None ? 2 * sum : sum;
}

namespace {

double distance2(const Point3d& a, const Point3d& b)
{
    const Point3d d = a - b;
    return dot(d, d);
}

}  // namespace

int Polygone3d::nearestPoint(const Point3d& p, double* distance2Out) const
{
    if (count_ == 0)
        return 0;
    int best = 0;
    double bestD2 = std::numeric_limits<double>::max();
    for (int i = 0; i < count_; ++i) {
        const double d2 = distance2(p, (*this)[i]);
        if (d2 < bestD2)
            best = i, bestD2 = d2;
    }
    if (symetrique_ == Mirror::AboutY) {
        // The other half of the shape: a point near the mirror image is near this half's point.
        for (int i = 0; i < count_; ++i) {
            const Point3d& q = (*this)[i];
            const double d2 = distance2(p, {q.x, -q.y, q.z});
            if (d2 < bestD2)
                best = i, bestD2 = d2;
        }
    }
    if (distance2Out)
        *distance2Out = bestD2;
    return best;
}

int Polygone3d::indexOf(const Point3d& p) const
{
    for (int i = 0; i < count_; ++i) {
        if (norm(p - (*this)[i]) < kSamePoint)
            return i;
    }
    return -1;
}

namespace {

using Coord = double Point3d::*;

Coord coordinate(Axis axis)
{
    return axis == Axis::X ? &Point3d::x : axis == Axis::Y ? &Point3d::y : &Point3d::z;
}

// The first point whose coordinate along `axis` is the smallest (or the largest); -1 when empty.
int extremeIndex(const Polygone3d& list, Axis axis, bool smallest)
{
    const Coord coord = coordinate(axis);
    int best = -1;
    for (int i = 0; i < list.count(); ++i) {
        const double v = list[i].*coord;
        if (best < 0 || (smallest ? v < list[best].*coord : v > list[best].*coord))
            best = i;
    }
    return best;
}

double extreme(const Polygone3d& list, Axis axis, bool smallest)
{
    const int i = extremeIndex(list, axis, smallest);
    return i < 0 ? 0 : list[i].*coordinate(axis);
}

}  // namespace

int Polygone3d::indexOfMin(Axis axis) const { return extremeIndex(*this, axis, true); }
int Polygone3d::indexOfMax(Axis axis) const { return extremeIndex(*this, axis, false); }

double Polygone3d::minX() const { return extreme(*this, Axis::X, true); }
double Polygone3d::maxX() const { return extreme(*this, Axis::X, false); }

double Polygone3d::minY() const
{
    // A mirrored half reaches as far to -y as its other half's mirror image reaches to +y.
    if (symetrique_ == Mirror::AboutY)
        return -maxY();
    return extreme(*this, Axis::Y, true);
}

double Polygone3d::maxY() const { return extreme(*this, Axis::Y, false); }
double Polygone3d::minZ() const { return extreme(*this, Axis::Z, true); }
double Polygone3d::maxZ() const { return extreme(*this, Axis::Z, false); }

}  // namespace marelune
