// A board's contents as a file gives them, before the board takes them: identity, dimensions,
// the defining curves as control data, the surface settings, the appearance, fittings,
// decoration and guides. Every reader of a board format fills one and the board takes it whole
// (PlancheStd::takeContents), so a file that fails half-way never leaves a half-loaded board.
#pragma once

#include "board/BoardLimits.h"
#include "board/CurveControl.h"
#include "board/Decoration.h"
#include "board/Repere.h"
#include "geometry/Boitier.h"
#include "geometry/Point3d.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace marelune {

struct BoardContents {
    // Reflection coefficient of files that do not store one.
    static constexpr int kDefaultCoef = 20;

    struct Slice {
        CurveControl curve;
        int carre = 0;  // control point at the rail edge, 0 <= carre < point count
    };

    std::string nom;
    std::string auteur;
    double longueur = 0, largeur = 0, epaisseur = 0, scoop = 0, rocker = 0;  // cm
    CurveControl hull, thickness, outline;
    std::vector<Slice> slices;  // by increasing station, at most kMaxSlices
    double sandwich = 0;
    Colour couleur = 0;
    int coefReflexion = kDefaultCoef;
    int intermediateSlices = 0, lineCount = 0, meshesPerSlice = 0;
    double precision = 0;
    std::optional<Boitier::Description> piedDeMat, aileron;
    std::vector<Boitier::Description> front, rear;
    Decoration decoration;
    Point3d decorationPosition;
    std::array<Repere, kMaxReperes> reperes{};
    int repereCount = 0;
};

}  // namespace marelune
