// The board's skin as one closed triangle mesh, for the workshop exports (STL, OBJ): the mesh
// strips the VRML model holds (one half of the board between each pair of neighbouring
// sections), mirrored into the other half and welded along the centre line, with the tail and
// nose sections closed by a fan. Points shared by neighbouring triangles are one vertex, so a
// CNC or mesh program sees a watertight solid whose triangles all face outwards.
#pragma once

#include "geometry/Point3d.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace marelune {

class Facettes;

class SurfaceMesh {
public:
    // From the strips as the board holds them (normal or fine); no strips give an empty mesh.
    explicit SurfaceMesh(const std::vector<std::unique_ptr<Facettes>>& strips);

    const std::vector<Point3d>& vertices() const { return vertices_; }  // cm
    // Vertex indices, counter-clockwise seen from outside the board.
    const std::vector<std::array<int, 3>>& triangles() const { return triangles_; }
    // The enclosed volume, cm^3 (divergence theorem over the closed skin).
    double volume() const;

private:
    int vertexAt(const Point3d& p);
    void addTriangle(const Point3d& a, const Point3d& b, const Point3d& c);
    // Closes the section given as its half row (centre line to centre line) with a fan round
    // its centroid; `reversed` turns the fan to face the other way along the board.
    void closeEnd(const std::vector<Point3d>& halfRow, bool reversed);

    std::vector<Point3d> vertices_;
    std::vector<std::array<int, 3>> triangles_;
    std::map<std::array<long long, 3>, int> welded_;  // a point's vertex, by its place to the micrometre
};

}  // namespace marelune
