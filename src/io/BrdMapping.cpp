// The mapping from a .brd board to ours, step by step: the hull as it stands (moved so that the
// tail sits at x = 0), the developed outline, the refitted thickness, the slices, and the
// dimensions measured on the curves as the board will build them.
#include "io/BrdMapping.h"

#include "board/BoardLimits.h"
#include "io/CurveBlock.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace marelune {

namespace {

// The surface settings and look of a new board, as the template board has them.
constexpr int kIntermediateSlices = 40;
constexpr int kLineCount = 8;
constexpr int kMeshesPerSlice = 20;
constexpr double kPrecision = 2;
constexpr Colour kColour = 0xff;
constexpr int kCoef = 8;

constexpr double kOutlineTolerance = 0.01;  // cm between the mapped and the developed outline
constexpr int kMaxSplits = 8;               // halvings of one outline segment at most
constexpr double kThicknessTolerance = 0.05;  // cm between the refitted and the sampled thickness
constexpr int kMinThicknessKnots = 7, kMaxThicknessKnots = 11;
constexpr int kThicknessSamples = 400;
constexpr int kSamplesPerSegment = 64;  // for the heights of the bottom and the deck
constexpr double kMinSectionSize = 0.01;  // cm of width and height a usable section has
constexpr double kMaxCoordinate = 10000;  // cm; beyond it a developed outline is no board's

Point2d lerp(const Point2d& a, const Point2d& b, double t)
{
    return a + (b - a) * t;
}

struct Cubic {
    Point2d p0, p1, p2, p3;

    Point2d at(double t) const
    {
        const double s = 1 - t;
        return p0 * (s * s * s) + p1 * (3 * s * s * t) + p2 * (3 * s * t * t) + p3 * (t * t * t);
    }
    // de Casteljau at t = 0.5: the two halves, exactly.
    std::pair<Cubic, Cubic> halves() const
    {
        const Point2d a = lerp(p0, p1, 0.5), b = lerp(p1, p2, 0.5), c = lerp(p2, p3, 0.5);
        const Point2d d = lerp(a, b, 0.5), e = lerp(b, c, 0.5), m = lerp(d, e, 0.5);
        return {{p0, a, d, m}, {m, e, c, p3}};
    }
};

Cubic segment(const BrdCurve& curve, std::size_t i)
{
    return {curve[i].end, curve[i].next, curve[i + 1].prev, curve[i + 1].end};
}

BrdCurve shifted(BrdCurve curve, double dx)
{
    for (BrdKnot& k : curve) {
        k.end.x += dx;
        k.prev.x += dx;
        k.next.x += dx;
    }
    return curve;
}

// The piece of a polyline `points` that spans x, looked for from the piece found last (the
// callers go mostly from the tail to the nose), then from the start; none when no piece spans x.
// `spans`(i) says whether piece i (points i to i + 1) may be taken.
template <class Spans>
std::optional<std::size_t> pieceAt(const std::vector<Point2d>& points, double x, std::size_t& last, Spans spans)
{
    const std::size_t pieces = points.size() > 1 ? points.size() - 1 : 0;
    for (std::size_t k = 0; k < pieces; ++k) {
        const std::size_t i = (last + k) % pieces;
        if ((x - points[i].x) * (x - points[i + 1].x) <= 0 && spans(i)) {
            last = i;
            return i;
        }
    }
    return std::nullopt;
}

// A side-view curve (the bottom or the deck) as the height it gives along the board: a dense
// polyline of which only the pieces running forward, from the tail toward the nose, count. A
// handle reaching behind an end pulls the curve back past it in a small loop before it comes
// forward; the loop is no part of the board, and the height where it starts is not the one the
// curve goes on with.
class SideProfile {
public:
    explicit SideProfile(const BrdCurve& curve) : points_{curve.front().end}
    {
        for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
            const Cubic c = segment(curve, i);
            for (int k = 1; k <= kSamplesPerSegment; ++k)
                points_.push_back(c.at(double(k) / kSamplesPerSegment));
        }
    }

    // The height at x on the first forward piece that spans x, else at the nearer end.
    double heightAt(double x)
    {
        const auto forward = [this](std::size_t i) { return points_[i + 1].x > points_[i].x; };
        if (const auto i = pieceAt(points_, x, last_, forward)) {
            const Point2d& a = points_[*i];
            const Point2d& b = points_[*i + 1];
            return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        }
        const bool nearerTail = std::abs(x - points_.front().x) < std::abs(x - points_.back().x);
        return nearerTail ? points_.front().y : points_.back().y;
    }

private:
    std::vector<Point2d> points_;
    std::size_t last_ = 0;
};

// Projected x to the length along the hull's samples from its tail end (cm); beyond the ends, on
// the straight line of the end piece.
class Developed {
public:
    explicit Developed(const Polygone3d& hull)
    {
        double s = 0;
        for (int i = 0; i < hull.count(); ++i) {
            const Point2d p = Point2d::xz(hull[i]);
            if (i > 0)
                s += std::hypot(p.x - points_.back().x, p.y - points_.back().y);
            points_.push_back(p);
            lengths_.push_back(s);
        }
    }

    double operator()(double x) const
    {
        if (const auto i = pieceAt(points_, x, last_, [](std::size_t) { return true; }))
            return along(*i, x);
        return along(x < points_.front().x ? 0 : points_.size() - 2, x);
    }

private:
    double along(std::size_t i, double x) const
    {
        const double dx = points_[i + 1].x - points_[i].x;
        if (dx == 0)
            return lengths_[i];
        return lengths_[i] + (lengths_[i + 1] - lengths_[i]) * (x - points_[i].x) / dx;
    }

    std::vector<Point2d> points_;
    std::vector<double> lengths_;
    mutable std::size_t last_ = 0;  // where the last x was found: the next is looked for from there
};

struct Knot {
    Point2d point, handle1, handle2;
    TangentType type = TangentType::Continuous;
};

TangentType tangentType(const BrdKnot& k)
{
    return k.continuous ? TangentType::Continuous : TangentType::Angular;
}

// Pieces of one outline segment whose mapped control points follow the developed curve.
void developSegment(const Cubic& c, const Developed& develop, int depth, std::vector<Cubic>& pieces)
{
    const auto map = [&](const Point2d& p) { return Point2d(develop(p.x), p.y); };
    const Cubic mapped{map(c.p0), map(c.p1), map(c.p2), map(c.p3)};
    double error = 0;
    for (int k = 1; k < 8; ++k) {
        const double t = k / 8.0;
        const Point2d d = mapped.at(t) - map(c.at(t));
        error = std::max(error, std::hypot(d.x, d.y));
    }
    if (error <= kOutlineTolerance || depth >= kMaxSplits) {
        pieces.push_back(mapped);
        return;
    }
    const auto [first, second] = c.halves();
    developSegment(first, develop, depth + 1, pieces);
    developSegment(second, develop, depth + 1, pieces);
}

// A straight edge from the centre line to `k` (a square tail or a blunt nose), corners at both
// ends; `atStart` puts the centre point before k.
Knot centreCorner(Knot& k, bool atStart)
{
    const Point2d centre(k.point.x, 0.0);
    const Point2d third = (k.point - centre) / 3;
    Knot c{centre, centre - third, centre + third, TangentType::Angular};
    if (atStart)
        k.handle1 = k.point - third;
    else
        k.handle2 = k.point - third;
    k.type = TangentType::Angular;
    return c;
}

CurveControl curveBlock(const std::vector<Knot>& knots, CurveBlock::Plane plane, double station = 0)
{
    const auto place = [&](const Point2d& p) { return CurveBlock::place(plane, p.x, p.y, station); };
    CurveControl block;
    for (const Knot& k : knots) {
        block.points.push_back(place(k.point));
        block.handles1.push_back(place(k.handle1));
        block.handles2.push_back(place(k.handle2));
        block.types.push_back(k.type);
    }
    return block;
}

std::vector<Knot> asKnots(const BrdCurve& curve)
{
    std::vector<Knot> knots;
    for (const BrdKnot& k : curve)
        knots.push_back({k.end, k.prev, k.next, tangentType(k)});
    return knots;
}

std::vector<Knot> developedOutline(const BrdCurve& outline, const Developed& develop)
{
    std::vector<Knot> knots;
    const auto map = [&](const Point2d& p) { return Point2d(develop(p.x), p.y); };
    knots.push_back({map(outline.front().end), map(outline.front().prev), {}, tangentType(outline.front())});
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        std::vector<Cubic> pieces;
        developSegment(segment(outline, i), develop, 0, pieces);
        for (const Cubic& piece : pieces) {
            knots.back().handle2 = piece.p1;
            knots.push_back({piece.p3, piece.p2, piece.p3, TangentType::Continuous});
        }
        knots.back().type = tangentType(outline[i + 1]);
    }
    knots.back().handle2 = map(outline.back().next);

    // Our half outline runs from the centre line at the tail to the centre line at the nose.
    constexpr double onCentre = 1e-6;
    if (std::abs(knots.front().point.y) > onCentre)
        knots.insert(knots.begin(), centreCorner(knots.front(), true));
    else
        knots.front().point.y = 0;
    if (std::abs(knots.back().point.y) > onCentre)
        knots.push_back(centreCorner(knots.back(), false));
    else
        knots.back().point.y = 0;
    // Handles far beyond a steep end of the rocker map to lengths no board has.
    const auto wild = [](const Point2d& p) { return std::abs(p.x) > kMaxCoordinate; };
    if (int(knots.size()) > CurveBlock::kMaxPoints ||
        std::any_of(knots.begin(), knots.end(),
                    [&](const Knot& k) { return wild(k.point) || wild(k.handle1) || wild(k.handle2); }))
        throw BrdMapping::Unusable{};
    return knots;
}

// The lowest and highest thickness of the samples `first` to `last`.
std::pair<double, double> heightRange(const std::vector<Point2d>& samples, int first, int last)
{
    const auto [low, high] = std::minmax_element(samples.begin() + first, samples.begin() + last + 1,
                                                 [](const Point2d& a, const Point2d& b) { return a.y < b.y; });
    return {low->y, high->y};
}

// The slope m of a knot at height y whose handle lies `reach` (cm, signed) from it, kept so that
// the handle's height y + m·reach stays within [low, high].
double slopeWithin(double m, double y, double reach, double low, double high)
{
    if (reach == 0)
        return m;
    const double a = (low - y) / reach, b = (high - y) / reach;
    return std::clamp(m, std::min(a, b), std::max(a, b));
}

// The thickness at the samples `at` (in increasing order, the first and the last among them), as
// a smooth chain whose handles lie at a third of each span on the sampled slope; x(t) is then
// linear on every segment. A slope is eased where its handle would stand above or below every
// sample of the span it shapes: a segment lies within its control points, so no segment then
// rises or sinks beyond the thickness it stands for, however steep the thickness is at a knot
// (where the deck comes up from a loop behind the tail, say).
std::vector<Knot> thicknessChain(const std::vector<Point2d>& samples, const std::vector<int>& at)
{
    const int last = int(samples.size()) - 1;
    std::vector<Knot> knots;
    for (std::size_t j = 0; j < at.size(); ++j) {
        const int i = at[j];
        const Point2d p = samples[std::size_t(i)];
        const auto knotX = [&](std::size_t k) { return samples[std::size_t(at[k])].x; };
        const double before = (j > 0 ? p.x - knotX(j - 1) : knotX(j + 1) - p.x) / 3;
        const double after = j + 1 < at.size() ? (knotX(j + 1) - p.x) / 3 : before;
        const Point2d run = samples[std::size_t(std::min(i + 2, last))] - samples[std::size_t(std::max(i - 2, 0))];
        double m = run.x > 0 ? run.y / run.x : 0;
        if (j > 0) {
            const auto [low, high] = heightRange(samples, at[j - 1], at[j]);
            m = slopeWithin(m, p.y, -before, low, high);
        }
        if (j + 1 < at.size()) {
            const auto [low, high] = heightRange(samples, at[j], at[j + 1]);
            m = slopeWithin(m, p.y, after, low, high);
        }
        knots.push_back(
            {p, {p.x - before, p.y - m * before}, {p.x + after, p.y + m * after}, TangentType::Continuous});
    }
    return knots;
}

// How far the chain strays from the samples at most (cm), and at which sample.
std::pair<double, int> chainError(const std::vector<Knot>& knots, const std::vector<Point2d>& samples)
{
    double error = 0;
    int worst = 0;
    std::size_t j = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const Point2d& s = samples[i];
        while (j + 2 < knots.size() && s.x > knots[j + 1].point.x)
            ++j;
        const double span = knots[j + 1].point.x - knots[j].point.x;
        const double t = span > 0 ? std::clamp((s.x - knots[j].point.x) / span, 0.0, 1.0) : 0;
        const Cubic c{knots[j].point, knots[j].handle2, knots[j + 1].handle1, knots[j + 1].point};
        if (const double e = std::abs(c.at(t).y - s.y); e > error) {
            error = e;
            worst = int(i);
        }
    }
    return {error, worst};
}

std::vector<Knot> fittedThickness(const BrdCurve& bottom, const BrdCurve& deck, const Developed& develop,
                                  double projectedLength, double hullLength)
{
    SideProfile bottomLine(bottom), deckLine(deck);
    std::vector<Point2d> samples;
    for (int k = 0; k <= kThicknessSamples; ++k) {
        const double x = projectedLength * k / kThicknessSamples;
        const double t = std::max(deckLine.heightAt(x) - bottomLine.heightAt(x), 0.0);
        samples.emplace_back(std::clamp(develop(x) / hullLength, 0.0, 1.0), t);
    }
    // Knots spread evenly at first, and one at the thickest sample, so that the board comes out as
    // thick as the file has it; while the chain strays too far, one more where it strays most.
    std::vector<int> at;
    for (int j = 0; j < kMinThicknessKnots; ++j)
        at.push_back(int(std::lround(double(j) * kThicknessSamples / (kMinThicknessKnots - 1))));
    const auto thickest = std::max_element(samples.begin(), samples.end(),
                                           [](const Point2d& a, const Point2d& b) { return a.y < b.y; });
    if (const int i = int(thickest - samples.begin()); !std::binary_search(at.begin(), at.end(), i))
        at.insert(std::lower_bound(at.begin(), at.end(), i), i);
    for (;;) {
        std::vector<Knot> chain = thicknessChain(samples, at);
        const auto [error, worst] = chainError(chain, samples);
        const auto place = std::lower_bound(at.begin(), at.end(), worst);
        if (error <= kThicknessTolerance || int(at.size()) >= kMaxThicknessKnots || *place == worst)
            return chain;
        at.insert(place, worst);
    }
}

bool usable(const BrdSection& section, double length)
{
    if (section.knots.size() < std::size_t(CurveBlock::kMinPoints) || section.station <= 0 || section.station >= length)
        return false;
    double width = 0, low = section.knots.front().end.y, high = low;
    for (const BrdKnot& k : section.knots) {
        width = std::max(width, k.end.x);
        low = std::min(low, k.end.y);
        high = std::max(high, k.end.y);
    }
    return width > kMinSectionSize && high - low > kMinSectionSize;
}

// The real sections the board keeps: at most kMaxSlices - 2, leaving room for the two end
// slices. The one dropped first is the least needed: the one whose neighbours lie closest
// together, so that what it described is best rebuilt from them.
std::vector<BrdSection> keptSections(const BrdBoard& brd, double shift, double length)
{
    std::vector<BrdSection> kept;
    for (std::size_t i = 1; i + 1 < brd.sections.size(); ++i) {
        BrdSection section = brd.sections[i];
        section.station += shift;
        if (usable(section, length))
            kept.push_back(std::move(section));
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const BrdSection& a, const BrdSection& b) { return a.station < b.station; });
    while (kept.size() > std::size_t(kMaxSlices - 2)) {
        std::size_t drop = 0;
        double narrowest = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < kept.size(); ++i) {
            const double before = i > 0 ? kept[i - 1].station : 0;
            const double after = i + 1 < kept.size() ? kept[i + 1].station : length;
            if (after - before < narrowest) {
                narrowest = after - before;
                drop = i;
            }
        }
        kept.erase(kept.begin() + std::ptrdiff_t(drop));
    }
    return kept;
}

BoardContents::Slice slice(const BrdCurve& knots, double station)
{
    return {curveBlock(asKnots(knots), CurveBlock::Plane::YZ, station), BrdMapping::railEdge(knots)};
}

}  // namespace

int BrdMapping::railEdge(const BrdCurve& section)
{
    double width = 0, low = section.front().end.y, high = low;
    std::size_t widest = 0;
    for (std::size_t i = 0; i < section.size(); ++i) {
        if (section[i].end.x > width) {
            width = section[i].end.x;
            widest = i;
        }
        low = std::min(low, section[i].end.y);
        high = std::max(high, section[i].end.y);
    }
    const double height = high - low;
    if (width <= 0 || height <= 0)
        return int(widest);
    for (std::size_t i = 0; i < widest; ++i) {
        const double rise = (section[i + 1].end.y - section[i].end.y) / height;
        const double run = (section[i + 1].end.x - section[i].end.x) / width;
        if (rise > run)
            return int(i);
    }
    return int(widest);
}

BoardContents BrdMapping::map(const BrdBoard& brd, const std::string& name)
{
    constexpr std::size_t minKnots = CurveBlock::kMinPoints;
    if (brd.outline.size() < minKnots || brd.bottom.size() < minKnots || brd.deck.size() < minKnots)
        throw Unusable{};
    const double shift = -brd.bottom.front().end.x;  // the tail at x = 0
    const BrdCurve bottom = shifted(brd.bottom, shift);
    const double length = bottom.back().end.x;
    if (!(length > kMinSectionSize))
        throw Unusable{};
    const std::vector<BrdSection> sections = keptSections(brd, shift, length);
    if (sections.empty())
        throw Unusable{};

    BoardContents c;
    c.nom = name;
    c.precision = kPrecision;
    c.intermediateSlices = kIntermediateSlices;
    c.lineCount = kLineCount;
    c.meshesPerSlice = kMeshesPerSlice;
    c.couleur = kColour;
    c.coefReflexion = kCoef;

    c.hull = curveBlock(asKnots(bottom), CurveBlock::Plane::XZ);
    const CourbeBezier hullCurve = c.hull.build(kPrecision, true, Mirror::None, PlaneCode::XZ);
    const Polygone3d& hull = hullCurve.samples();
    const Developed develop(hull);
    const double hullLength = hull.length();
    c.outline = curveBlock(developedOutline(shifted(brd.outline, shift), develop), CurveBlock::Plane::XY);
    c.thickness = curveBlock(fittedThickness(bottom, shifted(brd.deck, shift), develop, length, hullLength),
                             CurveBlock::Plane::XZ);

    c.slices.push_back(slice(sections.front().knots, 0));
    for (const BrdSection& s : sections)
        c.slices.push_back(slice(s.knots, s.station));
    c.slices.push_back(slice(sections.back().knots, length));

    // The dimensions the board fits its curves to, measured as it measures them.
    c.longueur = hull.maxX() - hull.minX();
    c.rocker = hull[hull.indexOfMin(Axis::X)].z;
    c.scoop = hull[hull.indexOfMax(Axis::X)].z;
    c.epaisseur = c.thickness.build(kPrecision, true, Mirror::None, PlaneCode::XZ).samples().maxZ();
    const CourbeBezier outline = c.outline.build(kPrecision, false, Mirror::AboutY, PlaneCode::XY);
    c.largeur = outline.samples().maxY() - outline.samples().minY();
    return c;
}

}  // namespace marelune
