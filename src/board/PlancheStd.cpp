// The board's own bookkeeping: construction, the setters of its parameters and appearance, and
// the entry points through which the views ask for derived data (recompute, changed, the mesh
// level). A new count of sections, lines or meshes keeps only the fitted base curves valid, so
// the next consumer rebuilds sections, lines and meshes with the new counts without refitting.
#include "board/PlancheStd.h"

#include "board/AssignIfDifferent.h"
#include "board/Composant.h"
#include "board/EtatCalcul.h"
#include "geometry/Boitier.h"
#include "geometry/Facettes.h"
#include "units/UnitFactors.h"

#include <algorithm>
#include <utility>

namespace marelune {

PlancheStd::PlancheStd(bool feetAndInches)
    : noseRefDistance(feetAndInches ? -kCmPerFoot : -30), tailRefDistance(feetAndInches ? kCmPerFoot : 30)
{
}

PlancheStd::~PlancheStd() = default;

// Effective counts: the fine mesh triples the sections and meshes, but never past the 100
// sections the board keeps; at least two sections so that there is one interval to integrate.
void PlancheStd::setActiveCounts()
{
    const int factor = fineMode ? 3 : 1;
    activeIntermediates = std::clamp(intermediateSlices * factor, 2, kMaxIntermediates);
    activeMeshes = std::max(meshesPerSlice * factor, 1);
}

void PlancheStd::keepOnlyFittedCurves()
{
    computed = computed & EtatCalcul::BaseCurvesFitted;
}

void PlancheStd::setIntermediateSlices(int n)
{
    if (!assignIfDifferent(intermediateSlices, n))
        return;
    modified = true;
    setActiveCounts();
    keepOnlyFittedCurves();
}

void PlancheStd::setLineCount(int n)
{
    if (!assignIfDifferent(lineCount, n))
        return;
    modified = true;
    keepOnlyFittedCurves();
}

void PlancheStd::setMeshesPerSlice(int n)
{
    if (!assignIfDifferent(meshesPerSlice, n))
        return;
    modified = true;
    setActiveCounts();
    keepOnlyFittedCurves();
}

// The accuracy is the curves' own sample density: every curve is sampled again with it, and
// since the slices lose the common sample counts they were conformed to, the board is fitted
// again from the start by the next consumer.
void PlancheStd::setPrecision(double p)
{
    if (!assignIfDifferent(precision, p))
        return;
    modified = true;
    for (CourbeBezier* curve : {&hull, &thickness, &thicknessScaled, &outline})
        curve->setPrecision(p);
    for (int i = 0; i < std::min(sliceCount, kMaxSlices); ++i)
        slices[std::size_t(i)].setPrecision(p);
    computed = {};
}

void PlancheStd::setEpaisseur(double v)
{
    if (assignIfDifferent(epaisseur, v))
        modified = true;
}

void PlancheStd::setLargeur(double v)
{
    if (assignIfDifferent(largeur, v))
        modified = true;
}

// The strips keep their geometry; only their colour and highlight change.
void PlancheStd::setCouleur(Colour c)
{
    if (!assignIfDifferent(couleur, c))
        return;
    modified = true;
    for (auto& strip : meshStrips)
        strip->setAllColours(c);
    for (Maille& cell : mesh_.cells)
        cell.colour = c;
}

void PlancheStd::setCoefReflexion(int k)
{
    if (!assignIfDifferent(coefReflexion, k))
        return;
    modified = true;
    for (auto& strip : meshStrips)
        strip->setReflexion(k);
    for (Maille& cell : mesh_.cells)
        cell.setReflexion(k);
}

CourbeBezier* PlancheStd::currentSliceCurve()
{
    return const_cast<CourbeBezier*>(std::as_const(*this).currentSliceCurve());
}

const CourbeBezier* PlancheStd::currentSliceCurve() const
{
    if (selection.currentSlice < 0 || selection.currentSlice >= sliceCount)
        return nullptr;
    return &slices[std::size_t(selection.currentSlice)];
}

void PlancheStd::changeAuteur(const std::string& text)
{
    if (assignIfDifferent(auteur, text))
        modified = true;
}

void PlancheStd::changeNom(const std::string& text)
{
    if (assignIfDifferent(nom, text))
        modified = true;
}

void PlancheStd::setRocker(double v)
{
    if (assignIfDifferent(rocker, v))
        modified = true;
}

void PlancheStd::setScoop(double v)
{
    if (assignIfDifferent(scoop, v))
        modified = true;
}

void PlancheStd::setSandwich(double v)
{
    if (assignIfDifferent(sandwich, v))
        modified = true;
}

std::vector<Boitier*> PlancheStd::fittingsInUse()
{
    std::vector<Boitier*> fittings;
    for (Boitier* fitting : {piedDeMat.get(), aileron.get()})
        if (fitting)
            fittings.push_back(fitting);
    for (int k = 0; k < frontPairCount; ++k)
        fittings.push_back(footstrapsAvant[std::size_t(k)].get());
    for (int k = 0; k < rearPairCount; ++k)
        fittings.push_back(footstrapsArriere[std::size_t(k)].get());
    return fittings;
}

void PlancheStd::setFittingsColour(Colour c)
{
    if (!assignIfDifferent(fittingsColour, c))
        return;
    modified = true;
    for (Boitier* fitting : fittingsInUse())
        fitting->setAllColours(c);
}

// Each fitting shades with its own highlight exponent, as the strips and cells with the board's.
void PlancheStd::setFittingsCoef(int k)
{
    if (!assignIfDifferent(fittingsCoef, k))
        return;
    modified = true;
    for (Boitier* fitting : fittingsInUse())
        fitting->setReflexion(k);
}

void PlancheStd::recompute(Recompute level)
{
    switch (level) {
    case Recompute::Sections:
        buildIntermediates();
        seatFittings();
        break;
    case Recompute::ShapeLines:
        buildShapeLines();
        break;
    case Recompute::MeshStrips:
        buildMeshStrips();
        break;
    case Recompute::AngleCuts:
        buildAngleCuts();
        break;
    }
}

void PlancheStd::changed(ChangeMask mask)
{
    switch (mask.components()) {
    case componentBit(Composant::Outline):
        projectOutline();
        dimensionsFromCurves();
        computed = EtatCalcul::BaseCurvesFitted;
        buildIntermediates();
        break;
    case componentBit(Composant::Hull):
        buildDeck();
        dimensionsFromCurves();
        computed = EtatCalcul::BaseCurvesFitted;
        buildIntermediates();
        break;
    case componentBit(Composant::Thickness):
        thicknessFromScaled();
        dimensionsFromCurves();
        computed = EtatCalcul::BaseCurvesFitted;
        buildIntermediates();
        break;
    case componentBit(Composant::Slices):
        dimensionsFromCurves();
        computed = EtatCalcul::BaseCurvesFitted;
        buildIntermediates();
        break;
    case kAllComponents:
        computed = {};
        fitBaseCurves();
        buildShapeLines();
        break;
    default:
        break;
    }
    if (mask.fittingsChanged())
        seatFittings();
}

void PlancheStd::setMeshLevel(bool fine)
{
    computed = EtatCalcul::BaseCurvesFitted;
    fineMode = fine;
    setActiveCounts();
    buildIntermediates();
    buildShapeLines();
    buildMeshStrips();
}

}  // namespace marelune
