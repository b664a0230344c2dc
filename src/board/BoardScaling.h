// Taking a board to a new size: its length, width and thickness scaled each alone or together,
// or its volume brought to a target by scaling the width and the thickness together, or the
// thickness alone. Length scales every station (the outline, the rocker line, the slices'
// stations, the fittings' places, the guides); width scales the outline's and the slices' half
// widths; thickness scales the thickness profile and the slices' heights. The rocker keeps its
// heights unless it is asked to scale with the length. Everything works on the board's contents
// (what its file holds), so that the board takes the result as one change.
#pragma once

#include "board/BoardContents.h"

namespace marelune {

struct ScaleFactors {
    double length = 1;     // > 0
    double width = 1;      // > 0
    double thickness = 1;  // > 0
    bool rockerWithLength = false;  // the rocker's heights scale with the length too
};

enum class VolumeScaling { WidthAndThickness, ThicknessOnly };

// `contents` with its shape scaled by `factors`.
BoardContents scaledContents(const BoardContents& contents, const ScaleFactors& factors);

// The volume (cm^3) of the board these contents make, its surface computed as the program does.
double volumeOf(const BoardContents& contents);

// `base` with its width and thickness (or its thickness alone) scaled further by the factor that
// brings the volume of `contents` scaled so to `volume` (cm^3, > 0). The factor is found by
// computing the real volume again at each step (secant steps) until it is within kVolumeTolerance.
// Throws UserError when the volume cannot be reached (a board with no volume to scale).
ScaleFactors factorsForVolume(const BoardContents& contents, ScaleFactors base, double volume, VolumeScaling how);

constexpr double kVolumeTolerance = 5;  // cm^3: a tenth of the 0.05 l a shaper reads

}  // namespace marelune
