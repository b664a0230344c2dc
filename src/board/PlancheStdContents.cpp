// A board's contents to and from the value a file reader fills and a writer writes. Taking
// contents builds the curves from their control data with the file's drawing precision. A board
// that takes a file's contents starts afresh (nothing selected, not modified); one that reloads
// what its own file text gives back stays the board being edited, selection and all.
#include "board/PlancheStd.h"

#include "board/BoardContents.h"

#include <algorithm>

namespace marelune {

void PlancheStd::takeContents(const BoardContents& c)
{
    assignContents(c);
    selection = {};
    modified = false;
    loaded = true;
}

void PlancheStd::importContents(const BoardContents& c)
{
    takeContents(c);
    modified = true;
}

// The curves and fittings are rebuilt in place: a selected curve is still the same curve, and a
// selected fitting is found again in its new place.
void PlancheStd::reloadContents(const BoardContents& c)
{
    const int fitting = fittingSlotOf(selection.fitting);
    assignContents(c);
    selection.fitting = fittingInSlot(fitting);
    keepSelectionInBoard();
}

void PlancheStd::replaceContents(const BoardContents& c)
{
    reloadContents(c);
    modified = true;
}

void PlancheStd::keepSelectionInBoard()
{
    if (sliceCount > 2)
        selection.currentSlice = std::clamp(selection.currentSlice, 1, sliceCount - 2);
    if (const int slice = sliceIndexOf(selection.curve); slice >= sliceCount)
        selection.curve = currentSliceCurve();
    if (!selection.curve || selection.point >= selection.curve->pointCount())
        selection.point = selection.tangent1 = selection.tangent2 = -1;
    if (selection.repere >= repereCount)
        selection.repere = -1;
}

void PlancheStd::assignContents(const BoardContents& c)
{
    nom = c.nom;
    auteur = c.auteur;
    longueur = c.longueur;
    largeur = c.largeur;
    epaisseur = c.epaisseur;
    scoop = c.scoop;
    rocker = c.rocker;

    const double p = c.precision;
    hull = c.hull.build(p, true, Mirror::None, PlaneCode::XZ);
    thickness = c.thickness.build(p, true, Mirror::None, PlaneCode::XZ);
    outline = c.outline.build(p, false, Mirror::AboutY, PlaneCode::XY);
    sandwich = c.sandwich;
    sliceCount = int(c.slices.size());
    for (std::size_t i = 0; i < slices.size(); ++i) {
        const bool used = i < c.slices.size();
        slices[i] = used ? c.slices[i].curve.build(p, false, Mirror::AboutY, PlaneCode::YZ) : CourbeBezier();
        carre[i] = used ? c.slices[i].carre : 0;
        carreSample[i] = 0;
    }

    couleur = c.couleur;
    intermediateSlices = activeIntermediates = c.intermediateSlices;
    lineCount = c.lineCount;
    precision = p;
    meshesPerSlice = activeMeshes = c.meshesPerSlice;
    fineMode = false;
    coefReflexion = c.coefReflexion;

    // The fittings' common colour and coefficient are those of the last fitting given; a board
    // without fittings gives them the board's coefficient.
    fittingsCoef = c.coefReflexion;
    const auto make = [&](const Boitier::Description& d) {
        fittingsColour = d.colour;
        fittingsCoef = d.reflexion;
        return std::make_unique<Boitier>(d);
    };
    piedDeMat = c.piedDeMat ? make(*c.piedDeMat) : nullptr;
    aileron = c.aileron ? make(*c.aileron) : nullptr;
    for (std::size_t i = 0; i < footstrapsAvant.size(); ++i)
        footstrapsAvant[i] = i < c.front.size() ? make(c.front[i]) : nullptr;
    for (std::size_t i = 0; i < footstrapsArriere.size(); ++i)
        footstrapsArriere[i] = i < c.rear.size() ? make(c.rear[i]) : nullptr;
    frontPairCount = int(c.front.size());
    rearPairCount = int(c.rear.size());

    decoration = c.decoration;
    decorationPosition = c.decorationPosition;
    reperes = c.reperes;
    repereCount = c.repereCount;
    computed = {};
}

BoardContents PlancheStd::contents() const
{
    BoardContents c;
    c.nom = nom;
    c.auteur = auteur;
    c.longueur = longueur;
    c.largeur = largeur;
    c.epaisseur = epaisseur;
    c.scoop = scoop;
    c.rocker = rocker;
    c.hull = CurveControl::of(hull);
    c.thickness = CurveControl::of(thickness);
    c.outline = CurveControl::of(outline);
    const int count = std::clamp(sliceCount, 0, kMaxSlices);
    for (std::size_t i = 0; i < std::size_t(count); ++i)
        c.slices.push_back({CurveControl::of(slices[i]), carre[i]});
    c.sandwich = sandwich;
    c.couleur = couleur;
    c.coefReflexion = coefReflexion;
    c.intermediateSlices = intermediateSlices;
    c.lineCount = lineCount;
    c.meshesPerSlice = meshesPerSlice;
    c.precision = precision;
    if (piedDeMat)
        c.piedDeMat = piedDeMat->description();
    if (aileron)
        c.aileron = aileron->description();
    for (const Boitier* pair : getFrontPairs())
        c.front.push_back(pair->description());
    for (const Boitier* pair : getRearPairs())
        c.rear.push_back(pair->description());
    c.decoration = decoration;
    c.decorationPosition = decorationPosition;
    c.reperes = reperes;
    c.repereCount = repereCount;
    return c;
}

}  // namespace marelune
