// The shaper's edits of a control-point curve: placing a point with its handles, dragging a
// handle under the point's tangent rule, moving a point with its handles, inserting and removing
// points, and stretching the control data along x. Each edit resamples the curve unless a batch
// is open.
#include "geometry/CourbeBezier.h"
#include "geometry/Tolerances.h"

#include <cmath>

namespace marelune {

void CourbeBezier::setPoint(int i, const Point3d& position, const Point3d& handle1, const Point3d& handle2,
                            TangentType type)
{
    points_[i] = position;
    tangent1_[i] = handle1;
    tangent2_[i] = handle2;
    tangentTypes_[std::size_t(i)] = type;
    edited();
}

void CourbeBezier::setPoint(int i, const ControlPoint& point)
{
    setPoint(i, point.position, point.handle1, point.handle2, point.type);
}

void CourbeBezier::setTangentType(int i, TangentType type) { tangentTypes_[std::size_t(i)] = type; }

void CourbeBezier::applyTangentRule(int i, const Point3d& moved, Point3d& other) const
{
    const TangentType type = tangentTypes_[std::size_t(i)];
    if (type == TangentType::Angular)
        return;
    const bool end = i == 0 || i == points_.count() - 1;
    if (symetrique() != Mirror::None && end) {
        // The end of a mirrored half sits on the centre plane: its other handle is the mirror
        // image of this one, so the curve runs smoothly into its other half.
        other = {moved.x, -moved.y, moved.z};
        return;
    }
    const Point3d& p = points_[i];
    const Point3d away = p - moved;  // from the moved handle through the point
    const double length = type == TangentType::Symmetric ? norm(away) : norm(p - other);
    const SphericalAngles a = sphericalAngles(away);
    other = p + fromAngles(length, a.azimuth, a.elevation);
}

void CourbeBezier::storeHandle(int i, const Point3d& h, bool second)
{
    Point3d& moved = second ? tangent2_[i] : tangent1_[i];
    Point3d& other = second ? tangent1_[i] : tangent2_[i];
    moved = h;
    applyTangentRule(i, moved, other);
}

void CourbeBezier::setTangent1(int i, const Point3d& h)
{
    storeHandle(i, h, false);
    edited();
}

void CourbeBezier::setTangent2(int i, const Point3d& h)
{
    storeHandle(i, h, true);
    edited();
}

void CourbeBezier::move(int i, const Point3d& d)
{
    Point3d step = d;
    // The ends of a mirrored half stay on the centre plane.
    if (symetrique() == Mirror::AboutY && (i == 0 || i == points_.count() - 1))
        step.y = 0;
    points_[i] += step;
    tangent1_[i] += step;
    tangent2_[i] += step;
    edited();
}

void CourbeBezier::moveTo(int i, const Point3d& position) { move(i, position - points_[i]); }

int CourbeBezier::insertPoint(const Point3d& position, TangentType type)
{
    const int n = points_.count();
    const bool closed = !open() && symetrique() == Mirror::None;
    // The new point goes into the segment holding the sample nearest to it: before the first
    // control point that is sampled at or after that sample.
    const int nearest = samples_.count() > 0 ? samples_.nearestPoint(position) : 0;
    int k = 0;
    if (nearest > 0) {
        k = -1;
        for (int j = 0; j < n && k < 0; ++j)
            if (samples_.indexOf(points_[j]) >= nearest)
                k = j;
        // None: the nearest sample lies past the last control point, which only the closing
        // segment of a closed curve reaches; an open curve puts it before its last point.
        if (k < 0)
            k = closed ? n : n - 1;
    }
    points_.insertAt(k, position);

    // The outgoing handle points toward the following control point (the first one after the
    // closing segment), a fifth of the way there once the step is at least sqrt(10) cm long.
    const Point3d& next = k + 1 < points_.count() ? points_[k + 1] : points_[0];
    Point3d v = next - position;
    if (v == Point3d{}) {
        // On top of the next point there is no direction to follow: a handle 0.8 cm along the
        // first axis of the curve's plane.
        v = plan() == PlaneCode::YZ ? Point3d{0, 4, 0} : Point3d{4, 0, 0};
    }
    while (dot(v, v) < 10)
        v *= 2;
    const Point3d handle = position + v / 5;

    tangent1_.insertAt(k, handle);
    tangent2_.insertAt(k, handle);
    tangentTypes_.insert(tangentTypes_.begin() + k, type);
    storeHandle(k, handle, true);
    edited();
    return k;
}

int CourbeBezier::removePoint(int i)
{
    if (points_.count() < 3)
        return -1;  // a curve keeps at least its two ends
    points_.removeAt(i);
    tangent1_.removeAt(i);
    tangent2_.removeAt(i);
    tangentTypes_.erase(tangentTypes_.begin() + i);
    edited();
    return i;
}

void CourbeBezier::rescaleControlX(double a, double b, RescaleFrom rangeFrom)
{
    double from = 0;   // x that goes to a
    double range = 0;  // x range that goes to b - a
    switch (rangeFrom) {
    case RescaleFrom::SampledRange:
        from = samples_.minX();
        range = samples_.maxX() - from;
        break;
    case RescaleFrom::ControlRange:
        from = points_[0].x;
        range = points_.last().x - from;
        break;
    case RescaleFrom::ZeroToA:
        range = a;
        break;
    }
    // A range of no length (a slice, whose points share one x) is moved, not blown up to infinity.
    const double k = std::fabs(range) > kSamePoint ? (b - a) / range : 1.0;
    for (Polygone3d* list : {&points_, &tangent1_, &tangent2_})
        for (int i = 0; i < list->count(); ++i)
            (*list)[i].x = a + k * ((*list)[i].x - from);
    edited();
}

}  // namespace marelune
