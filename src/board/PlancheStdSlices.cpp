// The slices as the shaper manages them: adding one between two others (the section the board
// already has there, traced into a slice, so that adding it changes nothing of the shape),
// deleting the current one,
// stepping through them, and keeping them inside the board when its length changes. The tail
// and nose slices bound the board: slices are only added between them, never deleted, and the
// editor only ever makes an inner slice current. A board always keeps at least its two ends.
//
// Slices live in a fixed table, so adding or deleting one moves the others up or down a place;
// a slice being edited is then left for the new current slice.
#include "board/PlancheStd.h"

#include "board/SectionInterpolator.h"
#include "board/SliceTracer.h"
#include "platform/StringTable.h"
#include "platform/UserError.h"
#include "units/Mesure.h"

#include <algorithm>
#include <cmath>

namespace marelune {

double PlancheStd::station(int i) const
{
    const CourbeBezier& slice = slices[std::size_t(i)];
    return slice.samples().count() > 0 ? slice.samples()[0].x : 0;
}

int PlancheStd::sliceIndexOf(const CourbeBezier* curve) const
{
    for (int i = 0; i < kMaxSlices; ++i)
        if (curve == &slices[std::size_t(i)])
            return i;
    return -1;
}

namespace {

// How near another slice a new one may stand (cm).
constexpr double kNearestSlices = 0.1;

}  // namespace

// The section at x, traced like the nearer of the two slices around it, with as many samples
// below and above the rail edge as the inner slices share.
CourbeBezier PlancheStd::sectionAsSlice(double x, int upper, int& railPoint) const
{
    const SectionInterpolator sections = interpolator();
    const Polygone3d section = sections.section(x, true);
    if (section.count() < 2)
        return slices[std::size_t(upper)];
    std::vector<Point3d> samples;
    for (int i = 0; i < section.count(); ++i)
        samples.push_back({x, section[i].y, section[i].z});
    const int nearer = x - station(upper - 1) <= station(upper) - x ? upper - 1 : upper;
    const SliceTracer tracer(std::move(samples), section.nearestPoint(sections.railEdge(x)),
                             slices[std::size_t(nearer)], carre[std::size_t(nearer)]);
    const int inner = upper - 1 >= 1 ? upper - 1 : upper < sliceCount - 1 ? upper : -1;
    const int below = inner >= 0 ? carreSample[std::size_t(inner)] : 0;
    const int above = inner >= 0 ? slices[std::size_t(inner)].samples().count() - below - 1 : 0;
    return tracer.trace(precision, below, above, railPoint);
}

// x must lie strictly between two slices, and clear of them: a slice on top of another would
// leave the sections between them no length to blend over.
bool PlancheStd::addSlice(double x)
{
    if (sliceCount >= kMaxSlices || sliceCount < 2)
        return false;
    int j = 1;
    while (j < sliceCount && station(j) < x)
        ++j;
    if (j == sliceCount || !(x > station(j - 1)) || !(x < station(j)))
        return false;
    const double nearest = std::fabs(x - station(j - 1)) < std::fabs(station(j) - x) ? station(j - 1) : station(j);
    if (std::fabs(x - nearest) < kNearestSlices)
        throw UserError(formatString(Str::SliceAlreadyThere, {Mesure(nearest).format(1)}));
    if (!computed.has(EtatCalcul::BaseCurvesFitted))
        fitBaseCurves();
    int addedCarre = 0;
    CourbeBezier added = sectionAsSlice(x, j, addedCarre);
    for (int i = sliceCount; i > j; --i) {
        slices[std::size_t(i)] = slices[std::size_t(i - 1)];
        carre[std::size_t(i)] = carre[std::size_t(i - 1)];
    }
    slices[std::size_t(j)] = added;
    carre[std::size_t(j)] = addedCarre;
    ++sliceCount;
    selection.currentSlice = j;
    computed = {};
    modified = true;
    if (sliceIndexOf(selection.curve) >= 0) {
        selection.curve = currentSliceCurve();
        selection.point = selection.tangent1 = selection.tangent2 = -1;
    }
    return true;
}

void PlancheStd::deleteCurrentSlice()
{
    const int c = selection.currentSlice;
    if (c < 1 || c > sliceCount - 2)
        return;
    const bool sliceSelected = sliceIndexOf(selection.curve) >= 0;
    for (int i = c; i + 1 < sliceCount; ++i) {
        slices[std::size_t(i)] = slices[std::size_t(i + 1)];
        carre[std::size_t(i)] = carre[std::size_t(i + 1)];
    }
    --sliceCount;
    computed = {};
    modified = true;
    selection.currentSlice = c < 2 ? 1 : c - 1;
    if (sliceSelected) {
        selection.curve = currentSliceCurve();
        selection.point = selection.tangent1 = selection.tangent2 = -1;
    }
}

void PlancheStd::moveCurrentSlice(double x)
{
    const int c = selection.currentSlice;
    if (c < 1 || c > sliceCount - 2)
        return;
    const double low = station(c - 1);
    const double high = station(c + 1);
    if (!(x > low) || !(x < high))
        throw UserError(formatString(Str::ValueOutOfRange, {Mesure(low).format(1), Mesure(high).format(1)}));
    slices[std::size_t(c)].translate({x - station(c), 0, 0});
    computed = {};
    modified = true;
}

CourbeBezier* PlancheStd::nextSlice()
{
    const int n = sliceCount;
    if (selection.currentSlice > 0 && selection.currentSlice < n - 2)
        ++selection.currentSlice;
    else if (selection.currentSlice == n - 2)
        selection.currentSlice = 1;
    selection.curve = currentSliceCurve();
    return selection.curve;
}

CourbeBezier* PlancheStd::previousSlice()
{
    return selectSlice(selection.currentSlice > 1 ? selection.currentSlice - 1 : sliceCount - 2);
}

CourbeBezier* PlancheStd::selectSlice(int i)
{
    if (i >= 1 && i <= sliceCount - 2)
        selection.currentSlice = i;
    selection.curve = currentSliceCurve();
    return selection.curve;
}

// Shortening the board: the inner slices that would be at or beyond the new nose are spread
// evenly between the last slice that still fits and the nose, so they stay inside the board and
// in order (a single one goes half-way). The nose slice moves with the length. The hull, outline
// and thickness follow at the next fit. A length that is no length (not above 0) changes nothing.
void PlancheStd::setLongueur(double v)
{
    if (v == longueur || !std::isfinite(v) || !(v > 0))
        return;
    if (sliceCount >= 2) {
        const int last = sliceCount - 1;
        const double limit = std::min(v, station(last) + (v - longueur));
        int first = last;  // the first inner slice to move; `last` when none
        while (first > 1 && station(first - 1) >= limit)
            --first;
        const double from = station(first - 1);
        const int moved = last - first;
        for (int k = 0; k < moved; ++k) {
            const int i = first + k;
            const double to = from + (limit - from) * (k + 1) / (moved + 1);
            slices[std::size_t(i)].translate({to - station(i), 0, 0});
        }
        slices[std::size_t(last)].translate({v - longueur, 0, 0});
    }
    longueur = v;
    modified = true;
}

}  // namespace marelune
