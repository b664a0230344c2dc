// How much each of two neighbouring slices counts in a section built between them at station x,
// once the section is scaled to the full width and height it must have there. Near a slice the
// section takes that slice's shape; half-way it takes half of each. A slice with no width (a
// pointed nose or tail) cannot give any width, so the other slice carries the whole width; in
// the same way a slice with no height leaves the whole height to the other. The two axes are
// decided apart: a nose slice of no width still shares the height it has.
#pragma once

namespace marelune {

class Polygone3d;

struct BlendWeights {
    // A slice as the blend sees it: its station and full extents (cm).
    struct Slice {
        double x = 0;       // station: x of its first sample
        double width = 0;   // maxY - minY (the whole width of a mirrored half section)
        double height = 0;  // maxZ - minZ
        static Slice of(const Polygone3d& samples);
    };

    // Factors applied to the y (ky) and z (kz) of the lower (1) and upper (2) slice's points.
    double ky1 = 0;
    double kz1 = 0;
    double ky2 = 0;
    double kz2 = 0;

    // Weights for a section at station x (cm) between `lower` and `upper`, scaled to `width` and
    // `height` (cm). An extent below 1e-6 cm counts as none; a factor whose slice has no extent
    // on its axis is 0. When both slices stand at the same station each counts half.
    static BlendWeights between(double x, const Slice& lower, const Slice& upper, double width, double height);
};

}  // namespace marelune
