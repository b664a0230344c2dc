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
};

}  // namespace marelune
