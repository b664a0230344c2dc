// The view's eye: parallel projection of board points onto the view plane and back, the
// markers and labels drawn at projected points, and the six standard views of a board.
#include "render/Camera.h"

#include <algorithm>
#include <cmath>

namespace marelune {

void Camera::updateAngles()
{
    const SphericalAngles angles = sphericalAngles(eye - target);
    azimuth = angles.azimuth;
    elevation = angles.elevation;
}

const Camera::Axes& Camera::axes() const
{
    if (axes_.valid && axes_.azimuth == azimuth && axes_.elevation == elevation && axes_.roll == roll)
        return axes_;
    const double ca = std::cos(azimuth), sa = std::sin(azimuth);
    const double ce = std::cos(elevation), se = std::sin(elevation);
    const double cr = std::cos(roll), sr = std::sin(roll);
    const Point3d right0{sa, -ca, 0};            // horizontal, to the right of the view direction
    const Point3d up0{-ca * se, -sa * se, ce};   // up in the picture before the roll
    axes_ = {azimuth, elevation, roll, true, right0 * cr + up0 * sr, up0 * cr - right0 * sr};
    return axes_;
}

Point2d Camera::project(const Point3d& p, bool absolute) const
{
    const Axes& a = axes();
    const Point3d v = absolute ? p : p - target;
    return {dot(v, a.right), dot(v, a.up)};
}

Segment3d Camera::unproject(double x, double y, bool absolute) const
{
    const Axes& a = axes();
    // In the absolute frame the target's own projection is taken off first, so that Q, which
    // lies in the plane through the target, projects back onto (x, y).
    if (absolute) {
        x -= dot(target, a.right);
        y -= dot(target, a.up);
    }
    const Point3d q = target + a.right * x + a.up * y;
    return Segment3d(q, q + (eye - target));
}

Point3d Camera::pickOnPlane(const Point2d& logical) const
{
    const Point2d world = transform.logicalToWorld(logical);
    const Segment3d line = unproject(world.x, world.y, true);
    // Line-plane intersection: Q + t·D with n·(Q + t·D) + d = 0.
    const Point3d n{refPlane.a, refPlane.b, refPlane.c};
    const Point3d d = eye - target;
    const double along = dot(n, d);
    if (along == 0)
        return {};
    const double t = -(dot(n, line.first) + refPlane.d) / along;
    return line.first + d * t;
}

Point2d Camera::projectMarker(DeviceContext& dc, const Point3d& p, double radius, bool absolute) const
{
    const Point2d projected = project(p, absolute);
    transform.drawMarker(dc, projected, radius);
    return projected;
}

void Camera::drawLabel(DeviceContext& dc, const Point3d& p, double radius, LabelPlace place, std::string_view text,
                       bool absolute) const
{
    const LogicalPoint at = transform.worldToLogicalPoint(projectMarker(dc, p, radius, absolute));
    const LogicalSize extent = dc.textExtent(text);
    const int cx = extent.cx;
    const int cy = extent.cy;
    LogicalPoint corner = at;  // where the text's top-left corner goes
    switch (place) {
    case LabelPlace::BelowLeft:
        corner = {at.x - cx, at.y - cy};
        break;
    case LabelPlace::BelowRight:
        corner = {at.x, at.y - cy};
        break;
    case LabelPlace::BelowCentred:
        corner = {at.x - cx / 2, int(at.y - 1.3 * cy)};
        break;
    case LabelPlace::AboveCentred:
        corner = {at.x - cx / 2, at.y + cy};
        break;
    case LabelPlace::FarBelowLeft:
        corner = {at.x - cx, at.y - 2 * cy};
        break;
    case LabelPlace::Left:
        corner = {at.x - cx, at.y};
        break;
    case LabelPlace::Right:
        break;
    }
    dc.setTextAlign(AlignLeft | AlignTop);
    dc.textOut(corner.x, corner.y, text);
}

void Camera::applyPreset(ViewPreset preset, const Point3d& dimensions, double lightDistance, Eclairage& light)
{
    const double length = dimensions.x;
    const double width = dimensions.y;
    const double top = dimensions.z;
    const double s = lightDistance;
    const double half = length / 2;
    const double height = std::max(200 * top, 100.0);  // above or below the board, never on it
    const double pi = std::numbers::pi;

    struct Setting {
        double roll;
        Point3d eye;
        Point3d light;
    };
    Setting setting;
    switch (preset) {
    case ViewPreset::Perspective:
        setting = {0, {100 * length, 100 * length, 100 * length}, {half, 0, s}};
        break;
    case ViewPreset::Top:
        setting = {-pi / 2, {half, 0, height}, {0, 0, s}};
        break;
    case ViewPreset::Bottom:
        setting = {pi / 2, {half, 0, -height}, {half, 0, -s}};
        break;
    case ViewPreset::Side:
        setting = {0, {half, 200 * width, 0}, {half, 0, s}};
        break;
    case ViewPreset::Front:
        setting = {0, {100 * length, 0, 0}, {half, 0, -s}};
        break;
    case ViewPreset::Rear:
        setting = {0, {-50 * length, 0, 0}, {0, 0, s}};
        break;
    default:
        return;
    }
    target = {half, 0, 0};
    roll = setting.roll;
    eye = setting.eye;
    light.position = setting.light;
    updateAngles();
}

}  // namespace marelune
