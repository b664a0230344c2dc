// The layout of the board chart.
#include "plans/BoardChart.h"

#include "board/PlancheStd.h"
#include "plans/GeneralPlan.h"
#include "plans/SheetFrame.h"
#include "platform/StringTable.h"
#include "render/Camera.h"
#include "units/Mesure.h"

namespace marelune {

void drawBoardChart(DeviceContext& dc, const PlancheStd& board, const Camera& camera, const LogicalRect& inner)
{
    const int w = inner.right - inner.left;
    const int middle = (inner.left + inner.right) / 2;
    drawFrame(dc, inner);

    Font large = dc.font();
    large.pointSize *= 2;
    int y = inner.top;
    {
        FontScope big(dc, large);
        const LogicalSize name = dc.textExtent(board.nom);
        const int boxW = int(1.2 * name.cx);
        const int boxH = int(1.2 * name.cy);
        drawFrame(dc, {middle - boxW / 2, y, middle + boxW / 2, y - boxH});
        dc.setTextAlign(AlignCentre | AlignTop);
        dc.textOut(middle, y - (boxH - name.cy) / 2, board.nom);
        y -= boxH + 2;
    }
    const int h = dc.textExtent("0").cy;
    dc.setTextAlign(AlignCentre | AlignTop);
    dc.textOut(middle, y, formatString(Str::ShaperLine, {board.auteur}));
    y -= h;

    const int largeHeight = int(2.4 * h);
    const int bandTop = y - largeHeight;
    const int bandHeight = (inner.top - inner.bottom) / 3;
    const LogicalRect band{inner.left, bandTop, inner.right, bandTop - bandHeight};
    drawFrame(dc, band);
    Camera plan = camera;
    plan.transform.setDeviceSize(w, bandHeight, true);
    plan.transform.pan(inner.left, bandTop);
    plan.transform.panPercent(0, -30);
    drawGeneralPlan(dc, board, plan, band, false);

    y = band.bottom - h;
    const int textTop = y;
    const int left = inner.left + w / 30;
    const int right = inner.left + 2 * w / 3;
    dc.setTextAlign(AlignLeft | AlignTop);
    dc.textOut(left, y, lengthWidthLine(board));
    y -= h;
    dc.textOut(left, y, "Width : rear=" + Mesure(board.tailRefWidth()).format(1) + "   front= " +
                            Mesure(board.noseRefWidth()).format(1) + " ");
    dc.textOut(right, y, "Thickness: " + Mesure(board.epaisseur).format(1));
    y -= h;
    dc.textOut(right, y, Mesure(board.getScoop()).format(1) + "  " + Mesure(board.getRocker()).format(1));
    y -= h;
    dc.setTextAlign(AlignCentre | AlignTop);
    dc.textOut(middle, y, volumeLine(board));
    y -= h;
    drawFrame(dc, {inner.left + w / 60, textTop + h / 2, inner.right - w / 60, y});
    dc.setTextAlign(AlignLeft | AlignTop);
}

}  // namespace marelune

