// Triangulating the board between its intermediate sections.
#include "board/MeshStripsBuilder.h"

#include "geometry/Facettes.h"

#include <algorithm>
#include <cstddef>

namespace marelune {

std::vector<std::unique_ptr<Facettes>> MeshStripsBuilder::build(std::span<const Polygone3d> sections) const
{
    std::vector<std::unique_ptr<Facettes>> strips;
    if (sections.empty())
        return strips;
    strips.reserve(sections.size() - 1);
    // A row thinned from a shorter section holds fewer points than its strip: where the
    // triangles would read past its end they take its last point instead.
    const auto at = [](const Polygone3d& row, int j) { return row[std::min(j, row.count() - 1)]; };
    Polygone3d r = sections[0].decimate(std::min(meshes, sections[0].count()));
    for (std::size_t k = 1; k < sections.size(); ++k) {
        // The strip takes its size from the section before it; the section itself is thinned to
        // that size and becomes the next strip's first row as it is.
        const int m = std::max(std::min(meshes, sections[k - 1].count()), 0);
        Polygone3d s = sections[k].decimate(m);
        auto strip = std::make_unique<Facettes>(3, 2 * m, colour, reflexion, Mirror::AboutY);
        for (int j = 1; j < m && r.count() > 0 && s.count() > 0; ++j) {
            strip->setFacet(2 * (j - 1), at(r, j - 1), at(s, j - 1), at(s, j));
            strip->setFacet(2 * (j - 1) + 1, at(r, j - 1), at(s, j), at(r, j));
        }
        strips.push_back(std::move(strip));
        r = std::move(s);
    }
    return strips;
}

}  // namespace marelune
