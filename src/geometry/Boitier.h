// A fitting of a windsurf board drawn as a box: the mast foot on the deck, the fin box in the
// bottom, and the front and rear footstraps (each one a pair mirrored about the centre plane).
// The shaper gives a reference corner, the three sizes and a pitch; the box's six faces follow
// from them (rebuild). Seating the box on the deck afterwards moves only its points: the corner
// and pitch the shaper gave stay as they were, since the board file keeps those, and a rebuild
// starts again from them. render/BoitierDrawing.h hit-tests and draws it.
#pragma once

#include "geometry/Facettes.h"

#include <string>

namespace marelune {

class Boitier : public Facettes {
public:
    // Everything the shaper (or the board file) says about a fitting.
    struct Description {
        std::string nom;     // "Pied_de_mat", "Aileron", "Footstrap_avant", "Footstrap_arriere"
        Point3d position;    // reference corner: tail end, one side, top (cm)
        double longueur = 0; // extent along +x, cm
        double largeur = 0;  // extent along +y, cm
        double hauteur = 0;  // extent downward from the corner, cm
        double angle = 0;    // pitch about the y axis through the corner, radians
        Colour colour = 0;
        int reflexion = 0;   // highlight exponent, 0..40
        bool paire = false;  // a mirror twin about y = 0 is drawn and hit too
    };

    explicit Boitier(const Description& description);
    // What a file holds of the box: its sizes and place as the shaper set them, its colour and
    // highlight.
    Description description() const;
    Boitier(const Boitier&) = default;
    Boitier& operator=(const Boitier&) = default;

    // What the shaper gave, as the box was made, last resized or moved (see the file comment).
    const std::string& nom() const { return nom_; }
    const Point3d& position() const { return position_; }
    double longueur() const { return longueur_; }
    double largeur() const { return largeur_; }
    double hauteur() const { return hauteur_; }
    double angle() const { return angle_; }
    bool paire() const { return paire_; }

    // Face indices in point order (four points each); see rebuild.
    enum Face : int { FaceTail = 0, FaceTop = 1, FaceNose = 2, FaceSideY1 = 3, FaceBottom = 4, FaceSideY0 = 5 };

    // The six faces from `position`, the sizes and `angle`; discards any move or seating since.
    void rebuild();
    // New sizes (cm); rebuilds only when one of them differs from the stored one.
    void setDimensions(double newLongueur, double newLargeur, double newHauteur);
    // The middle of the box (cm), from its points as they stand.
    Point3d centre() const;
    // Moves the box so that its centre comes to p (cm); a single fitting keeps its y. The
    // reference corner moves with it.
    void moveCentreTo(const Point3d& p);
    // Seats the box on the deck between two sections (section a on the tail side; each one's
    // station is the x of its first point, cm): its top edge on the y1 side is brought onto the
    // highest crossing of section a at that half-width, then the box is pitched about that point
    // so that the edge's line also meets section b. Whatever pitch the box had, the edge ends
    // up along the deck. Two sections at one station only lift the box. Only the points move:
    // position() and angle() stay the shaper's.
    void placeOnSections(const Polygone3d& a, const Polygone3d& b);
    // The twin of a pair: every point's y negated.
    Boitier mirrorImage() const;

    // Corners and edge midpoints of the box as it stands (rotated, moved, seated), cm. Before
    // any turn, x0 is the tail end, y0 the corner's side and z0 its top, z1 = z0 - hauteur.
    const Point3d& topX0Y0() const { return (*this)[FaceTop * 4 + 0]; }
    const Point3d& topX1Y0() const { return (*this)[FaceTop * 4 + 1]; }
    const Point3d& topX1Y1() const { return (*this)[FaceTop * 4 + 2]; }
    const Point3d& topX0Y1() const { return (*this)[FaceTop * 4 + 3]; }
    const Point3d& bottomX0Y1() const { return (*this)[FaceBottom * 4 + 0]; }
    const Point3d& bottomX1Y1() const { return (*this)[FaceBottom * 4 + 1]; }
    const Point3d& bottomX1Y0() const { return (*this)[FaceBottom * 4 + 2]; }
    const Point3d& bottomX0Y0() const { return (*this)[FaceBottom * 4 + 3]; }
    Point3d topMidX0() const { return (topX0Y0() + topX0Y1()) / 2; }
    Point3d topMidX1() const { return (topX1Y0() + topX1Y1()) / 2; }
    Point3d bottomMidX0() const { return (bottomX0Y0() + bottomX0Y1()) / 2; }
    Point3d bottomMidX1() const { return (bottomX1Y0() + bottomX1Y1()) / 2; }

private:
    std::string nom_;
    Point3d position_;
    double longueur_ = 0;
    double largeur_ = 0;
    double hauteur_ = 0;
    double angle_ = 0;
    bool paire_ = false;
};

}  // namespace marelune
