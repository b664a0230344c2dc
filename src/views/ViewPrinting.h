// Print, Print preview and Export to PDF for every view of a board: the view's picture goes to
// the printer, the preview window or a PDF file through the page printer, a sheet scaled to the
// page and a full-scale drawing tiled at scale 1. The dialogs and the errors are put to the user
// with the prompts given, over the view.
#pragma once

#include "qt/PagePrinter.h"

#include <QCoreApplication>

class QPrinter;
class QWidget;

namespace marelune {

class UserPrompts;

class ViewPrinting {
    Q_DECLARE_TR_FUNCTIONS(ViewPrinting)
public:
    // The printer of the print dialog; the print dialog chooses the page range.
    static void print(QWidget* parent, UserPrompts& prompts, const PrintJob& job, QPrinter& printer);
    // Qt's preview window over the same pages; returns when it is closed.
    static void preview(QWidget* parent, UserPrompts& prompts, const PrintJob& job, QPrinter& printer);
    // Asks for the file name and the paper (A4 or Letter) and writes the PDF.
    static void exportPdf(QWidget* parent, UserPrompts& prompts, const PrintJob& job, const QString& suggestedName);
};

}  // namespace marelune
