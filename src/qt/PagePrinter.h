// Prints a board's drawing on a printer or into a PDF: one page for a sheet, scaled to the page;
// a full-scale drawing at scale 1 and whole, whatever the view's zoom, over as many pages as it
// needs, each with the drawing's title, its number "n/count" and a frame marked at its corners,
// so that the pages trimmed to their frames assemble edge to edge into the template.
#pragma once

#include "plans/BoardDrawing.h"
#include "plans/PageTiling.h"
#include "render/Camera.h"
#include "render/DrawingMode.h"

#include <QPageLayout>
#include <QPageSize>

class QPagedPaintDevice;
class QPainter;
class QPdfWriter;

namespace marelune {

class PlancheStd;

struct PrintJob {
    const PlancheStd* board = nullptr;  // brought up to date for the mode (ensure)
    Camera camera;                // the view's, for a sheet; a full-scale drawing prints through its own
    DrawingMode mode = DrawingMode::GeneralPlan;
    DrawingOptions options{.displayFlags = DisplayFlags::all()};
};

class PagePrinter {
public:
    // The pages the job takes on `device`'s printable area.
    static PageGrid pages(const PrintJob& job, const QPagedPaintDevice& device);
    // Prints pages first..last (from 1, clamped to the count) and returns how many were printed.
    // Throws UserError with "The printing could not be started." when the device cannot be started.
    static int print(const PrintJob& job, QPagedPaintDevice& device, int first = 1, int last = 1 << 30);
    // A PDF on `paper` with 10 mm margins, at a resolution fine enough for the 0.1 mm units,
    // turned the way `mode` reads best.
    static void setUpPdf(QPdfWriter& pdf, QPageSize::PageSizeId paper, DrawingMode mode);
    // Lying for the sheets longer than high (the general plan, the volume curve, the shape plans
    // and the outline marks), upright for the others.
    static QPageLayout::Orientation orientationFor(DrawingMode mode);
    // Page `number` (from 1) of the job as it prints on a printable area of `page` logical
    // units, painted by `painter` from its origin (a picture of one page).
    static void printPage(const PrintJob& job, QPainter& painter, const LogicalSize& page, int number);
};

}  // namespace marelune
