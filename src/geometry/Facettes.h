// A mesh of flat facets, triangles or quadrilaterals, as the fast solid of the 3D view draws the
// board's surface, the shape-line solids and the fittings. Each facet has its base colour and,
// after shadePolygons, the colour the spot light gives it and whether it faces the viewer; both
// are kept until the next shading, so a mirrored fitting can be drawn twice from one shading.
// When the mesh is one half of the board (`symetrique` Mirror::AboutY) the arrays also hold the other half:
// facet f's mirror twin is facet 2F - 1 - f, the order in which the projection lists the mirror
// image (backwards).
#pragma once

#include "geometry/Polygone3d.h"
#include "platform/DeviceContext.h"

#include <cstdint>
#include <vector>

namespace marelune {

class Facettes2d;
class Progress;
struct Eclairage;
struct Scene;

class Facettes : public Polygone3d {
public:
    // F facets of k points (k = 3 or 4), all at the origin, every facet of base colour `colour`.
    // `reflexion` is the highlight exponent (0..40).
    Facettes(int k, int facetCount, Colour colour, int reflexion, Mirror symetrique);
    Facettes(const Facettes&) = default;
    Facettes& operator=(const Facettes&) = default;

    int pointsPerFacet = 3;
    std::vector<Colour> facetColours;        // base colour per facet, mirror twins included
    std::vector<Colour> shadedColours;       // as last computed by shadePolygons; 0 at first
    std::vector<std::uint8_t> visible;       // 1: the facet faced the eye at the last shading
    int reflexion = 0;

    // Facets stored in the list itself (the mirror half not counted).
    int facetCount() const { return count() / pointsPerFacet; }
    // Facets shown: twice the stored ones for a mirrored mesh.
    int shownFacetCount() const { return int(facetColours.size()); }

    // Points of facet f (0 <= f < facetCount()), cm.
    void setFacet(int f, const Point3d& p0, const Point3d& p1, const Point3d& p2, const Point3d& p3);
    void setFacet(int f, const Point3d& p0, const Point3d& p1, const Point3d& p2);
    void setAllColours(Colour c);
    // Switching the mirror on makes room for the twins' colours (each twin takes its facet's).
    void setSymetrique(Mirror s) override;

    // Flat shading: the colour and visibility of every facet, twins included, under the light
    // seen from `eye` (cm).
    void shadePolygons(const Eclairage& lighting, const Point3d& eye);

    // The projection through the camera  as polygons
    // carrying the last shaded colours and visibility.
    Facettes2d projectFacets(const Camera& camera, Projection projection) const;

    // True when the point, seen through the camera, falls inside any facet.
    bool contains(const Camera& camera, const Point3d& p) const override;
    // The wire picture: the outline of every facet, whatever its visibility, in the current pen.
    void draw(DeviceContext& dc, const Camera& camera, Projection projection) const override;
    // Shades with the scene's light and eye, then fills every facet that faces the eye, seen
    // through the scene's camera (projected as by projectFacets). A large mesh on screen reports to
    // `progress` and stops, half drawn, when the user presses Stop.
    virtual void drawShaded(DeviceContext& dc, const Scene& scene, Projection projection, Progress& progress);
};

}  // namespace marelune
