// The board's volume from its intermediate sections, how that volume is spread along the length
// (the volume distribution curve of the plans) and where its centre lies. Between two sections
// the volume is their mean area times the distance; the two end pieces, which taper to the nose
// and the tail, are taken as cones (a third of the summed areas instead of a half). The centre is
// that of the solid the sections bound, the area going straight from one section to the next in
// every piece: the cone rule, which only lessens the end pieces, would pull the centre toward the
// longer of them.
#pragma once

#include <span>
#include <vector>

namespace marelune {

class Polygone3d;

struct VolumeIntegral {
    double volume = 0;                // cm^3
    std::vector<double> distribution; // per interval between sections: mean area / volume, 1/cm
    double centre = 0;                // station of the centre of volume, cm (0 without volume)

    // sections: in station order; each station is the x of its first sample.
    static VolumeIntegral of(std::span<const Polygone3d> sections);
};

}  // namespace marelune
