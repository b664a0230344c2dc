// The axes, scales and curve of the volume distribution.
#include "plans/VolumeCurve.h"

#include "board/PlancheStd.h"
#include "geometry/Tolerances.h"
#include "platform/StringTable.h"
#include "units/Mesure.h"
#include "units/UnitFactors.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace marelune {

namespace {

// The stretch of board (cm) the scales count in: 10 cm, or a foot in feet and inches. Along the
// board a tick falls every five of them in centimetres, every one in feet.
double unitLength(SystemeMesure systeme)
{
    return conversionSystem(systeme) == SystemeMesure::PiedsPouces ? kCmPerFoot : 10;
}

double lengthTick(SystemeMesure systeme)
{
    return conversionSystem(systeme) == SystemeMesure::PiedsPouces ? kCmPerFoot : 50;
}

// A round step (1, 2 or 5 times a power of ten) that cuts [0, top] into at most about five.
double roundStep(double top)
{
    const double rough = top / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double k : {1.0, 2.0, 5.0})
        if (k * power >= rough)
            return k * power;
    return 10 * power;
}

std::string litres(double value, double step)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", step >= 1 ? 0 : step >= 0.1 ? 1 : 2, value);
    return text;
}

}  // namespace

void drawVolumeCurve(DeviceContext& dc, const PlancheStd& board, const LogicalRect& inner, const std::string& title)
{
    const int l = inner.left;
    const int t = inner.top;
    dc.setTextAlign(AlignLeft | AlignTop);
    dc.textOut(l + (inner.right - l - dc.textExtent(title).cx) / 2, t - 1, title);

    const int w = inner.right - l;
    const int h = (inner.bottom + 1) - (t - 1);
    const int x0 = l + w / 10;
    const int a = w - 2 * w / 10;
    const int y0 = (t - 1) + (inner.bottom + 1) - h / 10;
    const int b = h - 2 * h / 10;
    const int y1 = y0 - b;
    dc.moveTo(x0, y1);
    dc.lineTo(x0, y0);
    dc.lineTo(x0 + a, y0);

    const SystemeMesure systeme = systemeCourant();
    const int line = dc.textExtent("0").cy;
    const int tick = line / 2;
    const double sx = board.getLongueur() > 0 ? a / board.getLongueur() : 0;
    dc.setTextAlign(AlignCentre | AlignTop);
    for (double x = 0; sx > 0 && x <= board.getLongueur() + kRoundingSlack; x += lengthTick(systeme)) {
        const int xt = int(x0 + sx * x);
        dc.moveTo(xt, y0);
        dc.lineTo(xt, y0 - tick);
        dc.textOut(xt, y0 - tick - 2, Mesure(x).format(0, StyleMesure::Normal, systeme));
    }
    dc.setTextAlign(AlignLeft | AlignTop);
    dc.textOut(x0 + a + tick, y0 + line / 2, std::string(unitLabel(systeme)));

    const int n = std::min<int>(board.getActiveIntermediates(), int(board.getIntermediates().size()));
    double m = 0;
    for (int i = 0; i < n; ++i)
        m = std::max(m, board.getVolumeDistribution()[std::size_t(i)]);
    if (m > 0) {
        const double sy = -b / m;
        dc.moveTo(x0, y0);
        for (int i = 1; i < n; ++i) {
            const auto& section = board.getIntermediates()[std::size_t(i)];
            const double station = section.count() > 0 ? section[0].x : 0;
            dc.lineTo(int(x0 + sx * station), int(y0 + sy * board.getVolumeDistribution()[std::size_t(i)]));
        }
        // The distribution is a share of the volume per cm: litres per stretch of board.
        const double perUnit = board.getVolume() * unitLength(systeme) / 1000;
        if (perUnit > 0) {
            const double step = roundStep(m * perUnit);
            dc.setTextAlign(AlignRight | AlignTop);
            for (int k = 0; k * step <= m * perUnit * (1 + kRoundingSlack); ++k) {
                const int yt = int(y0 + sy * k * step / perUnit);
                dc.moveTo(x0, yt);
                dc.lineTo(x0 - tick, yt);
                dc.textOut(x0 - tick - 2, yt + line / 2, litres(k * step, step));
            }
        }
    }
    dc.setTextAlign(AlignLeft | AlignBottom);
    const int axisTitle = unitLength(systeme) == kCmPerFoot ? Str::VolumeAxisPerFoot : Str::VolumeAxisPer10cm;
    dc.textOut(x0, y1 + line / 2, std::string(loadString(axisTitle)));

    // Under the length scale, so that the two never overlap.
    const int xw = int(x0 + sx * board.maxWidthStation());
    dc.moveTo(xw, y0);
    dc.lineTo(xw, y1);
    dc.setTextAlign(AlignCentre | AlignTop);
    dc.textOut(xw, y0 - tick - 2 - line, formatString(Str::MaxWidthLine, {Mesure(board.maxWidthStation()).format(1)}));
    dc.setTextAlign(AlignLeft | AlignTop);
}

}  // namespace marelune
