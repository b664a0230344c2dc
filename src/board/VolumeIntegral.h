// The board's volume from its intermediate sections, and how that volume is spread along the
// length (the volume distribution curve of the plans). Between two sections the volume is their
// mean area times the distance; the two end pieces, which taper to the nose and the tail, are
// taken as cones (a third of the summed areas instead of a half).
#pragma once

#include <span>
#include <vector>

namespace marelune {

class Polygone3d;

struct VolumeIntegral {
    double volume = 0;                // cm^3
    std::vector<double> distribution; // per interval between sections: mean area / volume, 1/cm

    // sections: in station order; each station is the x of its first sample.
    static VolumeIntegral of(std::span<const Polygone3d> sections);
};

}  // namespace marelune
