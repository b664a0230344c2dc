// Projected facets on the page or the screen, through a view transform: the wire picture (every
// outline) or the flat solid (every flagged polygon filled in its colour).
#pragma once

namespace marelune {

class DeviceContext;
class Facettes2d;
class Progress;
class ViewTransform;

// The outline of every polygon, closed, in the current pen.
void drawOutlines(DeviceContext& dc, const ViewTransform& transform, const Facettes2d& facets);
// Every flagged polygon with a vertex in the transform's clip rectangle, filled and edged in its
// colour, in order, later ones over earlier ones. A large picture on screen reports its progress
// and stops early, half drawn, when the user asks it to.
void fillPolygons(DeviceContext& dc, const ViewTransform& transform, const Facettes2d& facets, Progress& progress);

}  // namespace marelune
