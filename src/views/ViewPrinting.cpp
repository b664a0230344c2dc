// The print, preview and PDF commands of the views.
#include "views/ViewPrinting.h"

#include "platform/UserError.h"
#include "views/UserPrompts.h"

#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace marelune {

namespace {

// A last page far beyond any real page count: the preview, the PDF export and a print without a
// chosen range all pass it to ask for every page from page 1 on.
constexpr int kAllPages = 1 << 30;

// Sends pages first..last of the job to any paged device: the printer, the preview's printer or
// the PDF writer. A UserError thrown while drawing becomes a warning box over parent, so all three
// commands report a failed page the same way and return normally.
void printShowingErrors(QWidget* parent, UserPrompts& prompts, const PrintJob& job, QPagedPaintDevice& device,
                        int first, int last)
{
    try {
        PagePrinter::print(job, device, first, last);
    } catch (const UserError& e) {
        prompts.message(parent, UserPrompts::Icon::Warning, QString::fromStdString(e.what()));
    }
}

}  // namespace

void ViewPrinting::print(QWidget* parent, UserPrompts& prompts, const PrintJob& job, QPrinter& printer)
{
    // The orientation is set before the dialog, so the page count it is offered is taken with the
    // orientation the job prints in.
    printer.setPageOrientation(PagePrinter::orientationFor(job.mode));
    // A cancelled print dialog prints nothing.
    if (!prompts.choosePrinter(parent, printer, PagePrinter::pages(job, printer).count()))
        return;
    // Only an explicit page range limits the job; any other choice in the dialog prints from page
    // 1 to kAllPages.
    const bool range = printer.printRange() == QPrinter::PageRange;
    printShowingErrors(parent, prompts, job, printer, range ? printer.fromPage() : 1,
                       range ? printer.toPage() : kAllPages);
}

void ViewPrinting::preview(QWidget* parent, UserPrompts& prompts, const PrintJob& job, QPrinter& printer)
{
    printer.setPageOrientation(PagePrinter::orientationFor(job.mode));
    QPrintPreviewDialog dialog(&printer, parent);
    // The preview asks for its pages through paintRequested each time it repaints. The lambda
    // holds prompts and job by reference, which stay valid because dialog.exec() blocks until the
    // window is closed.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, parent, [parent, &prompts, &job](QPrinter* p) {
        printShowingErrors(parent, prompts, job, *p, 1, kAllPages);
    });
    dialog.exec();
}

void ViewPrinting::exportPdf(QWidget* parent, UserPrompts& prompts, const PrintJob& job, const QString& suggestedName)
{
    const QString path =
        prompts.saveFileName(parent, suggestedName, tr("PDF files (*.pdf)") + QStringLiteral("|*.pdf||"));
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty())
        return;
    const QStringList papers{QStringLiteral("A4"), tr("Letter")};
    const std::optional<int> paper = prompts.chooseItem(parent, tr("Export to PDF"), tr("Paper"), papers);
    if (!paper)
        return;
    QPdfWriter pdf(path);
    // The paper is chosen by its index in papers: 0 gives A4, any other index gives Letter.
    PagePrinter::setUpPdf(pdf, *paper == 0 ? QPageSize::A4 : QPageSize::Letter, job.mode);
    printShowingErrors(parent, prompts, job, pdf, 1, kAllPages);
}

}  // namespace marelune
