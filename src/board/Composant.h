// The four things a shaper edits in the design view: the outline, the hull (bottom rocker),
// the thickness profile and the slices. One bit each, so that a view's display flags, a guide
// line's element and a change mask name components with the same bits.
#pragma once

namespace marelune {

enum class Composant : int {
    None = 0,  // no component: a curve that is not one of the board's, a view showing none
    Outline = 2,
    Hull = 4,
    Thickness = 8,
    Slices = 16,
};

// The bit of a component in a mask of several (display flags, a change mask, a guide's element).
constexpr int componentBit(Composant c)
{
    return int(c);
}
// A mask of several components.
constexpr int operator|(Composant a, Composant b)
{
    return componentBit(a) | componentBit(b);
}
constexpr int operator|(int mask, Composant c)
{
    return mask | componentBit(c);
}

// All four components together; a change of all of them refits the whole board.
constexpr int kAllComponents =
    Composant::Outline | Composant::Hull | Composant::Thickness | Composant::Slices;  // 0x1e

}  // namespace marelune
