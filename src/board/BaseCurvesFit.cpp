// Fitting the base curves to the board's dimensions.
#include "board/BaseCurvesFit.h"

#include "geometry/CourbeBezier.h"

namespace marelune {

namespace {

// Ratio that brings `extent` to `target`, or 1 when either gives nothing to scale by.
double fitRatio(double target, double extent)
{
    return target > 0 && extent > 0 ? target / extent : 1.0;
}

}  // namespace

void BaseCurvesFit::fitHull(CourbeBezier& hull) const
{
    const Polygone3d& samples = hull.samples();  // the hull's samples, scaled with it below
    if (samples.count() == 0 || hull.pointCount() == 0)
        return;
    const double extentX = samples.maxX() - samples.minX();
    if (extentX > 0)
        hull.scaleBy({fitRatio(longueur, extentX), 1, 1});

    const int lowest = hull.points().indexOfMin(Axis::Z);  // the rocker bends the hull about its lowest control point
    const int n = hull.pointCount();
    const CourbeBezier::Batch batch(hull);

    const Point3d tail = samples[samples.indexOfMin(Axis::X)];
    // The nose rocker is measured at the hull's nose end, so its end is what gets scaled to it;
    // the highest sample may well be the tail.
    const double noseHeight = samples[samples.indexOfMax(Axis::X)].z;

    if (tail.z > 0) {
        for (int j = 0; j <= lowest; ++j)
            hull.move(j, {0, 0, hull.points()[j].z * (rocker / tail.z - 1)});
    } else if (tail.x > 0) {
        for (int j = 0; j < lowest; ++j)
            hull.move(j, {0, 0, (tail.x - hull.points()[j].x) * (rocker - tail.z) / tail.x});
    }
    if (noseHeight > 0) {
        for (int j = lowest + 1; j < n; ++j)
            hull.move(j, {0, 0, hull.points()[j].z * (scoop / noseHeight - 1)});
    }
}

void BaseCurvesFit::apply(CourbeBezier& hull, CourbeBezier& thickness, CourbeBezier& outline) const
{
    fitHull(hull);

    if (thickness.samples().count() > 0)
        thickness.scaleBy({1, 1, fitRatio(epaisseur, thickness.samples().maxZ())});

    // The outline is drawn developed: its length is the hull's length along its curve. Being
    // mirrored, its maxY - minY is already the full width.
    const Polygone3d& outlineSamples = outline.samples();
    if (outlineSamples.count() > 0)
        outline.scaleBy({fitRatio(hull.samples().length(), outlineSamples.maxX() - outlineSamples.minX()),
                         fitRatio(largeur, outlineSamples.maxY() - outlineSamples.minY()), 1});
}

}  // namespace marelune
