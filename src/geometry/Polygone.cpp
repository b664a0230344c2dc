// Storage, extents, inside test and curvature of a projected point list (drawn in render/).
#include "geometry/Polygone.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace marelune {

Polygone::Polygone(int n, bool open_) : open(open_), count_(std::max(n, 0)), pts_(std::size_t(std::max(n, 0))) {}

void Polygone::set(int i, const Point2d& p)
{
    if (i < 0 || i >= count())
        throw std::out_of_range("Polygone::set: Indice hors cadre");
    (*this)[i] = p;
}

namespace {

// The smallest or the largest coordinate picked by `coord` over the list; 0 when empty.
template <typename Coord>
double extreme(const Polygone& list, Coord coord, bool smallest)
{
    if (list.count() == 0)
        return 0;
    double best = smallest ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest();
    for (int i = 0; i < list.count(); ++i)
        best = smallest ? std::min(best, coord(list[i])) : std::max(best, coord(list[i]));
    return best;
}

double xOf(const Point2d& p) { return p.x; }
double yOf(const Point2d& p) { return p.y; }

}  // namespace

double Polygone::minX() const { return extreme(*this, xOf, true); }
double Polygone::maxX() const { return extreme(*this, xOf, false); }
double Polygone::minY() const { return extreme(*this, yOf, true); }
double Polygone::maxY() const { return extreme(*this, yOf, false); }

bool Polygone::contains(const Point2d& q) const
{
    double sum = 0;
    for (int i = 0; i < count(); ++i) {
        const int j = i + 1 < count() ? i + 1 : 0;
        sum += signedAngle((*this)[i] - q, (*this)[j] - q);
    }
    return std::fabs(sum) >= 6.28;  // a hair under 2 pi: rounding never loses a full turn
}

std::vector<double> Polygone::curvature() const
{
    std::vector<Point3d> flat;
    flat.reserve(std::size_t(count()));
    for (int i = 0; i < count(); ++i)
        flat.push_back({(*this)[i].x, (*this)[i].y, 0});
    return curvatureAlong(flat);
}

std::vector<double> curvatureAlong(std::span<const Point3d> points)
{
    const std::size_t n = points.size();
    std::vector<double> c(n, 0.0);
    if (n < 3)
        return c;
    for (std::size_t i = 1; i + 1 < n; ++i) {
        // Circumradius R = |ab| |bc| |ca| / (2 |ab x ac|): 1/R needs no division by the area,
        // and aligned points (no area) give 0 rather than an infinite radius.
        const Point3d ab = points[i] - points[i - 1];
        const Point3d ac = points[i + 1] - points[i - 1];
        const double sides = norm(ab) * norm(points[i + 1] - points[i]) * norm(ac);
        c[i] = sides == 0 ? 0 : 2 * norm(cross(ab, ac)) / sides;
    }
    c.front() = c[1];
    c.back() = c[n - 2];
    return c;
}

}  // namespace marelune
