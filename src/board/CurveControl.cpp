// A curve's control data, and the curve built from them.
#include "board/CurveControl.h"

namespace marelune {

// Copies a curve's control points, both handles and tangent types into four parallel vectors, one
// entry per point; build makes a curve again from the same indices.
CurveControl CurveControl::of(const CourbeBezier& curve)
{
    CurveControl c;
    const int n = curve.pointCount();
    for (int i = 0; i < n; ++i) {
        const ControlPoint p = curve.controlPoint(i);
        c.points.push_back(p.position);
        c.handles1.push_back(p.handle1);
        c.handles2.push_back(p.handle2);
        c.types.push_back(p.type);
    }
    return c;
}

// handles1, handles2 and types must each be at least as long as points, since index k reads all
// four.
CourbeBezier CurveControl::build(double precision, bool open, Mirror symetrique, PlaneCode plan) const
{
    CourbeBezier curve(int(points.size()), precision);
    curve.setShape(open, symetrique, plan);
    {
        // The braces end the batch before the curve is returned.
        const CourbeBezier::Batch batch(curve);
        for (std::size_t k = 0; k < points.size(); ++k)
            curve.setPoint(int(k), points[k], handles1[k], handles2[k], types[k]);
    }
    return curve;
}

}  // namespace marelune
