// Plan area, centres, skin area and the bottom's length over the curve.
#include "board/ShapeMeasurements.h"

#include "board/PlancheStd.h"
#include "board/VolumeIntegral.h"
#include "geometry/Point2d.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace marelune {

namespace {

struct AreaAndCentre {
    double area = 0;    // cm^2
    double centre = 0;  // station, cm
};

// The half outline (from the tail to the nose, y >= 0) closed along the centre line, as a
// polygon in plan: its area by the shoelace formula and the x of its centroid. The mirrored half
// doubles the area and leaves the centroid's station where it is.
AreaAndCentre halfOutline(const Polygone3d& outline)
{
    if (outline.count() < 2)
        return {};
    std::vector<Point2d> polygon;
    for (int i = 0; i < outline.count(); ++i)
        polygon.push_back({outline[i].x, outline[i].y});
    polygon.push_back({outline.last().x, 0.0});
    polygon.push_back({outline[0].x, 0.0});
    double twiceArea = 0;
    double moment = 0;  // 6 x the first moment about x = 0, signed as the area
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point2d& a = polygon[i];
        const Point2d& b = polygon[(i + 1) % polygon.size()];
        const double cross = a.x * b.y - b.x * a.y;
        twiceArea += cross;
        moment += (a.x + b.x) * cross;
    }
    if (twiceArea == 0)
        return {};
    return {std::fabs(twiceArea) / 2, moment / (3 * twiceArea)};
}

double triangleArea(const Point3d& a, const Point3d& b, const Point3d& c)
{
    return norm(cross(b - a, c - a)) / 2;
}

// The skin between two neighbouring half sections, as two triangles per pair of samples, both
// sections taken at the smaller one's count (as the mesh strips are).
double stripArea(const Polygone3d& lower, const Polygone3d& upper)
{
    const int m = std::min(lower.count(), upper.count());
    const Polygone3d r = lower.decimate(m);
    const Polygone3d s = upper.decimate(m);
    double area = 0;
    for (int j = 1; j < m; ++j)
        area += triangleArea(r[j - 1], s[j - 1], s[j]) + triangleArea(r[j - 1], s[j], r[j]);
    return area;
}

double skinArea(std::span<const Polygone3d> sections)
{
    if (sections.size() < 2)
        return 0;
    double half = 0;
    for (std::size_t k = 0; k + 1 < sections.size(); ++k)
        half += stripArea(sections[k], sections[k + 1]);
    // The tail and nose faces close the skin (a square tail has one of some size).
    return 2 * half + std::fabs(sections.front().sectionArea()) + std::fabs(sections.back().sectionArea());
}

}  // namespace

ShapeMeasurements ShapeMeasurements::of(const PlancheStd& board)
{
    const std::vector<Polygone3d>& built = board.getIntermediates();
    const std::span<const Polygone3d> sections(
        built.data(), std::min(built.size(), std::size_t(std::max(board.getActiveIntermediates(), 0))));
    const AreaAndCentre plan = halfOutline(board.getOutline().samples());
    ShapeMeasurements result;
    result.planArea = 2 * plan.area;
    result.planAreaCentre = plan.centre;
    result.volumeCentre = VolumeIntegral::of(sections).centre;
    result.surfaceArea = skinArea(sections);
    result.bottomOverCurve = board.getHull().samples().length();
    return result;
}

}  // namespace marelune
