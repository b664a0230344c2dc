// The eye a view looks at the board with. It turns a board point (cm) into a point of its flat
// view plane (cm) by a parallel projection, and a point under the mouse back into a board point
// on a reference plane, which is how a click in the design view becomes a position on the
// outline, the rocker or a slice. Its transform then lays the view plane on the device.
#pragma once

#include "geometry/Point2d.h"
#include "geometry/Point3d.h"
#include "geometry/Segment3d.h"
#include "platform/DeviceContext.h"
#include "render/Eclairage.h"
#include "render/ViewPreset.h"
#include "render/ViewTransform.h"

#include <numbers>
#include <string_view>

namespace marelune {

// The plane a·x + b·y + c·z + d = 0 (board cm) on which picked points are placed.
struct Plane {
    double a = 0;
    double b = 0;
    double c = 0;
    double d = 0;
    bool operator==(const Plane&) const = default;
};

class Camera {
public:
    Point3d target{0, 0, 0};
    Point3d eye{0, 0, 1};  // only the direction eye - target matters to the projection
    double roll = 0;       // radians, turn of the picture about the view direction
    ViewTransform transform;
    Plane refPlane;
    // Spherical angles of eye - target (radians), refreshed by updateAngles.
    double azimuth = 0;
    double elevation = std::numbers::pi / 2;

    // Recomputes azimuth and elevation from eye - target; call after moving either.
    void updateAngles();

    // Unit axes of the view plane: right (R) and up (U), perpendicular to eye - target.
    Point3d rightAxis() const { return axes().right; }
    Point3d upAxis() const { return axes().up; }

    // Board point (cm) -> view-plane point (cm). `absolute`: the world origin projects to the
    // origin (design and plans); otherwise the target does (the 3D drawing modes).
    Point2d project(const Point3d& p, bool absolute) const;
    // The line of board points that project to the view-plane point (x, y) cm, taken in the same
    // frame as project's `absolute` flag: through a point Q with project(Q) = (x, y), running
    // along eye - target.
    Segment3d unproject(double x, double y, bool absolute) const;
    // The board point (cm) on refPlane under the logical point (X, Y); the origin when the view
    // direction is parallel to the plane.
    Point3d pickOnPlane(const Point2d& logical) const;

    // Projects p, draws the control-point marker of `radius` logical units there and returns the
    // projected point (cm).
    Point2d projectMarker(DeviceContext& dc, const Point3d& p, double radius, bool absolute) const;
    // Where a label's text goes around the point it marks. With (X, Y) the marked point in
    // logical units (y up) and (cx, cy) the text's extent, the text's top-left corner goes to:
    enum class LabelPlace {
        BelowLeft,       // (X - cx, Y - cy)
        BelowRight,      // (X, Y - cy)
        BelowCentred,    // (X - cx/2, Y - 1.3 cy)
        AboveCentred,    // (X - cx/2, Y + cy)
        FarBelowLeft,    // (X - cx, Y - 2 cy)
        Left,            // (X - cx, Y)
        Right,           // (X, Y)
    };
    // A marker at p with `text` beside it, at `place`; the marker does not move the text.
    void drawLabel(DeviceContext& dc, const Point3d& p, double radius, LabelPlace place, std::string_view text,
                   bool absolute) const;

    // One of the standard views of a board of the given dimensions (x: length, y: width,
    // z: highest point of the hull; cm), with the spot light `lightDistance` cm from the board.
    // A value outside the six presets leaves the camera and the light as they are.
    void applyPreset(ViewPreset preset, const Point3d& dimensions, double lightDistance, Eclairage& light);

private:
    // The axes follow the angles and the roll. They are kept from one call to the next because
    // the renderer projects and unprojects once per pixel; the angles they were made from tell
    // when they are stale, so a change of roll or angles needs no extra call.
    struct Axes {
        double azimuth = 0;
        double elevation = 0;
        double roll = 0;
        bool valid = false;
        Point3d right;
        Point3d up;
    };
    const Axes& axes() const;
    mutable Axes axes_;
};

}  // namespace marelune
