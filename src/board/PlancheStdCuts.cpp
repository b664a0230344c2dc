// The board's hot-wire cuts for the shape plans: the bevel set (S1, S2) and the angle set (A1,
// A2), each a group of lines with one point per intermediate section, rebuilt whole from the
// core sections. The angle passes end on the S1 bevel, so the angle set reads the bevel set.
#include "board/PlancheStd.h"

#include "board/EtatCalcul.h"
#include "board/ShapePlanCuts.h"

namespace marelune {

namespace {

// A fresh cut line: one point per section, at the origin until traced.
Polygone3d cutLine(int n)
{
    return Polygone3d(n, true, Mirror::None);
}

}  // namespace

void PlancheStd::buildBevelCuts()
{
    if (!computed.has(EtatCalcul::CoreSectionsBuilt))
        buildCoreSections();
    const int n = int(coreSections.size());
    HotWireCuts& w = wireCuts;
    for (Polygone3d* line : {&w.touchS1, &w.touchS2, &w.s1Y, &w.s1Z, &w.s2Y, &w.s2Z})
        *line = cutLine(n);

    const ShapePlanCuts cuts{coreSections, intermediates};
    if (n > 0) {
        // Both bevels keep the slope they have in the middle of the board all along it.
        const Polygone3d& middle = coreSections[std::size_t(n / 2)];
        cuts.traceBevel(ShapePlanCuts::bevelSlope(middle, true), w.touchS1, w.s1Y, w.s1Z);
        cuts.traceBevel(ShapePlanCuts::bevelSlope(middle, false), w.touchS2, w.s2Y, w.s2Z);
    }
    computed |= EtatCalcul::BevelCutsBuilt;
}

void PlancheStd::buildAngleCuts()
{
    // The angle passes end on the S1 bevel: its lines must be up to date and cover every section.
    HotWireCuts& w = wireCuts;
    if (!computed.has(EtatCalcul::BevelCutsBuilt) || w.s1Y.count() != int(coreSections.size()))
        buildBevelCuts();
    const int n = int(coreSections.size());
    for (Polygone3d* line : {&w.touchA1, &w.touchA2, &w.a1Y, &w.a1, &w.a2, &w.a2Z})
        *line = cutLine(n);

    const ShapePlanCuts cuts{coreSections, intermediates};
    cuts.traceAngleCut(ShapePlanCuts::kAngleA1, w.s1Y, w.s1Z, w.touchA1, w.a1, w.a1Y, ShapePlanCuts::BlockFace::Top);
    cuts.traceAngleCut(ShapePlanCuts::kAngleA2, w.s1Y, w.s1Z, w.touchA2, w.a2, w.a2Z, ShapePlanCuts::BlockFace::Side);
    computed |= EtatCalcul::AngleCutsBuilt;
}

}  // namespace marelune
