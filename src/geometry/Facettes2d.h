// The facets of a mesh as they fall on the view plane: consecutive groups of k points, each
// group one polygon with its colour and a flag saying whether it is to be filled. It draws the
// wire picture (every outline) or the flat solid (every flagged polygon filled in its colour),
// and tells whether a view-plane point lies on any of its polygons.
#pragma once

#include "geometry/Polygone.h"
#include "platform/DeviceContext.h"

#include <cstdint>
#include <span>
#include <vector>

namespace marelune {

class Progress;
class ViewTransform;

class Facettes2d : public Polygone {
public:
    // Polygons of k points taken in order from `projected` (view-plane cm). `colours` and
    // `flags`, when given, hold one entry per polygon; without them every polygon is black and
    // unflagged.
    Facettes2d(const Polygone& projected, int k, std::span<const Colour> colours = {},
               std::span<const std::uint8_t> flags = {});

    int k = 3;                        // points per polygon
    std::vector<Colour> colours;      // fill and edge colour of each polygon
    std::vector<std::uint8_t> flags;  // 1: the polygon is filled by fillPolygons

    int polygonCount() const { return count() / k; }

    // True at the first polygon that winds around q (view-plane cm).
    bool contains(const Point2d& q) const override;
    // The outline of every polygon, closed, in the current pen.
    void drawOutlines(DeviceContext& dc, const ViewTransform& transform) const;
    // Every flagged polygon with a vertex in the transform's clip rectangle, filled and edged in
    // its colour, in order, later ones over earlier ones. A large picture on screen reports its
    // progress and stops early, half drawn, when the user asks it to.
    void fillPolygons(DeviceContext& dc, const ViewTransform& transform, Progress& progress) const;
};

}  // namespace marelune
