// The facets of a mesh as they fall on the view plane: consecutive groups of k points, each
// group one polygon with its colour and a flag saying whether it is to be filled, and whether a
// view-plane point lies on any of its polygons. render/Facettes2dDrawing.h draws the wire
// picture (every outline) or the flat solid (every flagged polygon filled in its colour).
#pragma once

#include "geometry/Polygone.h"
#include "platform/DeviceContext.h"  // Colour

#include <cstdint>
#include <span>
#include <vector>

namespace marelune {

class Facettes2d : public Polygone {
public:
    // Polygons of k points taken in order from `projected` (view-plane cm). `colours` and
    // `flags`, when given, hold one entry per polygon; without them every polygon is black and
    // unflagged.
    Facettes2d(const Polygone& projected, int k, std::span<const Colour> colours = {},
               std::span<const std::uint8_t> flags = {});

    int pointsPerPolygon() const { return k_; }
    int polygonCount() const { return count() / k_; }
    // Fill and edge colour of polygon p, and whether it is filled (0 <= p < polygonCount()).
    Colour colour(int p) const { return colours_[std::size_t(p)]; }
    bool isFilled(int p) const { return flags_[std::size_t(p)] != 0; }

    // True at the first polygon that winds around q (view-plane cm).
    bool contains(const Point2d& q) const override;

private:
    int k_ = 3;
    std::vector<Colour> colours_;      // one per polygon
    std::vector<std::uint8_t> flags_;  // one per polygon
};

}  // namespace marelune
