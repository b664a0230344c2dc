// Bends and stretches the three base curves a shaper draws (hull, thickness profile, outline)
// so that the board has the length, width, thickness and nose and tail rocker typed in the
// properties: the hull is stretched to the length and its two ends lifted to the rocker heights
// while its lowest point stays put, the thickness profile is scaled to the thickness, and the
// outline to the hull's developed length and the width.
#pragma once

namespace marelune {

class CourbeBezier;

struct BaseCurvesFit {
    // Targets, cm. A target of zero or less leaves its curve's extent as it is: stretching a
    // curve to nothing would lose its shape for good.
    double longueur = 0;
    double largeur = 0;
    double epaisseur = 0;
    double scoop = 0;   // height of the hull's nose end
    double rocker = 0;  // height of the hull's tail end

    // hull: plane XZ; thickness: x in 0..1 of the hull length, z the thickness;
    // outline: the mirrored half outline, developed.
    void apply(CourbeBezier& hull, CourbeBezier& thickness, CourbeBezier& outline) const;

private:
    void fitHull(CourbeBezier& hull) const;
};

}  // namespace marelune
