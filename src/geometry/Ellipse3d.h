// A ring of points on an ellipse standing across a given direction: the 3D view draws one where
// the spot light is, facing the board, so the shaper sees where the light shines from.
#pragma once

#include "geometry/Polygone3d.h"

namespace marelune {

class Ellipse3d : public Polygone3d {
public:
    // n points (n >= 0) on an ellipse of semi-axes `radius` and radius * ratio (cm) around
    // `centre`, in the plane normal to `direction` (any length): the ring's own axis ends up
    // along the direction. A closed list.
    Ellipse3d(const Point3d& centre, double radius, const Point3d& direction, int n, double ratio);

    const Point3d& centre() const { return centre_; }
    double radius() const { return radius_; }
    double ratio() const { return ratio_; }

    // Moves the whole ring so that its centre comes to p (cm).
    void moveCentreTo(const Point3d& p);

private:
    Point3d centre_;  // where the points stand round: moves only with them
    double radius_ = 0;
    double ratio_ = 1;
};

}  // namespace marelune
