// A mesh of flat facets, triangles or quadrilaterals, as the fast solid of the 3D view draws the
// board's surface, the shape-line solids and the fittings. Each facet has its base colour and the
// mesh its highlight exponent; render/FacettesDrawing.h shades, projects and draws it.
// When the mesh is one half of the board (`symetrique` Mirror::AboutY) the arrays also hold the other half:
// facet f's mirror twin is facet 2F - 1 - f, the order in which the projection lists the mirror
// image (backwards).
#pragma once

#include "geometry/Polygone3d.h"
#include "platform/DeviceContext.h"

#include <vector>

namespace marelune {

class Facettes : public Polygone3d {
public:
    // F facets of k points (k = 3 or 4), all at the origin, every facet of base colour `colour`.
    // `reflexion` is the highlight exponent (0..40).
    Facettes(int k, int facetCount, Colour colour, int reflexion, Mirror symetrique);
    Facettes(const Facettes&) = default;
    Facettes& operator=(const Facettes&) = default;

    int pointsPerFacet() const { return pointsPerFacet_; }
    // The base colour of every facet shown, mirror twins included.
    const std::vector<Colour>& facetColours() const { return facetColours_; }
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

private:
    int pointsPerFacet_ = 3;
    std::vector<Colour> facetColours_;
    int reflexion_ = 0;
};

}  // namespace marelune
