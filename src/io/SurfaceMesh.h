// The board's skin as one closed triangle mesh, for the workshop exports (STL, OBJ): the mesh
// strips the VRML model holds (one half of the board between each pair of neighbouring
// sections), mirrored into the other half and welded along the centre line, with the tail and
// nose sections closed by a fan. Points shared by neighbouring triangles are one vertex, so a
// CNC or mesh program sees a watertight solid whose triangles all face outwards. Where the board
// has no thickness (an end section pressed flat, a deck coming down onto the centre line, a
// section running along the centre line for a stretch) the skin is closed over it so that every
// edge still has exactly two triangles.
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
    // Takes out pairs of triangles on the same corners facing opposite ways: a fin of no
    // thickness, where both halves lie against each other in the centre plane (a section
    // whose last samples run down the centre line). It encloses nothing, and left in it would
    // give its edges four triangles.
    void removeFins();
    // Numbers the vertices anew in the order the triangles use them, leaving out the fins' own.
    void dropUnusedVertices();

    std::vector<Point3d> vertices_;
    std::vector<std::array<int, 3>> triangles_;
    std::map<std::array<long long, 3>, int> welded_;  // a point's vertex, by its place to the micrometre
};

}  // namespace marelune
