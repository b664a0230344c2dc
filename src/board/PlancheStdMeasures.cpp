// The numbers a shaper judges a board by: nose and tail rocker, the zero point (the lowest point
// of the hull), the widths, rocker heights and thicknesses one foot (or 30 cm) from each end,
// where the board is widest and thickest, and the hull height at 150 cm. Also the rocking of
// the hull about its lowest point, which changes all of them.
#include "board/PlancheStd.h"

#include "board/EtatCalcul.h"

#include <array>

namespace marelune {

namespace {

// The first crossing of a curve at station x, 0 where it has none.
double yAt(const Polygone3d& curve, double x)
{
    std::array<double, 1> v{};
    curve.yAtX(x, v);
    return v[0];
}

double zAt(const Polygone3d& curve, double x)
{
    std::array<double, 1> v{};
    curve.zAtX(x, v);
    return v[0];
}

// x of the point reached by walking `distance` (cm, negative: backwards) along the hull from
// sample `start`; 0 when the walk fails.
double walkAlong(const Polygone3d& hull, int start, double distance)
{
    if (hull.count == 0)
        return 0;
    Point3d p;
    return hull.pointAtDistance(start, distance, p) != 0 ? p.x : 0;
}

}  // namespace

void PlancheStd::measureEnds()
{
    if (hull.count == 0) {
        scoop = rocker = zeroPointX = 0;
        return;
    }
    scoop = hull[hull.indexOfMax(Axis::X)].z;
    rocker = hull[hull.indexOfMin(Axis::X)].z;
    zeroPointX = hull[hull.indexOfMin(Axis::Z)].x;
}

double PlancheStd::tailRefStation() const
{
    return walkAlong(hull, 0, tailRefDistance);
}

double PlancheStd::noseRefStation() const
{
    return walkAlong(hull, hull.count - 1, noseRefDistance);
}

void PlancheStd::measureStations()
{
    const double tail = tailRefStation();
    widthAtTailRef = 2 * yAt(outline, tail);
    rockerAtTailRef = zAt(hull, tail);
    thicknessAtTailRef = zAt(thicknessScaled, tail);

    const double nose = noseRefStation();
    widthAtNoseRef = 2 * yAt(outline, nose);
    rockerAtNoseRef = zAt(hull, nose);
    thicknessAtNoseRef = zAt(thicknessScaled, nose);

    maxThicknessX = 0;
    if (thicknessScaled.count > 0)
        maxThicknessX = thicknessScaled[thicknessScaled.indexOfMax(Axis::Z)].x;
    maxWidthX = 0;
    if (outline.count > 0)
        maxWidthX = outline[outline.indexOfMax(Axis::Y)].x;
    heightAt150 = zAt(hull, 150);
}

void PlancheStd::setNoseRefDistance(double d)
{
    noseRefDistance = d;
    measureStations();
}

void PlancheStd::setTailRefDistance(double d)
{
    tailRefDistance = d;
    measureStations();
}

const Polygone3d* PlancheStd::widestSection() const
{
    const Polygone3d* widest = nullptr;
    for (const Polygone3d& section : intermediates)
        if (!widest || section.maxY() > widest->maxY())
            widest = &section;
    return widest;
}

// Turns the hull in the side plane about its lowest point, then stands it back on z = 0.
void PlancheStd::rockAboutZeroPoint(double angle)
{
    if (hull.count == 0)
        return;
    const Point3d lowest = hull[hull.indexOfMin(Axis::Z)];
    hull.rotateXZ(lowest, angle);
    hull.translate({0, 0, -hull.minZ()});
    buildDeck();
}

}  // namespace marelune
