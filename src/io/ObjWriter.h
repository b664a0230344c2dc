// The board's closed skin as a Wavefront OBJ text file, for modelling and CAM programs that
// want smooth shading: one vertex per welded point, a normal per vertex (the area-weighted
// mean of its triangles' normals) and faces "f a//a b//b c//c", counter-clockwise from outside.
#pragma once

#include "io/ExportUnits.h"

#include <iosfwd>

namespace marelune {

class SurfaceMesh;

class ObjWriter {
public:
    static void write(std::ostream& file, const SurfaceMesh& mesh, ExportUnits units);
};

}  // namespace marelune
