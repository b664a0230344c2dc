// The fast solid of the 3D view: one strip of triangles between each pair of neighbouring
// intermediate sections, each section thinned to at most the requested number of meshes.
// Each strip is one half of the board, mirrored about the centre plane when drawn.
#pragma once

#include "platform/DeviceContext.h"

#include <memory>
#include <span>
#include <vector>

namespace marelune {

class Facettes;
class Polygone3d;

struct MeshStripsBuilder {
    int meshes = 1;         // points kept per section, at least 1
    Colour colour = 0xff;
    int reflexion = 8;      // highlight exponent, 0..40

    // sections in station order; one strip per interval.
    std::vector<std::unique_ptr<Facettes>> build(std::span<const Polygone3d> sections) const;
};

}  // namespace marelune
