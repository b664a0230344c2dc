// One four-sided cell of the board's surface mesh, as the smoothed solid of the 3D view paints
// it pixel by pixel. Besides its corners it knows its flat normal, the normals at its corners
// (the mean of the cells that share each corner, filled in by the mesh code) and its neighbours
// in the mesh. A point inside the cell is lit with a normal blended from the corner normals, so
// the surface looks smooth although the cells are flat (render/MailleDrawing.h).
#pragma once

#include "geometry/Polygone3d.h"
#include "platform/DeviceContext.h"

#include <array>
#include <cstdint>

namespace marelune {

struct Segment3d;

class Maille : public Polygone3d {
public:
    // Neighbour indices of a cell in a mesh of rows of f cells each; -1 past an edge of the mesh.
    struct Neighbours {
        int previous = -1;  // before it in its row
        int next = -1;      // after it in its row
        int below = -1;     // same place, one row before
        int above = -1;     // same place, one row after
    };
    // Cell i (0 <= i < f * rows) of a mesh of `rows` rows of f cells.
    static Neighbours neighboursOf(int i, int f, int rows);

    // Four zero corners, colour 0x0fffff (a pale yellow) and no normal.
    Maille();
    // Corners in order around the cell (cm); colour 0x00BBGGRR; reflexion 0..40.
    Maille(const Point3d& c0, const Point3d& c1, const Point3d& c2, const Point3d& c3, Colour colour, int reflexion,
           int index, const Neighbours& neighbours);
    Maille(const Maille&) = default;
    Maille& operator=(const Maille&) = default;

    Colour colour = 0xfffff;
    int index = 0;  // own place in the mesh
    Neighbours neighbours;
    int reflexion() const { return reflexion_; }
    double highlightNorm() const { return highlightNorm_; }  // lobeNorm(reflexion()), kept with it
    // Unit, worked out from the corners the cell was made with; zero when they span no area.
    const Point3d& normal() const { return normal_; }
    std::array<Point3d, 4> vertexNormals{};
    std::array<std::uint8_t, 4> cornerFlags{};  // set by the mesh code once a corner normal is known
    std::array<int, 4> spare{};                 // free for the mesh code
    double u = 0;  // texture coordinates of corner c0 for the decoration, cm
    double v = 0;

    void setReflexion(int k);  // keeps highlightNorm() with the exponent
    // Zero corner normals and cleared corner flags, before the mesh code works them out again.
    void resetVertexNormals();
    // 0..3 for the corner exactly equal to p, -1 when none.
    int cornerIndex(const Point3d& p) const;
    // Distance (cm) from corner i to corner (i + 1) mod 4, 0 <= i < 4.
    double edgeLength(int i) const;
    // Where a line meets the plane of the cell (cm); the line's first point when it runs
    // parallel to the plane or the cell has no normal.
    Point3d intersectLine(const Segment3d& line) const;

private:
    int reflexion_ = 0;
    double highlightNorm_ = 0;
    Point3d normal_;
};

}  // namespace marelune
