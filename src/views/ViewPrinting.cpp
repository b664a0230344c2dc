// The print, preview and PDF commands of the views.
#include "views/ViewPrinting.h"

#include "platform/UserError.h"

#include <QComboBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace marelune {

namespace {

void printShowingErrors(QWidget* parent, const PrintJob& job, QPagedPaintDevice& device, int first, int last)
{
    try {
        PagePrinter::print(job, device, first, last);
    } catch (const UserError& e) {
        QMessageBox::warning(parent, QString(), QString::fromStdString(e.what()));
    }
}

}  // namespace

void ViewPrinting::print(QWidget* parent, const PrintJob& job, QPrinter& printer)
{
    printer.setPageOrientation(PagePrinter::orientationFor(job.mode));
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, PagePrinter::pages(job, printer).count());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const bool range = printer.printRange() == QPrinter::PageRange;
    printShowingErrors(parent, job, printer, range ? printer.fromPage() : 1, range ? printer.toPage() : 1 << 30);
}

void ViewPrinting::preview(QWidget* parent, const PrintJob& job, QPrinter& printer)
{
    printer.setPageOrientation(PagePrinter::orientationFor(job.mode));
    QPrintPreviewDialog dialog(&printer, parent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, parent,
                     [parent, &job](QPrinter* p) { printShowingErrors(parent, job, *p, 1, 1 << 30); });
    dialog.exec();
}

void ViewPrinting::exportPdf(QWidget* parent, const PrintJob& job, const QString& suggestedName)
{
    const QString path = QFileDialog::getSaveFileName(parent, QObject::tr("Export to PDF"), suggestedName,
                                                      QObject::tr("PDF files (*.pdf)"));
    if (path.isEmpty())
        return;
    bool ok = false;
    const QStringList papers{QStringLiteral("A4"), QObject::tr("Letter")};
    const QString paper = QInputDialog::getItem(parent, QObject::tr("Export to PDF"), QObject::tr("Paper"), papers,
                                                0, false, &ok);
    if (!ok)
        return;
    QPdfWriter pdf(path);
    PagePrinter::setUpPdf(pdf, paper == papers[0] ? QPageSize::A4 : QPageSize::Letter, job.mode);
    printShowingErrors(parent, job, pdf, 1, 1 << 30);
}

}  // namespace marelune
