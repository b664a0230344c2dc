// A board view's window: its title, and the save question when the board's last view closes.
#include "app/CChildFrame.h"

#include "views/CMareluneDoc.h"
#include "board/PlancheStd.h"
#include "views/CMareluneView.h"

#include <QCloseEvent>
#include <QMdiArea>

namespace marelune {

CChildFrame::CChildFrame(CMareluneDoc& doc, QWidget* view, ViewKind kind) : doc_(&doc), view_(view), kind_(kind)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(view);
    doc.addView(view);
    connect(&doc, &CMareluneDoc::titleChanged, this, &CChildFrame::updateTitle);
    connect(&doc, &CMareluneDoc::boardChanged, this, &CChildFrame::updateTitle);
    if (auto* boardView = qobject_cast<CMareluneView*>(view))
        connect(boardView, &CMareluneView::captionChanged, this, &CChildFrame::updateTitle);
    updateTitle();
}

CChildFrame::~CChildFrame()
{
    // The view goes first, while its document still exists.
    delete view_.data();
}

void CChildFrame::closeEvent(QCloseEvent* event)
{
    // Only the board's last view asks: closing one of several views loses nothing.
    const bool last = doc_ && isLastViewOfDocument();
    if (last && !doc_->SaveModified(this)) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
    if (event->isAccepted() && last)
        emit documentClosed(doc_);
}

bool CChildFrame::isLastViewOfDocument() const
{
    if (const QMdiArea* area = mdiArea())
        for (QMdiSubWindow* window : area->subWindowList())
            if (auto* other = qobject_cast<CChildFrame*>(window); other && other != this && other->doc_ == doc_)
                return false;
    return true;
}

void CChildFrame::updateTitle()
{
    if (!doc_)
        return;
    const auto* boardView = qobject_cast<const CMareluneView*>(view_.data());
    const QString caption = boardView ? boardView->caption() : QString();
    const QString shows = caption.isEmpty() ? QString() : QStringLiteral(" - ") + caption;
    setWindowTitle(doc_->title() + QStringLiteral("[*]") + shows);
    setWindowModified(doc_->isModified());
}

}  // namespace marelune
