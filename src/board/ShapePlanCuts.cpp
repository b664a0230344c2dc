// The hot-wire passes, station by station.
#include "board/ShapePlanCuts.h"
#include "geometry/Tolerances.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <numbers>

namespace marelune {

Point3d ShapePlanCuts::touchPoint(const Polygone3d& section, double a)
{
    // Turn the section so that the pass becomes level: the pass then touches it at its top
    // height, where the copy crosses that height. Of two crossings the outer one is taken, as
    // the pass slides over a level run to its outer end; a top crossed once only (the first or
    // last sample, the deck centre under a gentle pass) is the touch point itself.
    Polygone3d turned(section);
    const Point3d centre{section.count() > 0 ? section[0].x : 0, 0, 0};
    turned.rotateYZ(centre, a);
    const double top = turned.maxZ();
    std::array<double, 2> ys{};
    const int found = turned.yAtZ(top, ys);
    const double y = found == 2 ? std::max(ys[0], ys[1]) : found == 1 ? ys[0] : 0;
    Point3d touch{centre.x, y, top};
    if (a != 0)
        touch.rotateYZAbout(centre, -a);
    return touch;
}

double ShapePlanCuts::bevelSlope(const Polygone3d& middle, bool deckSide)
{
    if (middle.count() == 0)
        return 0;
    // The corner of the block the bevel cuts: the widest point's y, the highest (or lowest) z
    // of the section off its centre line.
    const int widest = middle.indexOfMax(Axis::Y);
    const double ym = middle[widest].y;
    const double ylo = ym > 0.01 ? 0.01 : ym;
    const int corner = deckSide ? middle.indexOfMaxZForY(ylo, ym) : middle.indexOfMinZForY(ylo, ym);
    if (corner < 0)
        return 0;  // the band holds the widest point unless the section's numbers are not numbers
    const double zm = middle[corner].z;

    // Of the rail segments between those two points, the one whose line, extended to the
    // block's faces, cuts the largest triangle off the corner. Level, upright and off-centre
    // pieces give no bevel; the first of equal scores wins.
    double best = 0;
    double yz = ym;  // where the winning line meets z = zm
    double zy = zm;  // where it meets y = ym
    for (int j = std::min(corner, widest); j < std::max(corner, widest); ++j) {
        const Point3d& p = middle[j];
        const Point3d& q = middle[j + 1];
        if (std::abs(q.z - p.z) < 0.01 || std::abs(q.y - p.y) < 0.01 || p.y < 0 || q.y < 0)
            continue;
        const double atTop = p.y + (zm - p.z) * (q.y - p.y) / (q.z - p.z);
        const double atSide = p.z + (ym - p.y) * (q.z - p.z) / (q.y - p.y);
        const double score = deckSide ? (ym - atTop) * (zm - atSide) : (atSide - zm) * (ym - atTop);
        if (score > best) {
            best = score;
            yz = atTop;
            zy = atSide;
        }
    }
    return std::abs(ym - yz) > kMinSpan ? (zm - zy) / (ym - yz) : 0;
}

void ShapePlanCuts::traceBevel(double s, Polygone3d& touch, Polygone3d& level, Polygone3d& side) const
{
    assert(sections.size() == core.size());
    double a = std::atan(s);
    if (a < 0)
        a += std::numbers::pi;  // a pass rising toward the rail touches the bottom side
    for (std::size_t k = 0; k < core.size(); ++k) {
        const int i = int(k);
        const Polygone3d& c = core[k];
        if (c.count() == 0) {
            // No core to touch: the three points mark the section's centre line.
            const Polygone3d& section = sections[k];
            const Point3d middle = section.count() > 0 ? (section[0] + section.last()) / 2 : Point3d{};
            touch[i] = level[i] = side[i] = middle;
            continue;
        }
        const double ymax = c.maxY();
        const double zmin = c.minZ();
        const double zmax = c.maxZ();
        const double x0 = c[0].x;
        const Point3d t = touchPoint(c, a);
        touch[i] = t;
        if (s == 0)
            level[i] = {x0, t.y, zmax};  // a level pass lies on the top of the block: it touches there
        else if (a < std::numbers::pi / 2)
            level[i] = {x0, t.y - (zmax - t.z) / s, zmax};
        else
            level[i] = {x0, t.y + (t.z - zmin) / s, zmin};
        side[i] = {x0, ymax, t.z - s * (ymax - t.y)};
    }
}

void ShapePlanCuts::traceAngleCut(double a, const Polygone3d& s1Y, const Polygone3d& s1Z, Polygone3d& touch,
                                  Polygone3d& onBevel, Polygone3d& onFace, BlockFace face) const
{
    assert(s1Y.count() >= int(core.size()) && s1Z.count() >= int(core.size()));
    const double c = 1 / std::tan(a);  // the pass is y = T.y - c (z - T.z)
    for (std::size_t k = 0; k < core.size(); ++k) {
        const int i = int(k);
        const Polygone3d& section = core[k];
        if (section.count() == 0) {
            touch[i] = onBevel[i] = onFace[i] = {};
            continue;
        }
        const double x0 = section[0].x;
        const Point3d t = touchPoint(section, a);
        touch[i] = t;

        // The S1 bevel through its two block points, as y = q2.y + m (z - q2.z).
        const Point3d& q1 = s1Y[i];
        const Point3d& q2 = s1Z[i];
        const double m = q1.z != q2.z ? (q1.y - q2.y) / (q1.z - q2.z) : 0;
        double z = 0;
        double y = t.y + c * t.z;
        if (-c - m != 0) {
            z = (q2.y - m * q2.z - c * t.z - t.y) / (-c - m);
            y = t.y - c * (z - t.z);
        }
        onBevel[i] = {x0, y, z};

        if (face == BlockFace::Top) {
            const double zmax = section.maxZ();
            onFace[i] = {x0, t.y - (zmax - t.z) * c, zmax};
        } else {
            const double ymax = section.maxY();
            onFace[i] = {x0, ymax, t.z - (ymax - t.y) / c};
        }
    }
}

}  // namespace marelune
