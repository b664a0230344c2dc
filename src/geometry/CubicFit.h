// Fitting cubic Bézier segments to a run of sampled points, the way a shaper would trace them by
// hand: the fewest segments that stay within a tolerance of every sample, joined smoothly. It
// turns a section the board already has into a slice the shaper can edit, without changing the
// board's shape.
//
// The method is Schneider's ("An Algorithm for Automatically Fitting Digitized Curves", Graphics
// Gems, 1990): chord-length parameters, the two handle lengths by least squares along given end
// tangents, Newton steps on the parameters, and a split at the worst sample when the segment is
// still too far off.
#pragma once

#include "geometry/Point3d.h"

#include <span>
#include <vector>

namespace marelune {

// A chain of cubic segments: control points with their incoming and outgoing handles (absolute
// positions, cm). The first point's incoming handle and the last point's outgoing handle are the
// points themselves.
struct CubicChain {
    std::vector<Point3d> points;
    std::vector<Point3d> handles1;  // incoming
    std::vector<Point3d> handles2;  // outgoing
};

// Appends to `chain` the segments that fit samples (at least two, cm) within `tolerance` (cm).
// The chain leaves the first sample along `startTangent` and reaches the last coming from the
// direction `endTangent` points to (both unit vectors pointing into the run). An empty chain gets
// the first sample as its first point; a chain that ends at the first sample is continued.
void fitCubics(std::span<const Point3d> samples, const Point3d& startTangent, const Point3d& endTangent,
               double tolerance, CubicChain& chain);

// Appends one segment from the first to the last sample along the two tangents, its handle
// lengths fitted to the samples as if they were taken at evenly spaced parameters, as a curve's
// own samples are: the segment's own samples then fall where the given ones were. Returns the
// largest distance (cm) of a sample from the segment at its parameter.
double fitCubicEvenly(std::span<const Point3d> samples, const Point3d& startTangent, const Point3d& endTangent,
                      CubicChain& chain);

// The unit tangent of a sampled run at sample i, pointing toward higher indices: along the chord
// through its neighbours (the one neighbour at either end).
Point3d sampledTangent(std::span<const Point3d> samples, std::size_t i);

}  // namespace marelune
