// Building a curve from its control data.
#include "board/CurveControl.h"

namespace marelune {

CourbeBezier CurveControl::build(double precision, bool open, int symetrique, int plan) const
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
