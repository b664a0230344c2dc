// From the four curves the shaper draws to the whole surface of the board, as named steps:
// fit the base curves to the dimensions, raise the deck, project the outline onto the rocker,
// conform the slices, interpolate the sections (with the volume and the rail-edge line), then
// the shape lines, the mesh strips and the core sections. Each step sets its EtatCalcul bit and
// first brings up the steps it depends on.
#include "board/PlancheStd.h"

#include "board/BaseCurvesFit.h"
#include "board/CoreSectionsBuilder.h"
#include "board/EtatCalcul.h"
#include "board/MeshStripsBuilder.h"
#include "board/SectionInterpolator.h"
#include "board/ShapeLinesBuilder.h"
#include "board/SliceConformer.h"
#include "board/VolumeIntegral.h"
#include "geometry/Facettes.h"

#include <algorithm>
#include <array>
#include <span>

namespace marelune {

SectionInterpolator PlancheStd::interpolator() const
{
    const auto n = std::size_t(std::clamp(sliceCount, 0, kMaxSlices));
    return {std::span<const CourbeBezier>(slices.data(), n), std::span<const int>(carreSample.data(), n),
            projectedOutline, deck, hull.samples()};
}

void PlancheStd::fitBaseCurves()
{
    BaseCurvesFit{longueur, largeur, epaisseur, scoop, rocker}.apply(hull, thickness, outline);
    buildDeck();
    projectOutline();
    conformSlices();
    // Measured after the deck is raised, so that the thicknesses come from the profile just fitted.
    measureStations();
    measureEnds();
    computed |= EtatCalcul::BaseCurvesFitted;
}

void PlancheStd::buildDeck()
{
    const double length = hull.samples().length();
    thicknessScaled = thickness;
    if (thicknessScaled.samples().count() > 0)
        thicknessScaled.rescaleControlX(0, length, CourbeBezier::RescaleFrom::SampledRange);
    deck = thickness.samples().count() > 0 ? hull.samples().deckLine(thickness.samples())
                                         : Polygone3d(0, hull.open(), hull.symetrique());
}

void PlancheStd::thicknessFromScaled()
{
    thickness = thicknessScaled;
    if (thickness.samples().count() > 0)
        thickness.rescaleControlX(0, 1, CourbeBezier::RescaleFrom::ControlRange);
}

// The outline is drawn developed, measured along the rocker; the surface needs it at the x
// where each of its points actually lies over the hull.
void PlancheStd::projectOutline()
{
    projectedOutline.assign(hull.samples().projectedOutline(outline.samples()));
}

void PlancheStd::conformSlices()
{
    const auto n = std::size_t(std::clamp(sliceCount, 0, kMaxSlices));
    SliceConformer{projectedOutline, thicknessScaled.samples()}.apply(std::span<CourbeBezier>(slices.data(), n),
                                                           std::span<const int>(carre.data(), n),
                                                           std::span<int>(carreSample.data(), n));
}

// After the shaper edited a curve directly, the dimensions follow the curves instead of the
// other way round.
void PlancheStd::dimensionsFromCurves()
{
    largeur = 2 * outline.samples().maxY();
    longueur = hull.samples().maxX() - hull.samples().minX();
    if (sliceCount > 0) {
        CourbeBezier& last = slices[std::size_t(std::min(sliceCount, kMaxSlices) - 1)];
        const double station = last.samples().count() > 0 ? last.samples()[0].x : 0;
        if (station != 0)
            last.scaleBy({longueur / station, 1, 1});
    }
    epaisseur = thicknessScaled.samples().maxZ();
    projectOutline();
    buildDeck();
    conformSlices();
    // Measured last, so that the thicknesses come from the profile the deck was raised with.
    measureEnds();
    measureStations();
    computed |= EtatCalcul::DimensionsFromCurves;
}

void PlancheStd::buildIntermediates()
{
    if (!computed.has(EtatCalcul::BaseCurvesFitted))
        fitBaseCurves();
    activeIntermediates = std::clamp(activeIntermediates, 2, kMaxIntermediates);
    const int n = activeIntermediates;

    // Stations dense where the outline bends most; a degenerate outline spreads them evenly.
    std::vector<double> stations;
    if (projectedOutline.count() >= 3) {
        stations = projectedOutline.curvatureStations(n);
    } else {
        const double x0 = projectedOutline.minX();
        const double step = (projectedOutline.maxX() - x0) / (n - 1);
        for (int k = 0; k < n; ++k)
            stations.push_back(x0 + k * step);
    }

    const SectionInterpolator sections = interpolator();
    intermediates.resize(std::size_t(n));
    for (int k = 0; k < n; ++k)
        intermediates[std::size_t(k)] = sections.section(stations[std::size_t(k)], false);

    // The rail-edge line: every slice's rail-edge sample refreshed, then one point per section,
    // stood on the section's bottom.
    for (int i = 0; i < std::min(sliceCount, kMaxSlices); ++i)
        carreSample[std::size_t(i)] = SliceConformer::railEdgeSample(slices[std::size_t(i)], carre[std::size_t(i)]);
    railEdge = Polygone3d(n, false, Mirror::AboutY);
    for (int k = 0; k < n; ++k) {
        const Polygone3d& section = intermediates[std::size_t(k)];
        railEdge[k] = sections.railEdge(stations[std::size_t(k)]) + Point3d{0, 0, section.minZ()};
    }

    const VolumeIntegral integral = VolumeIntegral::of(intermediates);
    volume = integral.volume;
    volumeDistribution.fill(0);
    std::copy(integral.distribution.begin(), integral.distribution.end(), volumeDistribution.begin());

    // Each outline point takes the height of the widest points of the sections around it: the
    // projected outline is drawn in 3D at the height of the rail's widest line.
    Polygone3d widest(n, true, Mirror::None);
    for (int k = 0; k < n; ++k) {
        const Polygone3d& section = intermediates[std::size_t(k)];
        if (section.count() == 0)
            continue;
        widest[k] = section[section.indexOfMax(Axis::Y)];
    }
    widest.rescaleX(0, longueur);
    double lastFound = 0;
    for (int j = 0; j < projectedOutline.count(); ++j) {
        std::array<double, 1> z{};
        if (widest.zAtX(projectedOutline[j].x, z) > 0)
            lastFound = z[0];
        projectedOutline[j].z = lastFound;
    }
    computed |= EtatCalcul::IntermediatesBuilt;
}

Polygone3d PlancheStd::interpolateSection(double x, bool flat) const
{
    return interpolator().section(x, flat);
}

Point3d PlancheStd::railEdgeAt(double x) const
{
    return interpolator().railEdge(x);
}

void PlancheStd::buildShapeLines()
{
    if (!computed.has(EtatCalcul::IntermediatesBuilt))
        buildIntermediates();
    shapeLines = ShapeLinesBuilder{lineCount}.build(intermediates, railEdge);
    computed |= EtatCalcul::ShapeLinesBuilt;
}

void PlancheStd::buildMeshStrips()
{
    if (!computed.has(EtatCalcul::ShapeLinesBuilt))
        buildShapeLines();
    meshStrips = MeshStripsBuilder{activeMeshes, couleur, coefReflexion}.build(intermediates);
    computed = computed.without(EtatCalcul::MeshNormal | EtatCalcul::MeshFine);
    computed |= fineMode ? EtatCalcul::MeshFine : EtatCalcul::MeshNormal;
}

void PlancheStd::buildCoreSections()
{
    if (!computed.has(EtatCalcul::IntermediatesBuilt))
        buildIntermediates();
    CoreSectionsBuilder core{sandwich, {}, {}};
    core.build(intermediates, railEdge);
    coreSections = std::move(core.sections);
    coreRailEdge = std::move(core.railEdge);
    computed |= EtatCalcul::CoreSectionsBuilt;
}

}  // namespace marelune
