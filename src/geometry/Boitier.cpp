// Box fittings: their faces, sizes and centre, and their seating on the deck (hit test and
// drawing in render/).
#include "geometry/Boitier.h"

#include "geometry/Polygone.h"
#include "geometry/Segment3d.h"

#include <algorithm>
#include <array>
#include <vector>
#include <cmath>

namespace marelune {

Boitier::Boitier(const Description& d)
    : Facettes(4, 6, d.colour, d.reflexion, Mirror::None), nom_(d.nom), position_(d.position), longueur_(d.longueur),
      largeur_(d.largeur), hauteur_(d.hauteur), angle_(d.angle), paire_(d.paire)
{
    rebuild();
}

Boitier::Description Boitier::description() const
{
    const Colour colour = facetColours().empty() ? 0 : facetColours().front();
    return {nom_, position_, longueur_, largeur_, hauteur_, angle_, colour, reflexion(), paire_};
}

void Boitier::rebuild()
{
    const double x0 = position_.x, y0 = position_.y, z0 = position_.z;
    const double x1 = x0 + longueur_, y1 = y0 + largeur_, z1 = z0 - hauteur_;
    setFacet(FaceTail, {x0, y0, z1}, {x0, y0, z0}, {x0, y1, z0}, {x0, y1, z1});
    setFacet(FaceTop, {x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0});
    setFacet(FaceNose, {x1, y0, z0}, {x1, y0, z1}, {x1, y1, z1}, {x1, y1, z0});
    setFacet(FaceSideY1, {x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1});
    setFacet(FaceBottom, {x0, y1, z1}, {x1, y1, z1}, {x1, y0, z1}, {x0, y0, z1});
    setFacet(FaceSideY0, {x0, y0, z1}, {x1, y0, z1}, {x1, y0, z0}, {x0, y0, z0});
    rotateXZ(position_, angle_);
}

void Boitier::setDimensions(double newLongueur, double newLargeur, double newHauteur)
{
    if (newLongueur == longueur_ && newLargeur == largeur_ && newHauteur == hauteur_)
        return;  // a rebuild would throw away the seating for nothing
    longueur_ = newLongueur;
    largeur_ = newLargeur;
    hauteur_ = newHauteur;
    rebuild();
}

Point3d Boitier::centre() const { return (bottomX0Y0() + bottomX1Y1() + topX1Y1() + topX0Y0()) / 4; }

void Boitier::moveCentreTo(const Point3d& p)
{
    Point3d d = p - centre();
    if (!paire_)
        d.y = 0;  // a single fitting keeps its place across the board
    translate(d);
    position_ += d;
}

namespace {

// The highest z of a section at half-width y (cm): the deck where the section is crossed twice,
// 0 where it is not crossed at all.
double deckZAt(const Polygone3d& section, double y)
{
    // The deck is the highest crossing. A line through a sample is crossed twice there, once per
    // segment, so the first two crossings may both be on the bottom: look at all of them.
    std::vector<double> z(std::size_t(std::max(section.count(), 1)));
    const int found = section.zAtY(y, z);
    return found > 0 ? *std::max_element(z.begin(), z.begin() + found) : z[0];
}

}  // namespace

void Boitier::placeOnSections(const Polygone3d& a, const Polygone3d& b)
{
    const double xa = a[0].x;
    const double xb = b[0].x;
    const double y1 = std::abs(topX0Y1().y);

    // Bring the top edge on the y1 side onto section a.
    YZAtX onEdge = yzAtXOnLine(Segment3d(topX0Y1(), topX1Y1()), xa);
    if (onEdge.result < 0)  // a box of no length: its edge is a point, not a line through xa
        onEdge = {0, topX0Y1().y, topX0Y1().z};
    const Point3d r{xa, std::abs(onEdge.y), onEdge.z};
    const Point3d seat{xa, y1, deckZAt(a, y1)};
    translate(seat - r);

    // Pitch the box about that point so that the edge meets section b too: the turn is the
    // difference between the deck's slope and the edge's own, which is not level when the
    // shaper gave the box a pitch. Two sections at one station give no slope to follow; the box
    // then keeps its pitch.
    if (xb == xa)
        return;
    const YZAtX atB = yzAtXOnLine(Segment3d(topX0Y1(), topX1Y1()), xb);
    const double zbEdge = atB.result < 0 ? seat.z : atB.z;
    const double run = xb - xa;
    const double alpha = std::atan((deckZAt(b, y1) - seat.z) / run) - std::atan((zbEdge - seat.z) / run);
    rotateXZ(seat, -alpha);
}

Boitier Boitier::mirrorImage() const
{
    Boitier twin(*this);
    twin.scaleBy({1, -1, 1});
    return twin;
}

}  // namespace marelune
