// The print loop over the tiles of a drawing.
#include "qt/PagePrinter.h"

#include "board/PlancheStd.h"
#include "plans/BoardDrawing.h"
#include "plans/PlanCamera.h"
#include "plans/ShapeStation.h"
#include "platform/StringTable.h"
#include "platform/UserError.h"
#include "qt/QtDeviceContext.h"

#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPainter>

#include <algorithm>

namespace marelune {

namespace {

// The printable area in logical units (0.1 mm).
LogicalSize printableArea(const QPagedPaintDevice& device)
{
    const QRectF mm = device.pageLayout().paintRect(QPageLayout::Millimeter);
    return {int(mm.width() * 10), int(mm.height() * 10)};
}

}  // namespace

void PagePrinter::setUpPdf(QPdfWriter& pdf, QPageSize::PageSizeId paper)
{
    pdf.setResolution(600);
    pdf.setPageSize(QPageSize(paper));
    pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

PageGrid PagePrinter::pages(const PrintJob& job, const QPagedPaintDevice& device)
{
    if (!isFullScale(job.mode))
        return {};
    Point2d min;
    Point2d max;
    job.board->viewExtent(job.camera, min, max, job.mode, shapeStationFor(job.board->getLongueur()));
    const LogicalSize page = printableArea(device);
    return pageGrid(max.x - min.x, max.y - min.y, page.cx / 10.0, page.cy / 10.0);
}

int PagePrinter::print(const PrintJob& job, QPagedPaintDevice& device, int first, int last)
{
    const PageGrid grid = pages(job, device);
    const LogicalSize page = printableArea(device);
    first = std::max(first, 1);
    last = std::min(last, grid.count());
    QPainter painter;
    if (first > last || !painter.begin(&device))
        throw UserError(std::string(loadString(Str::PrintCannotStart)));
    QtDeviceContext dc(painter);
    int printed = 0;
    for (int p = first; p <= last; ++p) {
        if (p > first)
            device.newPage();
        Camera camera = isFullScale(job.mode) ? job.camera : sheetCameraForPage(job.camera, job.mode, page);
        if (isFullScale(job.mode)) {
            const LogicalPoint shift = pageOffset(grid, p, page);
            camera.transform.pan(shift.x, shift.y);
        }
        BoardDrawing::draw(*job.board, dc, camera, job.mode, job.mouseMode, job.displayFlags, job.fontFace, job.fontPointSize);
        if (isFullScale(job.mode)) {
            dc.setFont(Font{job.fontFace, job.fontPointSize / 10.0});
            drawPageMarks(dc, p, grid.count(), page);
        }
        ++printed;
    }
    return printed;
}

}  // namespace marelune
