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

    int pointsPerFacet() const { return pointsPerFacet_; }
    // One entry per facet shown, mirror twins included: the base colour, the colour the last
    // shadePolygons gave (0 before any), and whether the facet faced the eye then (1) or not.
    const std::vector<Colour>& facetColours() const { return facetColours_; }
    const std::vector<Colour>& shadedColours() const { return shadedColours_; }
    const std::vector<std::uint8_t>& visibility() const { return visible_; }
    int reflexion() const { return reflexion_; }
    void setReflexion(int k) { reflexion_ = k; }  // highlight exponent, 0..40

    // Facets stored in the list itself (the mirror half not counted).
    int facetCount() const { return count() / pointsPerFacet_; }
    // Facets shown: twice the stored ones for a mirrored mesh.
    int shownFacetCount() const { return int(facetColours_.size()); }

    // Points of facet f (0 <= f < facetCount()), cm.
    void setFacet(int f, const Point3d& p0, const Point3d& p1, const Point3d& p2, const Point3d& p3);
    void setFacet(int f, const Point3d& p0, const Point3d& p1, const Point3d& p2);
    void setAllColours(Colour c);
    // Base colour of shown facet f (0 <= f < shownFacetCount(); a twin is 2F - 1 - f).
    void setFacetColour(int f, Colour c) { facetColours_[std::size_t(f)] = c; }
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

private:
    int pointsPerFacet_ = 3;
    std::vector<Colour> facetColours_;
    std::vector<Colour> shadedColours_;
    std::vector<std::uint8_t> visible_;
    int reflexion_ = 0;
};

}  // namespace marelune
