// The design view, where the board is edited: one component at a time as a flat drawing, the
// outline from above, the hull and the thickness from the side, the slices from the nose, each on
// its own reference plane so that a mouse position is a point of the board. A click picks a
// control point, a tangent handle, a fitting or a guide line and a drag moves it; the arrow keys
// nudge it by a millimetre; in rock mode a vertical drag turns the hull about its zero point. The
// context menu and the commands add and delete points, slices and guide lines through the small
// dialogs. Every change goes to the document, so the other views and the summary panel follow.
//
// Around the curves it draws the squared grid with its coordinates, the reference lines one foot
// from each end, the guide lines, the readout of the edited curve under the mouse while the
// button is held, and a small box following the mouse with the board coordinates under it; the
// status bar shows the same coordinates. Tab and Shift+Tab step through the inner slices, and a
// click in the small top view drawn over the slices picks one. Zoom to fit brings the whole
// component back into the window.
//
// Under the curves it paints the picture the shaper traces, if any; behind them, dashed, the
// board the document is compared with, and the status bar then also tells how much wider, higher
// and thicker this board is at the mouse's station. In measure mode two clicks measure a
// distance. Holding Ctrl snaps the mouse to control points, the curve, the grid and the guide
// lines, while measuring and while dragging a point.
#pragma once

#include "board/ChangeMask.h"
#include "board/EditCodes.h"
#include "board/EditKind.h"
#include "geometry/Point3d.h"
#include "views/CMareluneView.h"
#include "views/MeasureTool.h"

#include <QElapsedTimer>
#include <QRect>
#include <QString>

class QMenu;

namespace marelune {

class Boitier;
class CourbeBezier;

class Vue2d : public CMareluneView {
    Q_OBJECT
public:
    explicit Vue2d(CMareluneDoc& doc, QWidget* parent = nullptr);

    ViewKind viewKind() const override { return ViewKind::Design; }
    QString caption() const override;
    void OnInitialUpdate() override;
    void OnActivateView(bool activate) override;

    bool onCommand(CommandId id) override;
    bool onUpdateCommand(CommandId id, CommandState& state) override;

    // The component edited: 0x02 outline, 0x04 hull, 0x08 thickness or 0x10 slices.
    Composant component() const;
    void selectComponent(Composant component);
    // The board point (cm) under the mouse, on the component's reference plane.
    const Point3d& cursorPoint() const { return cursorPoint_; }
    bool cursorBoxShown() const { return cursorBoxShown_; }
    // What the last pick selected: an EditResult (0, 1 a point or handle, 64, 128, 512).
    EditResult selectionKind() const { return selectionKind_; }
    // Fills `menu` with the context menu's items, enabled as the selection allows.
    void fillContextMenu(QMenu& menu);
    // Where the cursor coordinate box was last drawn, window pixels; empty when hidden.
    QRect cursorBoxRect() const { return cursorBoxShown_ ? cursorBox_ : QRect(); }
    // The measuring tool of measure mode.
    const MeasureTool& measureTool() const { return measure_; }

protected:
    // The design picture's data, and the cell mesh while the decoration is shown: picking the
    // decoration finds the surface under the mouse.
    void ensureDerivedData(Progress& progress) override;
    void drawContent(DeviceContext& dc) override;
    void drawBackdrop(QPainter& painter, double pixelsPerLogical) override;
    void pictureExtent(Point2d& min, Point2d& max) override;
    void paintEvent(QPaintEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void onLeftButtonDown(const QPoint& px, Qt::KeyboardModifiers modifiers) override;
    void onLeftButtonUp(const QPoint& px) override;
    void onRightButtonDown(const QPoint& px) override;
    void onRightButtonUp(const QPoint& px) override;
    QCursor cursorFor(const Point2d& logical) override;
    void onMouseMove(const QPoint& px, Qt::MouseButtons buttons) override;
    bool onKey(int key, int repeat, Qt::KeyboardModifiers modifiers) override;

private:
    static const CommandTable<Vue2d>& commands();
    // The board this view edits: its selection, its curves, its guides. Every change is made
    // inside one of the document's edits.
    PlancheStd& editedBoard() const;
    void drawGridAndReferences(DeviceContext& dc);
    // The document recomputes what `mask` names; every view of the board follows.
    void boardChanged(ChangeMask mask);
    // boardChanged after an edit in this view: what the view shows changed (ChangeMask::ofEditIn).
    void boardEdited();
    // A drag is one edit of the history, opened when the button goes down on something to drag.
    EditKind dragKind() const;
    void beginDragEdit(EditKind kind);
    void endDragEdit();
    // Closes the document's open edit, telling it what changed.
    void finishEdit(ChangeMask mask);
    void redraw();
    void nudge(int key, int repeat, Qt::KeyboardModifiers modifiers);
    bool commandEnabled(CommandId id) const;
    void modifyPoint();
    void deletePoint();
    void addPoint();
    void editGuideline(bool adding);
    void deleteGuideline();
    void moveSlice();
    void addSlice();
    void deleteSlice();
    void wedge();
    void zoomToFit();
    void followCurrentSlice();
    void showCursorInStatusBar();
    void moveCursorBox(const Point2d& mouse);
    void hideCursorBox();
    void toggleFlag(Shown extra);
    QString helpTopic() const;
    // The logical mouse position `at`, snapped while Ctrl is held (DesignSnap); `dragging`: a
    // point of the curve is being moved.
    Point2d snapped(const Point2d& at, bool dragging) const;
    // Station (cm) of the slice being edited.
    double sliceStation() const;
    // This board minus the compared one at the mouse's station (the edited slice's in slice
    // editing): width, rocker and thickness; empty when not comparing.
    QString differencesText() const;
    void chooseBackgroundPicture();

    Point3d cursorPoint_;
    Point2d lastMouse_;           // logical
    Point2d rockAnchor_;          // logical
    EditResult selectionKind_ = EditResult::NothingPicked;
    bool buttonHeld_ = false;
    bool movedWhileHeld_ = false;
    bool dragEditOpen_ = false;
    // The selection the last arrow press moved, and when: presses on it within a second make one
    // step of the history.
    struct NudgeTarget {
        const CourbeBezier* curve;
        int point, handle1, handle2;
        const Boitier* fitting;
        bool operator==(const NudgeTarget&) const = default;
    };
    NudgeTarget lastNudgeTarget_{};
    QElapsedTimer lastNudge_;
    bool showCursorBox_ = false;  // the Cursor position command is on
    bool cursorBoxShown_ = false;  // the box is on the window now
    QRect cursorBox_;              // window pixels
    QString cursorBoxText_;
    MeasureTool measure_;
};

}  // namespace marelune
