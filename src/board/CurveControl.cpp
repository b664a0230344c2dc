// A curve's control data, and the curve built from them.
#include "board/CurveControl.h"

namespace marelune {

CurveControl CurveControl::of(const CourbeBezier& curve)
{
    CurveControl c;
    const int n = curve.pointCount();
    for (int i = 0; i < n; ++i) {
        const std::size_t k = std::size_t(i);
        c.points.push_back(curve.points[i]);
        c.handles1.push_back(curve.tangent1[i]);
        c.handles2.push_back(curve.tangent2[i]);
        c.types.push_back(k < curve.tangentTypes.size() ? curve.tangentTypes[k] : TangentType{});
    }
    return c;
}

CourbeBezier CurveControl::build(double precision, bool open, Mirror symetrique, PlaneCode plan) const
{
    const int n = int(points.size());
    CourbeBezier curve(n, precision);
    curve.setShape(open, symetrique, plan);
    curve.autoRecompute = false;
    for (int i = 0; i < n; ++i) {
        const std::size_t k = std::size_t(i);
        curve.setPoint(i, points[k], handles1[k], handles2[k], types[k]);
    }
    curve.resample();
    curve.autoRecompute = true;
    return curve;
}

}  // namespace marelune
