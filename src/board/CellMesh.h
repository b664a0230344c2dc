// The board's cell mesh, which the smoothed solid is painted from: the interpolated sections
// thinned to the same number of points, joined into four-sided cells row by row (one half of the
// board, then its mirror image walked back), each cell knowing the normals at its corners and
// where it lies in the decoration image's space.
#pragma once

#include "geometry/Maille.h"
#include "geometry/Point2d.h"

#include <span>
#include <vector>

namespace marelune {

class Progress;

struct CellMesh {
    std::vector<Maille> cells;  // in build order: row after row of `cellsPerRow` cells
    int cellsPerRow = 0;
    Point2d textureOrigin;      // x and y of the decoration's position when the mesh was built

    // Joins the sections into cells, one row per pair of neighbouring sections, reporting each
    // row to `progress`; Stop leaves the rows built so far. `boardLength` (cm) sets how finely the
    // sections are thinned: as many points as the middle section's length holds spacings of
    // boardLength / sections.
    static CellMesh build(std::span<const Polygone3d> sections, double boardLength, Colour colour, int reflexion,
                          Progress& progress);

    // Each corner's normal is the mean of the normals of the cells sharing that corner exactly and
    // turned the same way (normals less than a right angle apart): cells folded back onto each
    // other, such as the deck and the bottom where they close at a square nose, are not smoothed
    // into one another.
    void computeCornerNormals();
    // The (u, v) of each cell's first corner, measured along the rows and across them, v zero in
    // the middle of each row; `origin` is the decoration's position.
    void computeTextureCoordinates(const Point2d& origin);
    // (u, v) in the decoration's frame of point p inside cell `cell`.
    Point2d texturePoint(const Maille& cell, const Point3d& p) const;
};

}  // namespace marelune
