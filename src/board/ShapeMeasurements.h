// The numbers a shaper reads beside the dimensions when comparing shapes or ordering cloth and
// resin: the plan area the outline encloses and where its centre lies, where the centre of
// volume lies, the area of the whole skin (deck, bottom, rails and the two end faces), and the
// bottom's length measured along the rocker, as a tape laid on the bottom reads it.
// Lengths and stations are centimetres from the tail, areas cm^2.
#pragma once

namespace marelune {

class PlancheStd;

struct ShapeMeasurements {
    double planArea = 0;         // both halves of the outline as drawn (developed)
    double planAreaCentre = 0;   // station of the plan area's centroid
    double volumeCentre = 0;     // station of the centre of volume
    double surfaceArea = 0;      // the closed skin over the intermediate sections
    double bottomOverCurve = 0;  // length of the hull's line from the tail to the nose

    // From the board as it stands: the caller brings its sections up to date first. A board
    // without curves or sections measures 0.
    static ShapeMeasurements of(const PlancheStd& board);
};

}  // namespace marelune
