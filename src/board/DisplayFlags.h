// What a view shows: the components whose curves it draws (Composant bits) and the extras it
// lays over them (the fittings, the decoration frame, the design grid, the guide lines). In the
// design view the same flags say what the mouse can pick, and a guide line keeps the flags of the
// view it was made in to know where it shows. Board files store those as a number, so the bits
// keep fixed values and unknown bits are carried through untouched.
#pragma once

#include "board/Composant.h"

namespace marelune {

// The extras a view can show besides the components; the values are the bits files store.
enum class Shown : int {
    Fittings = 0x40,
    Decoration = 0x80,
    Grid = 0x100,  // the design view's grid and reference lines
    Guides = 0x200,
};

class DisplayFlags {
public:
    constexpr DisplayFlags() = default;  // nothing shown
    // Just that component; implicit, so that `selectAt(view, at, Hull, redraw)` says just that.
    constexpr DisplayFlags(Composant c) : bits_(int(c)) {}
    // The components of a Composant mask (several bits may be set), and no extra.
    static constexpr DisplayFlags ofComponents(int composantMask) { return DisplayFlags(composantMask & kAllComponents); }
    // The whole board, without extras: what a 3D view starts with.
    static constexpr DisplayFlags allComponents() { return ofComponents(kAllComponents); }
    // Every component and every extra: what a plan sheet may draw.
    static constexpr DisplayFlags all() { return DisplayFlags(0xFFFF); }

    // The number a file stores, both ways; every bit is kept, known or not.
    static constexpr DisplayFlags fromBits(int bits) { return DisplayFlags(bits); }
    constexpr int bits() const { return bits_; }

    constexpr bool shows(Shown extra) const { return (bits_ & int(extra)) != 0; }
    constexpr bool shows(Composant c) const { return (bits_ & int(c)) != 0; }
    constexpr DisplayFlags with(Shown extra) const { return DisplayFlags(bits_ | int(extra)); }
    constexpr DisplayFlags without(Shown extra) const { return DisplayFlags(bits_ & ~int(extra)); }
    constexpr DisplayFlags toggled(Shown extra) const { return DisplayFlags(bits_ ^ int(extra)); }

    // The Composant bits shown (0 for none).
    constexpr int components() const { return bits_ & kAllComponents; }
    // The component shown when just one is; None when none or several are.
    constexpr Composant component() const
    {
        const int c = components();
        return c != 0 && (c & (c - 1)) == 0 ? Composant(c) : Composant::None;
    }
    // The same extras, with `c` as the only component.
    constexpr DisplayFlags showingOnly(Composant c) const { return DisplayFlags((bits_ & ~kAllComponents) | int(c)); }
    // Whether both show a component in common: a guide line shows, and can be picked, only in a
    // view showing a component it was made in.
    constexpr bool sharesComponentWith(DisplayFlags other) const { return (components() & other.components()) != 0; }

    friend constexpr bool operator==(DisplayFlags, DisplayFlags) = default;

private:
    constexpr explicit DisplayFlags(int bits) : bits_(bits) {}

    int bits_ = 0;
};

}  // namespace marelune
