// The shape lines: lines running the length of the board over the deck side, from the deck
// centre (line 0) to the rail edge (line lineCount / 2), evenly spread along every section
// between them. The shaper follows them when sanding the blank down to the rail; the 3D view
// draws them as the board's wire picture.
#pragma once

#include "geometry/Polygone3d.h"

#include <span>
#include <vector>

namespace marelune {

struct ShapeLinesBuilder {
    int lineCount = 0;  // lines 0 .. lineCount are made; those past lineCount / 2 stay at the origin

    // sections: the intermediate sections; railEdge: one point per section.
    // Each line has one point per section, open and mirrored.
    std::vector<Polygone3d> build(std::span<const Polygone3d> sections, const Polygone3d& railEdge) const;
};

}  // namespace marelune
