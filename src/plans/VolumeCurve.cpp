// The axes, scales and curve of the volume distribution.
#include "plans/VolumeCurve.h"

#include "board/PlancheStd.h"
#include "platform/StringTable.h"
#include "units/Mesure.h"

#include <algorithm>

namespace marelune {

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

    const double sx = board.getLongueur() > 0 ? a / board.getLongueur() : 0;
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
    }

    const int xw = int(x0 + sx * board.maxWidthStation());
    dc.moveTo(xw, y0);
    dc.lineTo(xw, y1);
    dc.setTextAlign(AlignCentre | AlignTop);
    dc.textOut(xw, y0 - 2, formatString(Str::MaxWidthLine, {Mesure(board.maxWidthStation()).format(1)}));
    dc.setTextAlign(AlignLeft | AlignTop);
}

}  // namespace marelune
