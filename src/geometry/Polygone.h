// A flat picture of a board line: a point list projected through a view's camera onto its view
// plane (cm), as it is drawn on the screen or the page and as the mouse is tested against it
// (is the click inside the outline, is a fitting inside the board). Also the 2D list that a
// side, plan or section curve becomes when its curvature is measured in its own plane.
#pragma once

#include "geometry/Point2d.h"

#include <span>
#include <vector>

namespace marelune {

class Polygone {
public:
    Polygone() : Polygone(0, true) {}
    Polygone(int n, bool open);  // n zero points
    Polygone(const Polygone&) = default;
    Polygone& operator=(const Polygone&) = default;
    virtual ~Polygone() = default;

    bool open = true;  // closed figures are drawn with the last point joined to the first

    int count() const { return count_; }  // points in use
    Point2d& operator[](int i) { return pts_[std::size_t(i)]; }
    const Point2d& operator[](int i) const { return pts_[std::size_t(i)]; }

    // The one checked write of the geometry: an index outside 0 <= i < count throws
    // std::out_of_range with the text "Polygone::set: Indice hors cadre".
    void set(int i, const Point2d& p);

    // Extents (cm); 0 for an empty list.
    double minX() const;
    double maxX() const;
    double minY() const;
    double maxY() const;

    // Inside test by the winding angle: the signed angles under which q sees each edge (the
    // last point joined to the first) add up to a full turn (|sum| >= 6.28) when q is inside.
    virtual bool contains(const Point2d& q) const;

    // 1/cm at every point, as curvatureAlong below.
    std::vector<double> curvature() const;

private:
    int count_ = 0;
    std::vector<Point2d> pts_;
};

// 1/cm at every point of a polyline: the inverse radius of the circle through each point and its
// two neighbours, 0 where they are aligned or two coincide; the end values repeat their
// neighbours'. All zero for fewer than 3 points. Points of a plane are given with z = 0.
std::vector<double> curvatureAlong(std::span<const Point3d> points);

}  // namespace marelune
