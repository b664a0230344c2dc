// Which derived parts of the board are up to date. The board builds its surface lazily, step
// by step; each step sets its bit, and an edit clears the bits of what depends on it, so the
// next drawing or measurement rebuilds only what the edit made stale.
#pragma once

namespace marelune {

enum EtatCalcul : int {
    BaseCurvesFitted = 0x001,     // hull, thickness and outline fitted; derived curves and measurements
    DimensionsFromCurves = 0x002, // dimensions taken back from the curves after an edit
    IntermediatesBuilt = 0x008,   // intermediate sections, volume and rail-edge line
    ShapeLinesBuilt = 0x010,
    MeshNormal = 0x020,           // mesh strips at the normal resolution
    MeshFine = 0x040,             // mesh strips at the threefold resolution
    RenderSurfaceBuilt = 0x080,   // the cell mesh of the smoothed solid
    CoreSectionsBuilt = 0x100,    // sections without the sandwich skin, and their rail-edge line
    BevelCutsBuilt = 0x200,
    AngleCutsBuilt = 0x400,
    ShapeSolid1Built = 0x800,     // the faceted solids between the shape lines of set 1 and 2
    ShapeSolid2Built = 0x1000,
};

// What recompute rebuilds, by the level a caller asks for; the other levels rebuild nothing.
enum class Recompute : int {
    Sections = 1,    // the intermediate sections, and the fittings seated on them
    ShapeLines = 3,
    MeshStrips = 4,  // at the resolution chosen last
    AngleCuts = 7,   // the hot-wire cuts of the shape plans
};

}  // namespace marelune
