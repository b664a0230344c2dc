// The print loop over the pages of a drawing.
#include "qt/PagePrinter.h"

#include "board/PlancheStd.h"
#include "plans/BoardDrawing.h"
#include "plans/FullScaleDrawing.h"
#include "plans/PlanCamera.h"
#include "plans/ShapeStation.h"
#include "platform/StringTable.h"
#include "platform/UserError.h"
#include "qt/QtDeviceContext.h"

#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace marelune {

namespace {

// The printable area in logical units (0.1 mm).
LogicalSize printableArea(const QPagedPaintDevice& device)
{
    const QRectF mm = device.pageLayout().paintRect(QPageLayout::Millimeter);
    return {int(mm.width() * 10), int(mm.height() * 10)};
}

// A line of the plan font, logical units: its size in points, 254/72 units each, and some lead.
int lineHeight(const PrintJob& job)
{
    return int(std::lround(job.options.fontPointSize / 10.0 * kLogicalPerInch / 72 * 1.2));
}

// How a job lies on pages of one printable size. A full-scale drawing is drawn through its own
// camera, at scale 1 and over the whole drawing, whatever the view's zoom and scroll (the view's
// camera is for the screen), and tiled; a sheet keeps the view's camera, fitted to the page.
class PageLayout {
public:
    PageLayout(const PrintJob& job, const LogicalSize& page) : job_(job)
    {
        if (!isFullScale(job.mode)) {
            camera_ = sheetCameraForPage(job.camera, job.mode, page);
            return;
        }
        camera_ = planCamera(*job.board, job.mode, page, station());
        tiles_ = tilePages(camera_.transform.worldWidth, camera_.transform.worldHeight, page, lineHeight(job));
    }

    PageGrid grid() const { return tiles_ ? tiles_->grid : PageGrid{}; }

    // Page `page` (from 1) on `painter`, whose origin is the printable area's top-left corner.
    void draw(QPainter& painter, int page) const
    {
        if (!tiles_) {
            QtDeviceContext dc(painter);
            drawBoard(dc, camera_);
            return;
        }
        Camera camera = camera_;
        const LogicalPoint shift = pageOffset(*tiles_, page);
        camera.transform.pan(shift.x, shift.y);
        {
            // The frame shows this page's tile alone: the neighbouring tiles, and the title the
            // drawing writes at the page's corner, stay off the lines at the head and the foot.
            const double x = painter.device()->logicalDpiX() / kLogicalPerInch;
            const double y = painter.device()->logicalDpiY() / kLogicalPerInch;
            painter.save();
            painter.setClipRect(QRectF(0, tiles_->headHeight * y, tiles_->frame.cx * x, tiles_->frame.cy * y));
            QtDeviceContext dc(painter);
            drawBoard(dc, camera);
        }
        painter.restore();
        QtDeviceContext dc(painter);
        dc.setFont(Font{job_.options.fontFace, job_.options.fontPointSize / 10.0});
        drawPageMarks(dc, *tiles_, page, fullScaleTitle(job_.mode, station()));
    }

private:
    void drawBoard(DeviceContext& dc, const Camera& camera) const
    {
        BoardDrawing::draw(*job_.board, dc, camera, job_.mode, job_.options);
    }
    double station() const { return shapeStationOn(job_.options.station, job_.board->getLongueur()); }

    const PrintJob& job_;
    Camera camera_;
    std::optional<TiledPages> tiles_;
};

}  // namespace

void PagePrinter::setUpPdf(QPdfWriter& pdf, QPageSize::PageSizeId paper, DrawingMode mode)
{
    pdf.setResolution(600);
    pdf.setPageSize(QPageSize(paper));
    pdf.setPageOrientation(orientationFor(mode));
    pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

QPageLayout::Orientation PagePrinter::orientationFor(DrawingMode mode)
{
    switch (mode) {
    case DrawingMode::GeneralPlan:
    case DrawingMode::VolumeCurve:
    case DrawingMode::ShapePlansCheck:
    case DrawingMode::MarksOutline:
        return QPageLayout::Landscape;
    default:
        return QPageLayout::Portrait;
    }
}

PageGrid PagePrinter::pages(const PrintJob& job, const QPagedPaintDevice& device)
{
    return PageLayout(job, printableArea(device)).grid();
}

int PagePrinter::print(const PrintJob& job, QPagedPaintDevice& device, int first, int last)
{
    const PageLayout layout(job, printableArea(device));
    first = std::max(first, 1);
    last = std::min(last, layout.grid().count());
    QPainter painter;
    if (first > last || !painter.begin(&device))
        throw UserError(std::string(loadString(Str::PrintCannotStart)));
    int printed = 0;
    for (int p = first; p <= last; ++p) {
        if (p > first)
            device.newPage();
        layout.draw(painter, p);
        ++printed;
    }
    return printed;
}

void PagePrinter::printPage(const PrintJob& job, QPainter& painter, const LogicalSize& page, int number)
{
    PageLayout(job, page).draw(painter, number);
}

}  // namespace marelune
