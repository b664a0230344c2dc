// The view base's printing: Print, Print preview and Export to PDF send the view's picture, brought
// up to date, to the page.
#include "views/CMareluneView.h"

#include "views/CMareluneDoc.h"
#include "board/PlancheStd.h"
#include "views/ViewHost.h"
#include "views/ViewPrinting.h"

#include <QPrinter>

namespace marelune {

PrintJob CMareluneView::printJob()
{
    doc_->ensureDerived(drawingMode_);
    return PrintJob{&board(), camera_, drawingMode_, drawingOptions()};
}

void CMareluneView::printOrPreview(bool print)
{
    static QPrinter ownPrinter;
    QPrinter* const shared = host().printer();
    QPrinter& printer = shared ? *shared : ownPrinter;
    const PrintJob job = printJob();
    if (print)
        ViewPrinting::print(this, doc_->prompts(), job, printer);
    else
        ViewPrinting::preview(this, doc_->prompts(), job, printer);
    markDirty();
    viewport()->update();
}

}  // namespace marelune
