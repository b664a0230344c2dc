// A new slice between two slices: each control point and handle is taken from the two slices'
// matching points, weighted by how near the station lies to each, and scaled to the full width
// and height the board has there. The shaper adds slices this way, and the board builds its
// intermediate sections the same way.
#include "geometry/CourbeBezier.h"

#include "geometry/BlendWeights.h"

namespace marelune {

CourbeBezier CourbeBezier::blendSections(double x, const CourbeBezier& lower, const CourbeBezier& upper, double width,
                                         double height)
{
    // The model is the richer slice (more control points, then more samples; upper on a tie):
    // the new slice gets its point count and tangent types.
    const int lowerSamples = lower.samples().count();
    const int upperSamples = upper.samples().count();
    const bool upperIsModel = upper.pointCount() > lower.pointCount() ||
                              (upper.pointCount() == lower.pointCount() && upperSamples >= lowerSamples);
    const CourbeBezier& model = upperIsModel ? upper : lower;
    const CourbeBezier& other = upperIsModel ? lower : upper;

    // The points and handles of the model; the shape flags of the lower slice.
    CourbeBezier result(model);
    result.setShape(lower.open(), lower.symetrique(), lower.plan());
    result.autoRecompute = false;

    const BlendWeights k =
        BlendWeights::between(x, BlendWeights::Slice::of(lower.samples()), BlendWeights::Slice::of(upper.samples()),
                              width, height);
    // The lower slice's entry carries the lower weights, the upper slice's the upper ones.
    const auto blend = [&](const Point3d& fromModel, const Point3d& fromOther) {
        const Point3d& a = upperIsModel ? fromOther : fromModel;
        const Point3d& b = upperIsModel ? fromModel : fromOther;
        return Point3d{x, b.y * k.ky2 + a.y * k.ky1, b.z * k.kz2 + a.z * k.kz1};
    };

    const double otherStation = other.samples().count() > 0 ? other.samples()[0].x : 0;
    for (int i = 0; i < model.pointCount(); ++i) {
        // The other slice's control point nearest to this one, both seen at one station.
        Point3d probe = model.points[i];
        probe.x = otherStation;
        const int q = other.points.nearestPoint(probe);
        result.points[i] = blend(model.points[i], other.points[q]);
        result.tangent1[i] = blend(model.tangent1[i], other.tangent1[q]);
        const Point3d handle2 = blend(model.tangent2[i], other.tangent2[q]);
        if (model.tangentTypes[std::size_t(i)] == TangentType::Continuous)
            result.setTangent2(i, handle2);  // keeps the blended point smooth
        else
            result.tangent2[i] = handle2;
    }
    result.autoRecompute = true;
    result.resample();
    return result;
}

}  // namespace marelune
