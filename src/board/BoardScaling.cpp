// Scaling a board's contents, and the factor that reaches a volume.
#include "board/BoardScaling.h"

#include "board/PlancheStd.h"
#include "platform/UserError.h"

#include <charconv>
#include <cmath>

namespace marelune {

namespace {

constexpr int kMostSteps = 40;

void scale(CurveControl& curve, const Point3d& k)
{
    for (auto* list : {&curve.points, &curve.handles1, &curve.handles2})
        for (Point3d& p : *list)
            p = {p.x * k.x, p.y * k.y, p.z * k.z};
}

// The width and thickness of `base` times f, or its thickness alone.
ScaleFactors further(const ScaleFactors& base, double f, VolumeScaling how)
{
    ScaleFactors k = base;
    k.thickness *= f;
    if (how == VolumeScaling::WidthAndThickness)
        k.width *= f;
    return k;
}

// "42.35 l", with a decimal point whatever the desktop's language.
std::string litres(double cm3)
{
    char text[400];
    const auto end = std::to_chars(text, text + sizeof text, cm3 * 0.001, std::chars_format::fixed, 2);
    return std::string(text, end.ptr) + " l";
}

}  // namespace

BoardContents scaledContents(const BoardContents& contents, const ScaleFactors& k)
{
    BoardContents c = contents;
    const double rocker = k.rockerWithLength ? k.length : 1;
    c.longueur *= k.length;
    c.largeur *= k.width;
    c.epaisseur *= k.thickness;
    c.scoop *= rocker;
    c.rocker *= rocker;
    scale(c.hull, {k.length, 1, rocker});
    scale(c.thickness, {1, 1, k.thickness});  // x is a fraction of the length already
    scale(c.outline, {k.length, k.width, 1});
    for (BoardContents::Slice& slice : c.slices)
        scale(slice.curve, {k.length, k.width, k.thickness});
    const auto moveFitting = [&](Boitier::Description& fitting) { fitting.position.x *= k.length; };
    if (c.piedDeMat)
        moveFitting(*c.piedDeMat);
    if (c.aileron)
        moveFitting(*c.aileron);
    for (auto* pairs : {&c.front, &c.rear})
        for (Boitier::Description& pair : *pairs)
            moveFitting(pair);
    for (int i = 0; i < c.repereCount && i < int(c.reperes.size()); ++i)
        c.reperes[std::size_t(i)].position.x *= k.length;
    return c;
}

double volumeOf(const BoardContents& contents)
{
    PlancheStd board;
    board.takeContents(contents);
    board.recompute(Recompute::Sections);
    return board.getVolume();
}

ScaleFactors factorsForVolume(const BoardContents& contents, ScaleFactors base, double volume, VolumeScaling how)
{
    const auto volumeAt = [&](double f) { return volumeOf(scaledContents(contents, further(base, f, how))); };
    const double start = volumeAt(1);
    if (!(volume > 0) || !(start > 0))
        throw UserError("The volume " + litres(volume) + " cannot be reached from " + litres(start) + ".");
    // The volume goes nearly as the factor's square when width and thickness scale, as the factor
    // itself when the thickness alone does: that gives the first guess, and the secant steps
    // correct it on the volume really computed.
    double f0 = 1;
    double v0 = start;
    double f1 = how == VolumeScaling::WidthAndThickness ? std::sqrt(volume / start) : volume / start;
    for (int step = 0; step < kMostSteps; ++step) {
        const double v1 = volumeAt(f1);
        if (std::fabs(v1 - volume) <= kVolumeTolerance)
            return further(base, f1, how);
        if (v1 == v0)
            break;
        const double next = f1 + (volume - v1) * (f1 - f0) / (v1 - v0);
        f0 = f1;
        v0 = v1;
        // Never through zero: a board of no thickness has no volume to go on from.
        f1 = next > 0 ? next : f1 / 2;
    }
    throw UserError("The volume " + litres(volume) + " cannot be reached from " + litres(start) + ".");
}

}  // namespace marelune
