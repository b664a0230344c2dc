// The core of a sandwich board: every intermediate section offset inward by the skin
// thickness, toward the middle of the section, and the rail-edge line carried over onto these
// core sections. The hot-wire cuts of the foam blank are taken from the core, since the skin is
// laid on afterwards.
#pragma once

#include "geometry/Polygone3d.h"

#include <span>
#include <vector>

namespace marelune {

struct CoreSectionsBuilder {
    double sandwich = 0;  // skin thickness, cm

    std::vector<Polygone3d> sections;  // one per intermediate section
    Polygone3d railEdge;               // one point per section, closed, mirrored

    // sections of the board in station order, and the board's rail-edge line.
    void build(std::span<const Polygone3d> boardSections, const Polygone3d& boardRailEdge);
};

}  // namespace marelune
