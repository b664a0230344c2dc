// The board's operations that build what the 3D pictures are drawn from: the cell mesh of the
// smoothed solid and the faceted solids between the shape lines.
#include "board/EtatCalcul.h"
#include "board/PlancheStd.h"
#include "geometry/Facettes.h"

#include <algorithm>
#include <span>

namespace marelune {

// Builds what the given 3D mode draws from, but only when its EtatCalcul flag is not yet set. In
// fine mode, SolidFast only calls setMeshLevel(false) and skips the strips. The shape-line modes
// call it before checking their solid.
void PlancheStd::ensureSolid(DrawingMode mode, Progress& progress)
{
    switch (mode) {
    case DrawingMode::SolidFast:
        if (fineMode)
            setMeshLevel(false);
        else if (!computed.has(EtatCalcul::MeshNormal))
            buildMeshStrips();
        break;
    case DrawingMode::SolidSmoothed:
    case DrawingMode::Decoration:
        if (!computed.has(EtatCalcul::RenderSurfaceBuilt))
            buildMesh(progress);
        break;
    case DrawingMode::ShapeLines1:
    case DrawingMode::ShapeLines2: {
        const CutSet set = mode == DrawingMode::ShapeLines1 ? CutSet::Bevel : CutSet::Angle;
        if (fineMode)
            setMeshLevel(false);
        if (!computed.has(set == CutSet::Bevel ? EtatCalcul::ShapeSolid1Built : EtatCalcul::ShapeSolid2Built))
            buildShapeSolid(set);
        break;
    }
    default:
        break;
    }
}

// Meshes only the first activeIntermediates sections, clamped to those built and to at least zero:
// an activeIntermediates of 30 with 25 built gives 25. Corner normals and texture coordinates,
// placed from the decoration's x and y, follow before RenderSurfaceBuilt is set.
void PlancheStd::buildMesh(Progress& progress)
{
    if (!computed.has(EtatCalcul::IntermediatesBuilt))
        buildIntermediates();
    const int sections = std::min(activeIntermediates, int(intermediates.size()));
    mesh_ = CellMesh::build(std::span(intermediates).first(std::size_t(std::max(sections, 0))), longueur, couleur,
                            coefReflexion, progress);
    mesh_.computeCornerNormals();
    mesh_.computeTextureCoordinates({decorationPosition.x, decorationPosition.y});
    computed |= EtatCalcul::RenderSurfaceBuilt;
}

// Builds the cut lines of the set first if they are missing. The bevel set has 4 lines per row and
// the angle set 6, plus the two core end points. The row count is the smallest of the core
// sections' count and every line's count.
void PlancheStd::buildShapeSolid(CutSet set)
{
    const bool bevel = set == CutSet::Bevel;
    if (!computed.has(bevel ? EtatCalcul::BevelCutsBuilt : EtatCalcul::AngleCutsBuilt))
        bevel ? buildBevelCuts() : buildAngleCuts();
    // Each row runs across the half section from its first point (the deck centre) through the
    // cut lines to its last point (the bottom centre).
    const HotWireCuts& w = wireCuts;
    const std::vector<const Polygone3d*> lines =
        bevel ? std::vector<const Polygone3d*>{&w.s2Y, &w.s2Z, &w.s1Z, &w.s1Y}
                 : std::vector<const Polygone3d*>{&w.s2Y, &w.s2Z, &w.a2Z, &w.a2, &w.a1, &w.a1Y};
    const int width = int(lines.size()) + 2;
    int sections = int(coreSections.size());
    for (const Polygone3d* line : lines)
        sections = std::min(sections, line->count());

    // One quad per cell: a bevel set (width 6) over 10 sections makes 5 × 9 = 45 facets. Fewer
    // than 2 sections gives an empty solid, which is still stored and flagged built.
    auto solid = std::make_unique<Facettes>(4, (width - 1) * std::max(sections - 1, 0), 0xFFFFFF, 0, Mirror::AboutY);
    if (sections >= 2 && !intermediates.empty() && intermediates[0].count() > 0) {
        // The first row is all one point, the first point of the first intermediate section, so
        // the first band of facets closes onto it.
        std::vector<Point3d> previous(std::size_t(width), intermediates[0][0]);
        std::vector<Point3d> current(static_cast<std::size_t>(width));
        int facet = 0;
        for (int i = 1; i < sections; ++i) {
            const Polygone3d& core = coreSections[std::size_t(i)];
            current.front() = core[0];
            for (std::size_t k = 0; k < lines.size(); ++k)
                current[k + 1] = (*lines[k])[i];
            current.back() = core[core.count() - 1];
            for (int k = 0; k + 1 < width; ++k)
                solid->setFacet(facet++, previous[std::size_t(k)], previous[std::size_t(k + 1)],
                                current[std::size_t(k + 1)], current[std::size_t(k)]);
            // The row just built becomes the previous one; every slot of the other vector is
            // overwritten on the next pass.
            previous.swap(current);
        }
    }
    // Slot 0 holds the bevel solid and slot 1 the angle solid, the same order that shapeSolid
    // reads.
    shapeSolids_[bevel ? 0 : 1] = std::move(solid);
    computed |= bevel ? EtatCalcul::ShapeSolid1Built : EtatCalcul::ShapeSolid2Built;
}

const Facettes* PlancheStd::shapeSolid(CutSet set) const
{
    return shapeSolids_[set == CutSet::Bevel ? 0 : 1].get();
}

}  // namespace marelune
