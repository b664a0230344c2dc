// The layout of the board chart.
#include "plans/BoardChart.h"

#include "board/BoardSummary.h"
#include "board/PlancheStd.h"
#include "plans/DrawingPens.h"
#include "plans/GeneralPlan.h"
#include "plans/MeshDrawing.h"
#include "plans/SheetFrame.h"
#include "plans/SolidDrawing.h"
#include "plans/WireRenderer.h"
#include "platform/Progress.h"
#include "platform/StringTable.h"
#include "render/Camera.h"
#include "render/Scene.h"
#include "units/Mesure.h"

namespace marelune {

namespace {

std::string length(double cm)
{
    return Mesure(cm).format(1);
}

std::string width(double cm)
{
    return Mesure(cm).format(1, StyleMesure::PoucesSeuls);
}

// The name in large type inside its box, and the shaper under it; returns the y under the
// shaper's line.
int drawHeading(DeviceContext& dc, const PlancheStd& board, const LogicalRect& inner, int lineHeight)
{
    const int middle = (inner.left + inner.right) / 2;
    int y = inner.top;
    {
        Font large = dc.font();
        large.pointSize *= 2;
        FontScope big(dc, large);
        const LogicalSize name = dc.textExtent(board.getNom());
        const int boxW = int(1.2 * name.cx);
        const int boxH = int(1.2 * name.cy);
        drawFrame(dc, {middle - boxW / 2, y, middle + boxW / 2, y - boxH});
        dc.setTextAlign(AlignCentre | AlignTop);
        dc.textOut(middle, y - (boxH - name.cy) / 2, board.getNom());
        y -= boxH + 2;
    }
    dc.setTextAlign(AlignCentre | AlignTop);
    dc.textOut(middle, y, formatString(Str::ShaperLine, {board.getAuteur()}));
    return y - lineHeight;
}

// The board's numbers from `top` down, framed; returns the bottom of their frame.
int drawNumbers(DeviceContext& dc, const PlancheStd& board, const LogicalRect& inner, int top, int lineHeight)
{
    const int w = inner.right - inner.left;
    const int left = inner.left + w / 30;
    const int right = inner.left + 2 * w / 3;
    int y = top;
    dc.setTextAlign(AlignLeft | AlignTop);
    dc.textOut(left, y, lengthWidthLine(board));
    y -= lineHeight;
    dc.textOut(left, y, formatString(Str::ChartWidthsLine, {width(board.tailRefWidth()), width(board.noseRefWidth())}));
    dc.textOut(right, y, formatString(Str::ChartThicknessLine, {length(board.getEpaisseur())}));
    y -= lineHeight;
    dc.textOut(right, y, formatString(Str::ChartRockerLine, {length(board.getScoop()), length(board.getRocker())}));
    y -= lineHeight;
    dc.setTextAlign(AlignCentre | AlignTop);
    dc.textOut((inner.left + inner.right) / 2, y, volumeLine(board, Str::ChartVolumeLine));
    y -= lineHeight;
    // The shape's further numbers, two to a line.
    dc.setTextAlign(AlignLeft | AlignTop);
    const BoardSummary summary = BoardSummary::of(board);
    for (std::size_t i = summary.firstShapeMeasurement; i < summary.measurements.size(); ++i) {
        const Measurement& m = summary.measurements[i];
        const bool leftColumn = (i - summary.firstShapeMeasurement) % 2 == 0;
        dc.textOut(leftColumn ? left : right, y, std::string(m.label) + ": " + m.formatted());
        if (!leftColumn || i + 1 == summary.measurements.size())
            y -= lineHeight;
    }
    const int bottom = y;
    drawFrame(dc, {inner.left + w / 60, top + lineHeight / 2, inner.right - w / 60, bottom});
    dc.setTextAlign(AlignLeft | AlignTop);
    return bottom;
}

// `camera` looking along `eye` - target with roll 0, the board's extent as the 3D pictures draw
// it fitted into `box`.
Camera pictureCamera(const PlancheStd& board, const Camera& camera, const Point3d& eye, const LogicalRect& box)
{
    Camera picture = camera;
    picture.eye = eye;
    picture.roll = 0;
    picture.updateAngles();
    picture.transform.setDeviceSize(box.right - box.left, box.top - box.bottom, true);
    Point2d min;
    Point2d max;
    board.drawnExtent(picture, min, max, DrawingMode::Wire);
    picture.transform.fitExtent(min, max, false);
    picture.transform.pan(box.left, box.top);
    return picture;
}

// The wire frame in the left two thirds of `box` and the shaded board with its decoration, seen
// from straight above, in the last third.
void drawPictures(DeviceContext& dc, const PlancheStd& board, const Camera& camera, const LogicalRect& box,
                  const RenderOptions& render)
{
    const int split = box.left + 2 * (box.right - box.left) / 3;
    {
        PenScope black(dc, pens::kSolidBlack);
        const Camera wire = pictureCamera(board, camera, camera.eye, {box.left, box.top, split, box.bottom});
        WireRenderer::drawWireView(board, dc, wire, true);
    }
    const Scene shaded{pictureCamera(board, camera, camera.target + Point3d{0, 0, 2500},
                                     {split, box.top, box.right, box.bottom}),
                       render.lighting};
    SilentProgress silent;
    MeshDrawing::draw(board, dc, shaded, true, render.progress ? *render.progress : silent, render.workers);
    SolidDrawing::drawFittings(board, dc, shaded);
    PenScope black(dc, pens::kSolidBlack);
    drawFrame(dc, box);
}

}  // namespace

void drawBoardChart(DeviceContext& dc, const PlancheStd& board, const Camera& camera, const LogicalRect& inner,
                    const RenderOptions& render)
{
    const int w = inner.right - inner.left;
    drawFrame(dc, inner);
    const int h = dc.textExtent("0").cy;
    const int shaperBottom = drawHeading(dc, board, inner, h);

    // The general plan in a band a third of the page high, under the heading with room for a
    // line of large type.
    const int bandTop = shaperBottom - int(2.4 * h);
    const int bandHeight = (inner.top - inner.bottom) / 3;
    const LogicalRect band{inner.left, bandTop, inner.right, bandTop - bandHeight};
    drawFrame(dc, band);
    drawGeneralPlan(dc, board, camera, band, false);

    const int numbersBottom = drawNumbers(dc, board, inner, band.bottom - h, h);
    drawPictures(dc, board, camera, {inner.left + w / 60, numbersBottom - h / 2, inner.right - w / 60, inner.bottom + h / 2},
                 render);
}

}  // namespace marelune
