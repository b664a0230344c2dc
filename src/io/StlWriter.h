// The board's closed skin as a binary STL file, the mesh format every CNC, CAM and 3D-printing
// program reads: an 80-byte header naming the unit, the triangle count, then per triangle its
// outward normal, its three corners (little-endian 32-bit floats) and two unused bytes.
#pragma once

#include "io/ExportUnits.h"

#include <iosfwd>

namespace marelune {

class SurfaceMesh;

class StlWriter {
public:
    static void write(std::ostream& file, const SurfaceMesh& mesh, ExportUnits units);
};

}  // namespace marelune
