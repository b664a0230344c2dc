// The numbers a shaper judges a board by: nose and tail rocker, the zero point (the lowest point
// of the hull), the widths, rocker heights and thicknesses one foot (or 30 cm) from each end,
// where the board is widest and thickest, and the hull height at 150 cm. Also the rocking of
// the hull about its lowest point, which changes all of them.
#include "board/PlancheStd.h"

#include "board/EtatCalcul.h"

#include <array>
#include <cmath>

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
    if (hull.count() == 0)
        return 0;
    Point3d p;
    return hull.pointAtDistance(start, distance, p) != 0 ? p.x : 0;
}

}  // namespace

void PlancheStd::measureEnds()
{
    const Polygone3d& samples = hull.samples();
    if (samples.count() == 0) {
        scoop = rocker = zeroPointX = 0;
        return;
    }
    scoop = samples[samples.indexOfMax(Axis::X)].z;
    rocker = samples[samples.indexOfMin(Axis::X)].z;
    zeroPointX = samples[samples.indexOfMin(Axis::Z)].x;
}

double PlancheStd::tailRefStation() const
{
    return walkAlong(hull.samples(), 0, tailRefDistance);
}

double PlancheStd::noseRefStation() const
{
    return walkAlong(hull.samples(), hull.samples().count() - 1, noseRefDistance);
}

bool PlancheStd::referenceStationsFit() const
{
    return hull.samples().count() > 1 && tailRefDistance + std::fabs(noseRefDistance) <= hull.samples().length();
}

void PlancheStd::measureStations()
{
    const Polygone3d& hullSamples = hull.samples();
    const Polygone3d& thicknessSamples = thicknessScaled.samples();
    const Polygone3d& outlineSamples = outline.samples();
    const double tail = tailRefStation();
    widthAtTailRef = 2 * yAt(outlineSamples, tail);
    rockerAtTailRef = zAt(hullSamples, tail);
    thicknessAtTailRef = zAt(thicknessSamples, tail);

    const double nose = noseRefStation();
    widthAtNoseRef = 2 * yAt(outlineSamples, nose);
    rockerAtNoseRef = zAt(hullSamples, nose);
    thicknessAtNoseRef = zAt(thicknessSamples, nose);

    maxThicknessX = 0;
    if (thicknessSamples.count() > 0)
        maxThicknessX = thicknessSamples[thicknessSamples.indexOfMax(Axis::Z)].x;
    maxWidthX = 0;
    if (outlineSamples.count() > 0)
        maxWidthX = outlineSamples[outlineSamples.indexOfMax(Axis::Y)].x;
    heightAt150 = zAt(hullSamples, kHullHeightStation);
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
    if (hull.samples().count() == 0)
        return;
    const Point3d lowest = hull.samples()[hull.samples().indexOfMin(Axis::Z)];
    hull.rotateXZ(lowest, angle);
    hull.translate({0, 0, -hull.samples().minZ()});
    buildDeck();
    modified = true;
}

}  // namespace marelune
