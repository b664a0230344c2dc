// Tests that set a board up piece by piece (its dimensions, curves and settings, the editor's
// selection, derived data and the bits saying it is built) or run one build step on its own
// reach the board's own state here; the program itself changes that state only through the
// board's operations.
#pragma once

#include "board/PlancheStd.h"

namespace marelune {

// Every member is static and takes the board by reference; the state accessors return references
// into that board, so a test both reads and overwrites through them. None of them marks the board
// modified or rebuilds anything, so derived data stays exactly as the test left it.
struct BoardTestAccess {
    // The bits saying which derived parts are built; a test sets or clears them directly instead
    // of running the steps that would.
    static BuiltParts& built(PlancheStd& b) { return b.computed; }
    static bool& modified(PlancheStd& b) { return b.modified; }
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
    // A reference to the pointer itself, so a test can point the selection at one of the board's
    // curves or set it to null.
    static CourbeBezier*& selectedCurve(PlancheStd& b) { return b.selection.curve; }
    static int& selectedPoint(PlancheStd& b) { return b.selection.point; }
    static int& selectedTangent1(PlancheStd& b) { return b.selection.tangent1; }
    static int& selectedTangent2(PlancheStd& b) { return b.selection.tangent2; }
    static int& currentSlice(PlancheStd& b) { return b.selection.currentSlice; }
    static Boitier*& selectedFitting(PlancheStd& b) { return b.selection.fitting; }
    // i is converted to std::size_t with no check here, so a negative i turns into a very large
    // index; the test keeps i inside reperes.
    static Repere& repere(PlancheStd& b, int i) { return b.reperes[std::size_t(i)]; }
    // The count is a field of its own beside reperes, so writing entries through repere leaves it
    // unchanged; a test that adds entries sets both.
    static int& repereCount(PlancheStd& b) { return b.repereCount; }

    // The steps that build derived data, one at a time.
    static void fitBaseCurves(PlancheStd& b) { b.fitBaseCurves(); }
    // Each of these calls one build step alone, with no other step run before or after it, so the
    // test supplies whatever inputs that step reads.
    static void buildDeck(PlancheStd& b) { b.buildDeck(); }
    static void buildShapeLines(PlancheStd& b) { b.buildShapeLines(); }
    static void buildMeshStrips(PlancheStd& b) { b.buildMeshStrips(); }
    static void buildCoreSections(PlancheStd& b) { b.buildCoreSections(); }
    static void seatFittings(PlancheStd& b) { b.seatFittings(); }
    static void buildBevelCuts(PlancheStd& b) { b.buildBevelCuts(); }
    static void buildAngleCuts(PlancheStd& b) { b.buildAngleCuts(); }
    // The progress object is passed straight through, so a test can hand in a double such as
    // StoppingProgress.
    static void buildMesh(PlancheStd& b, Progress& progress) { b.buildMesh(progress); }
    static void buildShapeSolid(PlancheStd& b, CutSet set) { b.buildShapeSolid(set); }

    // The curves, derived data, measurements and fittings tests write.
    static auto& hull(PlancheStd& b) { return b.hull; }
    static auto& thickness(PlancheStd& b) { return b.thickness; }
    static auto& thicknessScaled(PlancheStd& b) { return b.thicknessScaled; }
    static auto& outline(PlancheStd& b) { return b.outline; }
    static auto& slices(PlancheStd& b) { return b.slices; }
    static auto& carre(PlancheStd& b) { return b.carre; }
    static auto& carreSample(PlancheStd& b) { return b.carreSample; }
    static auto& coreSections(PlancheStd& b) { return b.coreSections; }
    static auto& intermediates(PlancheStd& b) { return b.intermediates; }
    static auto& meshStrips(PlancheStd& b) { return b.meshStrips; }
    static auto& decoration(PlancheStd& b) { return b.decoration; }
    static auto& sandwich(PlancheStd& b) { return b.sandwich; }
    static auto& fittingsColour(PlancheStd& b) { return b.fittingsColour; }
    static auto& scoop(PlancheStd& b) { return b.scoop; }
    static auto& rocker(PlancheStd& b) { return b.rocker; }
    static auto& piedDeMat(PlancheStd& b) { return b.piedDeMat; }
    static auto& footstrapsAvant(PlancheStd& b) { return b.footstrapsAvant; }
    static auto& footstrapsArriere(PlancheStd& b) { return b.footstrapsArriere; }
};

}  // namespace marelune
