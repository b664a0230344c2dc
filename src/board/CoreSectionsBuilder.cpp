// Offsetting the sections by the skin thickness.
#include "board/CoreSectionsBuilder.h"

#include <array>
#include <cstddef>

namespace marelune {

void CoreSectionsBuilder::build(std::span<const Polygone3d> boardSections, const Polygone3d& boardRailEdge)
{
    const int n = int(boardSections.size());
    sections.assign(std::size_t(n), Polygone3d());
    railEdge = Polygone3d(n, false, Mirror::AboutY);
    for (int k = 0; k < n; ++k) {
        const Polygone3d& section = boardSections[std::size_t(k)];
        const double x = section.count() > 0 ? section[0].x : 0;
        const double middle = (section.maxZ() + section.minZ()) / 2;
        Polygone3d& core = sections[std::size_t(k)];
        // The offset needs at least one segment; a degenerate section is its own core.
        core = section.count() >= 2 ? section.offsetCurve(sandwich, {x, 0, middle}) : section;
        std::array<double, 1> y{};
        std::array<double, 1> z{};
        boardRailEdge.yzAtX(x, y, z);
        const Point3d rail{x, y[0], z[0]};
        railEdge[k] = core.count() > 0 ? core[core.nearestPoint(rail)] : rail;
    }
}

}  // namespace marelune
