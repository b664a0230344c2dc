// A guide line the shaper leaves in the design view: a cross at a point, or a horizontal or
// vertical line through it, shown in the components it was made in (a guide drawn on the
// outline does not clutter the slices).
#pragma once

#include "board/DisplayFlags.h"
#include "geometry/Point3d.h"

namespace marelune {

// The file stores the style as its number, 0 to 2 in this order.
enum class StyleRepere { Croix, Horizontal, Vertical };

struct Repere {
    Point3d position;     // cm, board space
    StyleRepere style = StyleRepere::Croix;
    int selected = 0;     // set by the guide hit test for drawing; never copied nor stored
    DisplayFlags element;  // the design view's flags when made; its components say where it shows

    Repere() = default;
    Repere(const Point3d& p, StyleRepere s, DisplayFlags e) : position(p), style(s), element(e) {}
    // Copying takes the position, style and element; the selection stays with the guide copied into.
    Repere(const Repere& other) : position(other.position), style(other.style), element(other.element) {}
    Repere& operator=(const Repere& other)
    {
        position = other.position;
        style = other.style;
        element = other.element;
        return *this;
    }
};

}  // namespace marelune
