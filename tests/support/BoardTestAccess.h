// Tests that set a board up piece by piece (its dimensions and settings, the editor's selection,
// derived data and the bits saying it is built) reach the board's own state here; the program
// itself changes that state only through the board's operations.
#pragma once

#include "board/PlancheStd.h"

namespace marelune {

struct BoardTestAccess {
    static int& built(PlancheStd& b) { return b.computed; }  // EtatCalcul bits
    static double& longueur(PlancheStd& b) { return b.longueur; }
    static double& largeur(PlancheStd& b) { return b.largeur; }
    static double& epaisseur(PlancheStd& b) { return b.epaisseur; }
    static double& precision(PlancheStd& b) { return b.precision; }
    static Colour& couleur(PlancheStd& b) { return b.couleur; }
    static int& coefReflexion(PlancheStd& b) { return b.coefReflexion; }
    static int& sliceCount(PlancheStd& b) { return b.sliceCount; }
    static int& intermediateSlices(PlancheStd& b) { return b.intermediateSlices; }
    static int& activeIntermediates(PlancheStd& b) { return b.activeIntermediates; }
    static int& meshesPerSlice(PlancheStd& b) { return b.meshesPerSlice; }
    static int& activeMeshes(PlancheStd& b) { return b.activeMeshes; }
    static int& lineCount(PlancheStd& b) { return b.lineCount; }
    static CourbeBezier*& selectedCurve(PlancheStd& b) { return b.selectedCurve; }
    static int& selectedPoint(PlancheStd& b) { return b.selectedPoint; }
    static int& selectedTangent1(PlancheStd& b) { return b.selectedTangent1; }
    static int& selectedTangent2(PlancheStd& b) { return b.selectedTangent2; }
    static int& currentSlice(PlancheStd& b) { return b.currentSlice; }
    static Boitier*& selectedFitting(PlancheStd& b) { return b.selectedFitting; }
    static Repere& repere(PlancheStd& b, int i) { return b.reperes[std::size_t(i)]; }
    static int& repereCount(PlancheStd& b) { return b.repereCount; }

    // The curves, derived data, measurements and fittings.
    static auto& hull(PlancheStd& b) { return b.hull; }
    static auto& thickness(PlancheStd& b) { return b.thickness; }
    static auto& thicknessScaled(PlancheStd& b) { return b.thicknessScaled; }
    static auto& deck(PlancheStd& b) { return b.deck; }
    static auto& projectedOutline(PlancheStd& b) { return b.projectedOutline; }
    static auto& outline(PlancheStd& b) { return b.outline; }
    static auto& slices(PlancheStd& b) { return b.slices; }
    static auto& carre(PlancheStd& b) { return b.carre; }
    static auto& carreSample(PlancheStd& b) { return b.carreSample; }
    static auto& railEdge(PlancheStd& b) { return b.railEdge; }
    static auto& coreSections(PlancheStd& b) { return b.coreSections; }
    static auto& coreRailEdge(PlancheStd& b) { return b.coreRailEdge; }
    static auto& intermediates(PlancheStd& b) { return b.intermediates; }
    static auto& volumeDistribution(PlancheStd& b) { return b.volumeDistribution; }
    static auto& shapeLines(PlancheStd& b) { return b.shapeLines; }
    static auto& meshStrips(PlancheStd& b) { return b.meshStrips; }
    static auto& wireCuts(PlancheStd& b) { return b.wireCuts; }
    static auto& decoration(PlancheStd& b) { return b.decoration; }
    static auto& decorationPosition(PlancheStd& b) { return b.decorationPosition; }
    static auto& decorationImage(PlancheStd& b) { return b.decorationImage; }
    static auto& sandwich(PlancheStd& b) { return b.sandwich; }
    static auto& fittingsColour(PlancheStd& b) { return b.fittingsColour; }
    static auto& fittingsCoef(PlancheStd& b) { return b.fittingsCoef; }
    static auto& noseRefDistance(PlancheStd& b) { return b.noseRefDistance; }
    static auto& tailRefDistance(PlancheStd& b) { return b.tailRefDistance; }
    static auto& widthAtTailRef(PlancheStd& b) { return b.widthAtTailRef; }
    static auto& widthAtNoseRef(PlancheStd& b) { return b.widthAtNoseRef; }
    static auto& rockerAtTailRef(PlancheStd& b) { return b.rockerAtTailRef; }
    static auto& rockerAtNoseRef(PlancheStd& b) { return b.rockerAtNoseRef; }
    static auto& thicknessAtTailRef(PlancheStd& b) { return b.thicknessAtTailRef; }
    static auto& thicknessAtNoseRef(PlancheStd& b) { return b.thicknessAtNoseRef; }
    static auto& heightAt150(PlancheStd& b) { return b.heightAt150; }
    static auto& zeroPointX(PlancheStd& b) { return b.zeroPointX; }
    static auto& maxWidthX(PlancheStd& b) { return b.maxWidthX; }
    static auto& maxThicknessX(PlancheStd& b) { return b.maxThicknessX; }
    static auto& scoop(PlancheStd& b) { return b.scoop; }
    static auto& rocker(PlancheStd& b) { return b.rocker; }
    static auto& piedDeMat(PlancheStd& b) { return b.piedDeMat; }
    static auto& aileron(PlancheStd& b) { return b.aileron; }
    static auto& footstrapsAvant(PlancheStd& b) { return b.footstrapsAvant; }
    static auto& footstrapsArriere(PlancheStd& b) { return b.footstrapsArriere; }
    static auto& frontPairCount(PlancheStd& b) { return b.frontPairCount; }
    static auto& rearPairCount(PlancheStd& b) { return b.rearPairCount; }
};

}  // namespace marelune
