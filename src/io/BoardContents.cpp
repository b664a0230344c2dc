// Handing a board the contents a file gave: the curves are built from their control data with
// the file's drawing precision, and whatever referred to the board's previous curves (the
// editor's selection, the undo history) is dropped with them.
#include "io/BoardContents.h"

#include "board/PlancheStd.h"

namespace marelune {

void BoardContents::giveTo(PlancheStd& board) const
{
    board.nom = nom;
    board.auteur = auteur;
    board.longueur = longueur;
    board.largeur = largeur;
    board.epaisseur = epaisseur;
    board.scoop = scoop;
    board.rocker = rocker;

    board.selectedCurve = nullptr;
    board.selectedPoint = board.selectedTangent1 = board.selectedTangent2 = -1;
    board.selectedFitting = nullptr;
    board.decorationSelected = false;
    board.undoStack.clear();
    board.currentSlice = 1;

    const double p = precision;
    board.hull = hull.build(p, true, kNoMirror, PlaneXZ);
    board.thickness = thickness.build(p, true, kNoMirror, PlaneXZ);
    board.outline = outline.build(p, false, kMirrorY, PlaneXY);
    board.sandwich = sandwich;
    board.sliceCount = int(slices.size());
    for (std::size_t i = 0; i < board.slices.size(); ++i) {
        const bool used = i < slices.size();
        board.slices[i] = used ? slices[i].curve.build(p, false, kMirrorY, PlaneYZ) : CourbeBezier();
        board.carre[i] = used ? slices[i].carre : 0;
        board.carreSample[i] = 0;
    }

    board.couleur = couleur;
    board.intermediateSlices = board.activeIntermediates = intermediateSlices;
    board.lineCount = lineCount;
    board.precision = p;
    board.meshesPerSlice = board.activeMeshes = meshesPerSlice;
    board.fineMode = false;
    board.coefReflexion = coefReflexion;

    // The fittings' common colour and coefficient are those of the last fitting given; a board
    // without fittings gives them the board's coefficient.
    board.fittingsCoef = coefReflexion;
    const auto make = [&](const Boitier::Description& d) {
        board.fittingsColour = d.colour;
        board.fittingsCoef = d.reflexion;
        return std::make_unique<Boitier>(d);
    };
    board.piedDeMat = piedDeMat ? make(*piedDeMat) : nullptr;
    board.aileron = aileron ? make(*aileron) : nullptr;
    for (std::size_t i = 0; i < board.footstrapsAvant.size(); ++i)
        board.footstrapsAvant[i] = i < front.size() ? make(front[i]) : nullptr;
    for (std::size_t i = 0; i < board.footstrapsArriere.size(); ++i)
        board.footstrapsArriere[i] = i < rear.size() ? make(rear[i]) : nullptr;
    board.frontPairCount = int(front.size());
    board.rearPairCount = int(rear.size());

    board.decoration = decoration;
    board.decorationPosition = decorationPosition;
    board.reperes = reperes;
    board.repereCount = repereCount;
    board.selectedRepere = -1;

    board.computed = 0;
    board.modified = false;
    board.loaded = true;
}

}  // namespace marelune
