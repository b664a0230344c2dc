// Measures of a point list: the area of a section, how sharply the curve bends at each point,
// stations spread along x so that they crowd where the outline bends, and whether a point lies
// inside a closed list.
#include "geometry/Polygone3d.h"

#include <algorithm>
#include <cmath>

namespace marelune {

double Polygone3d::sectionArea() const
{
    // Trapezoids between each edge and the y axis, in the YZ plane (the shoelace formula).
    const auto trapezoid = [](const Point3d& a, const Point3d& b) { return (b.z + a.z) * (a.y - b.y) / 2; };
    double sum = 0;
    for (int i = 0; i + 1 < count_; ++i)
        sum += trapezoid((*this)[i], (*this)[i + 1]);
    if (count_ > 0 && !open_ && symetrique_ == Mirror::None)
        sum += trapezoid(last(), (*this)[0]);
    return symetrique_ == Mirror::AboutY ? 2 * sum : sum;
}

std::vector<double> Polygone3d::curvature() const
{
    // A plane curve bends in its own plane; a general list bends in space.
    std::vector<Point3d> points(pts_.begin(), pts_.begin() + count_);
    if (plan_ != PlaneCode::General) {
        for (Point3d& p : points) {
            const Point2d q = inPlane(p);
            p = {q.x, q.y, 0};
        }
    }
    return curvatureAlong(points);
}

std::vector<double> Polygone3d::curvatureStations(int m) const
{
    if (m <= 0 || count_ == 0)
        return {};
    const double from = minX();
    const double range = maxX() - from;
    std::vector<double> stations(std::size_t(m), from);
    if (m == 1)
        return stations;
    const double step = range / (m - 1);

    const std::vector<double> c = curvature();
    const auto [cmin, cmax] = std::minmax_element(c.begin(), c.end());
    if (*cmax - *cmin <= 0) {
        // Bending the same everywhere (a straight line, an arc): nothing to crowd toward.
        for (int k = 0; k < m; ++k)
            stations[std::size_t(k)] = from + k * step;
        return stations;
    }

    // Every point weighs 0.2 plus its share of the bending; the accumulated weight, scaled to
    // the x range and laid from minX, is read back as x: stations equally spaced in weight fall
    // close together where the curve bends.
    Polygone3d weight(count_, true, Mirror::None);
    double total = 0;
    for (int i = 0; i < count_; ++i) {
        total += (c[std::size_t(i)] - *cmin) / (*cmax - *cmin) + 0.2;
        weight[i] = {total, (*this)[i].x, 0};
    }
    for (int i = 0; i < count_; ++i)
        weight[i].x = from + weight[i].x * range / total;

    double target = from;
    for (int k = 0; k < m; ++k, target += step) {
        target = std::min(target, from + range);
        double x = 0;
        if (weight.yAtX(target, {&x, 1}) == 0)  // before the first point's weight: the first point
            x = (*this)[target < weight[0].x ? 0 : count_ - 1].x;
        stations[std::size_t(k)] = x;
    }
    return stations;
}

bool Polygone3d::encloses(const Point3d& p) const
{
    double sum = 0;
    for (int i = 0; i < count_; ++i) {
        const int j = i + 1 < count_ ? i + 1 : 0;
        sum += angleBetween((*this)[i] - p, (*this)[j] - p);
    }
    return std::fabs(sum) >= 6.28;
}

}  // namespace marelune
