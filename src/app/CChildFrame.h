// A window inside the main window that shows one view of one board: the design view, the 3D
// view or the plans. Its title is the board's file name, marked while the board has unsaved
// changes. Closing the last window of a board closes the board, after asking whether to save it.
#pragma once

#include "views/ViewKind.h"

#include <QMdiSubWindow>
#include <QPointer>

namespace marelune {

class CMareluneDoc;

class CChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    // Shows `view` (owned from now on), a view of `kind` of `doc`.
    CChildFrame(CMareluneDoc& doc, QWidget* view, ViewKind kind);
    ~CChildFrame() override;

    CMareluneDoc* document() const { return doc_; }
    QWidget* view() const { return view_; }
    ViewKind kind() const { return kind_; }
    // The menu bar and toolbar of this view kind.
    MenuBar menuBar() const { return menuBarOf(kind_); }

signals:
    // The board's last view closed: the document goes with this frame.
    void documentClosed(CMareluneDoc* doc);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void updateTitle();
    bool isLastViewOfDocument() const;

    QPointer<CMareluneDoc> doc_;
    QPointer<QWidget> view_;
    ViewKind kind_;
};

}  // namespace marelune
