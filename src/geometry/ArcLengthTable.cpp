// Lengths add up the chords between dense samples of each piece; a look-up is a binary search and
// a linear step between two samples.
#include "geometry/ArcLengthTable.h"

#include <algorithm>

namespace marelune {

namespace {

// A chain of n pieces yields at most 256 * n + 1 samples, since each piece after the first adds
// only its 256 samples past t = 0.
constexpr int kSamplesPerPiece = 256;

}  // namespace

ArcLengthTable::ArcLengthTable(const BezierChain& chain)
{
    for (const CubicSegment& piece : segmentsOf(chain)) {
        // The first piece starts at k = 0; later pieces start at k = 1, because their t = 0 point
        // is the previous piece's t = 1 point.
        for (int k = points_.empty() ? 0 : 1; k <= kSamplesPerPiece; ++k) {
            const double t = double(k) / kSamplesPerPiece;
            const Point2d p = piece.at(t);
            const Point2d d = piece.direction(t);
            // A sample on the previous point is dropped, so lengths_ rises strictly and pieceAt
            // never divides by zero.
            if (!points_.empty() && norm(p - points_.back()) == 0) {
                if (norm(d) > 0)
                    directions_.back() = d;  // a piece of no length leaves its successor's direction
                continue;
            }
            // Running total of chord lengths from the first sample.
            lengths_.push_back(points_.empty() ? 0 : lengths_.back() + norm(p - points_.back()));
            points_.push_back(p);
            directions_.push_back(d);
        }
    }
}

std::size_t ArcLengthTable::pieceAt(double s, double& fraction) const
{
    const auto above = std::upper_bound(lengths_.begin(), lengths_.end(), s);
    // Clamped to 0..size - 2 so that i + 1 is valid; lengths 0, 1, 3 and s = 2 give i = 1,
    // fraction (2 - 1) / (3 - 1) = 0.5.
    const std::size_t i = std::size_t(std::clamp<std::ptrdiff_t>(above - lengths_.begin() - 1, 0,
                                                                 std::ptrdiff_t(lengths_.size()) - 2));
    fraction = (s - lengths_[i]) / (lengths_[i + 1] - lengths_[i]);
    return i;
}

Point2d ArcLengthTable::pointAt(double s) const
{
    // With fewer than two samples the curve has no length: every s gives the single point, or the
    // origin when there is none.
    if (points_.size() < 2)
        return points_.empty() ? Point2d() : points_.front();
    if (s <= 0)
        return points_.front() + directions_.front() * s;
    if (s >= length())
        return points_.back() + directions_.back() * (s - length());
    double f = 0;
    const std::size_t i = pieceAt(s, f);
    return points_[i] + (points_[i + 1] - points_[i]) * f;
}

Point2d ArcLengthTable::directionAt(double s) const
{
    if (points_.size() < 2)
        return directions_.empty() ? Point2d(1.0, 0.0) : directions_.front();
    if (s <= 0)
        return directions_.front();
    if (s >= length())
        return directions_.back();
    double f = 0;
    const std::size_t i = pieceAt(s, f);
    // Linear blend of the two sample directions, made unit length; if they cancel out, the earlier
    // sample's direction stands in.
    const Point2d d = directions_[i] + (directions_[i + 1] - directions_[i]) * f;
    const double n = norm(d);
    return n > 0 ? d / n : directions_[i];
}

}  // namespace marelune
