// Tracing a section into a slice.
#include "board/SliceTracer.h"

#include "board/CurveControl.h"
#include "geometry/CubicFit.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace marelune {

namespace {

// How far a traced segment may run from the section (cm).
constexpr double kTolerance = 0.05;
// A mirrored half meets its other half square across the centre line.
constexpr Point3d kAcross{0, 1, 0};
// Points added to give a part of the slice the samples its neighbours have; a bound, never met.
constexpr int kMostAddedPoints = 16;

}  // namespace

SliceTracer::SliceTracer(std::vector<Point3d> section, int railSample, const CourbeBezier& model, int modelRail)
    : section_(std::move(section)), railSample_(railSample)
{
    const int n = int(section_.size());
    const int modelSamples = std::max(model.samples().count() - 1, 1);
    for (int i = 0; i < model.pointCount(); ++i) {
        const bool last = i == model.pointCount() - 1;
        const bool rail = i == modelRail && i > 0 && !last;
        int sample = rail ? railSample
                     : i == 0 ? 0
                     : last   ? n - 1
                              : int(std::lround(double(model.samples().nearestPoint(model.points()[i])) * (n - 1) /
                                                modelSamples));
        if (!knots_.empty() && sample <= knots_.back().sample) {
            if (!last && !rail)
                continue;
            knots_.pop_back();  // the rail edge and the end win over a point crowded onto them
        }
        knots_.push_back({sample, model.tangentType(i), rail});
    }
}

// Square across the centre line at the ends, one-sided at a corner, along the section elsewhere.
Point3d SliceTracer::tangentAt(const std::vector<Knot>& knots, std::size_t k, bool leaving) const
{
    if (k == 0 || k + 1 == knots.size())
        return leaving ? kAcross : kAcross * -1.0;
    const std::span<const Point3d> all(section_);
    const auto i = std::size_t(knots[k].sample);
    if (knots[k].type == TangentType::Angular)
        return leaving ? sampledTangent(all.subspan(i), 0) : sampledTangent(all.first(i + 1), i);
    return sampledTangent(all, i);
}

CourbeBezier SliceTracer::build(const std::vector<Knot>& knots, double precision, int& railPoint) const
{
    const std::span<const Point3d> all(section_);
    CubicChain chain{{section_.front()}, {section_.front()}, {section_.front()}};
    std::vector<TangentType> types{knots.front().type};
    railPoint = 0;
    for (std::size_t k = 0; k + 1 < knots.size(); ++k) {
        const auto from = std::size_t(knots[k].sample);
        const auto run = all.subspan(from, std::size_t(knots[k + 1].sample) - from + 1);
        const Point3d leaving = tangentAt(knots, k, true);
        const Point3d arriving = tangentAt(knots, k + 1, false) * -1.0;
        CubicChain segment{{chain.points.back()}, {chain.points.back()}, {chain.points.back()}};
        if (fitCubicEvenly(run, leaving, arriving, segment) > kTolerance) {
            segment = {{chain.points.back()}, {chain.points.back()}, {chain.points.back()}};
            fitCubics(run, leaving, arriving, kTolerance, segment);
        }
        chain.handles2.back() = segment.handles2.front();
        chain.points.insert(chain.points.end(), segment.points.begin() + 1, segment.points.end());
        chain.handles1.insert(chain.handles1.end(), segment.handles1.begin() + 1, segment.handles1.end());
        chain.handles2.insert(chain.handles2.end(), segment.handles2.begin() + 1, segment.handles2.end());
        types.resize(chain.points.size(), TangentType::Continuous);
        types.back() = knots[k + 1].type;
        if (knots[k + 1].rail)
            railPoint = int(chain.points.size()) - 1;
    }
    // The ends sit on the centre line: their outer handles mirror their inner ones.
    const auto mirrored = [](const Point3d& h) { return Point3d{h.x, -h.y, h.z}; };
    chain.handles1.front() = mirrored(chain.handles2.front());
    chain.handles2.back() = mirrored(chain.handles1.back());
    return CurveControl{chain.points, chain.handles1, chain.handles2, types}.build(precision, false, Mirror::AboutY,
                                                                                   PlaneCode::YZ);
}

CourbeBezier SliceTracer::trace(double precision, int below, int above, int& railPoint) const
{
    std::vector<Knot> knots = knots_;
    CourbeBezier slice = build(knots, precision, railPoint);
    for (int added = 0; added < kMostAddedPoints; ++added) {
        const int rail = slice.samples().nearestPoint(slice.points()[railPoint]);
        const bool fewBelow = rail < below;
        if (!fewBelow && slice.samples().count() - rail - 1 >= above)
            break;
        // The longest segment of the part short of samples is split at its middle sample.
        std::size_t longest = knots.size();
        for (std::size_t k = 0; k + 1 < knots.size(); ++k) {
            const bool inPart = (knots[k + 1].sample <= railSample_) == fewBelow;
            const int length = knots[k + 1].sample - knots[k].sample;
            if (inPart && length >= 2 &&
                (longest == knots.size() || length > knots[longest + 1].sample - knots[longest].sample))
                longest = k;
        }
        if (longest == knots.size())
            break;
        const int middle = (knots[longest].sample + knots[longest + 1].sample) / 2;
        knots.insert(knots.begin() + std::ptrdiff_t(longest) + 1, Knot{middle, TangentType::Continuous, false});
        slice = build(knots, precision, railPoint);
    }
    return slice;
}

}  // namespace marelune
