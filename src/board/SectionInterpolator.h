// A cross-section of the board at any station, interpolated between the two slices around it:
// the section takes the shape of the nearer slice more, and is scaled to the outline's width
// and the board's thickness there, then stood on the hull. The rail-edge point at a station is
// found the same way from the two slices' rail-edge samples, so it lies on the section.
#pragma once

#include "geometry/Point3d.h"
#include "geometry/Polygone3d.h"

#include <span>

namespace marelune {

class CourbeBezier;

struct SectionInterpolator {
    std::span<const CourbeBezier> slices;  // the slices in use, by increasing station
    std::span<const int> carreSample;      // per slice, the sample at its rail edge
    const Polygone3d& projectedOutline;    // half outline at projected x
    const Polygone3d& deck;
    const Polygone3d& hull;

    // Full width and thickness of the board at station x (cm); 0 where a curve does not reach.
    struct Extent {
        double width = 0;
        double thickness = 0;
        double base = 0;  // height of the bottom: the hull there, or its nose end beyond it
    };
    Extent extentAt(double x) const;

    // Index h (1 .. slice count - 1) of the pair of slices h - 1, h that blends at station x:
    // the first slice at or beyond x, so that stations outside the slices use the end pairs.
    int pairAt(double x) const;

    // The section at station x (cm); flat: its bottom stays at z = 0, otherwise it stands on the
    // hull. Empty when fewer than two slices exist.
    Polygone3d section(double x, bool flat) const;

    // The rail-edge point at station x (cm), in the section's flat frame (bottom at z = 0).
    Point3d railEdge(double x) const;
};

}  // namespace marelune
