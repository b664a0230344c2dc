// Which derived parts of the board are up to date. The board builds its surface lazily, step
// by step; each step adds its part, and an edit drops the parts that depend on it, so the
// next drawing or measurement rebuilds only what the edit made stale.
#pragma once

namespace marelune {

enum class EtatCalcul : int {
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

// A set of EtatCalcul parts.
class BuiltParts {
public:
    constexpr BuiltParts() = default;  // nothing built
    // Just that part; implicit, so that `computed = EtatCalcul::BaseCurvesFitted` says just that.
    constexpr BuiltParts(EtatCalcul part) : bits_(int(part)) {}

    constexpr bool has(EtatCalcul part) const { return (bits_ & int(part)) != 0; }
    constexpr bool hasAll(BuiltParts parts) const { return (bits_ & parts.bits_) == parts.bits_; }
    constexpr BuiltParts operator|(BuiltParts other) const { return fromBits(bits_ | other.bits_); }
    constexpr BuiltParts& operator|=(BuiltParts other) { return *this = *this | other; }
    // The parts of this set that are also in `other`.
    constexpr BuiltParts operator&(BuiltParts other) const { return fromBits(bits_ & other.bits_); }
    constexpr BuiltParts without(BuiltParts other) const { return fromBits(bits_ & ~other.bits_); }

    friend constexpr bool operator==(BuiltParts, BuiltParts) = default;

private:
    static constexpr BuiltParts fromBits(int bits)
    {
        BuiltParts parts;
        parts.bits_ = bits;
        return parts;
    }
    int bits_ = 0;
};

constexpr BuiltParts operator|(EtatCalcul a, EtatCalcul b)
{
    return BuiltParts(a) | b;
}

// What recompute rebuilds, by the level a caller asks for; the other levels rebuild nothing.
enum class Recompute : int {
    Sections = 1,    // the intermediate sections, and the fittings seated on them
    ShapeLines = 3,
    MeshStrips = 4,  // at the resolution chosen last
    AngleCuts = 7,   // the hot-wire cuts of the shape plans
};

}  // namespace marelune
