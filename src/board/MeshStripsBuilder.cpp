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
    // Thinning to m points, none for an empty section.
    const auto thin = [](const Polygone3d& section, int m) { return m > 0 ? section.decimate(m) : Polygone3d(); };
    Polygone3d r = thin(sections[0], std::min(meshes, sections[0].count));
    for (std::size_t k = 1; k < sections.size(); ++k) {
        // Both rows of a strip need m points; a section with fewer samples than its neighbour
        // thins the neighbour's row to its own count rather than being read past its end.
        const int m = std::max(std::min({meshes, sections[k - 1].count, sections[k].count}), 0);
        if (r.count != m)
            r = thin(sections[k - 1], m);
        Polygone3d s = thin(sections[k], m);
        auto strip = std::make_unique<Facettes>(3, 2 * m, colour, reflexion, kMirrorY);
        for (int j = 1; j < m; ++j) {
            strip->setFacet(2 * (j - 1), r[j - 1], s[j - 1], s[j]);
            strip->setFacet(2 * (j - 1) + 1, r[j - 1], s[j], r[j]);
        }
        strips.push_back(std::move(strip));
        r = std::move(s);
    }
    return strips;
}

}  // namespace marelune
