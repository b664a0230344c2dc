// What every view of a board has in common, whether it shows the design curves, the 3D board or
// the plans: its own copy of the document's camera and light, so that turning one view leaves
// the others alone; a back buffer the board is drawn into once and then copied to the window as
// often as the window needs; scroll bars that follow the board's extent; zoom clicks; the mouse
// mode with its cursor; and the commands every view answers (switch to another view, mouse
// modes, measurement unit, properties, summary panel, save).
//
// Logical units are 0.1 mm with y up (the top edge of the window at y = 0), as the camera's
// transform and the drawing code use them; mouse positions arrive in pixels of the window.
//
// Its code is split by job: CMareluneView.cpp (life, focus, derived data, coordinates),
// CMareluneViewPainting.cpp (back buffer), CMareluneViewScrolling.cpp (fit, zoom, scroll bars over
// ScrollModel), CMareluneViewInput.cpp (mouse and keys), CMareluneViewCommands.cpp (its command
// table) and CMareluneViewPrinting.cpp.
#pragma once

#include "board/DisplayFlags.h"
#include "platform/DeviceContext.h"
#include "render/Camera.h"
#include "render/DrawingMode.h"
#include "render/MouseMode.h"
#include "render/Eclairage.h"
#include "render/ViewPreset.h"
#include "units/SystemeMesure.h"
#include "qt/PagePrinter.h"
#include "views/CommandTable.h"
#include "views/CommandTarget.h"
#include "views/ScrollModel.h"
#include "views/ViewKind.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QImage>
#include <QPointer>

#include <optional>

namespace marelune {

class CMareluneDoc;
class DeviceContext;
class Progress;
class PlancheStd;
class ViewHost;

class CMareluneView : public QAbstractScrollArea, public CommandTarget {
    Q_OBJECT
public:
    ~CMareluneView() override;

    CMareluneDoc* document() const { return doc_; }
    // The board as the view shows it. A view changes it only through its document.
    const PlancheStd& board() const;
    // The menu bar and toolbar of the view's kind.
    MenuBar menuBar() const { return menuBar_; }
    virtual ViewKind viewKind() const = 0;
    // What the view shows, for its window's title after the board's name ("Design: Outline");
    // empty when the kind of window says it all.
    virtual QString caption() const { return {}; }

    // First display: takes the document's camera, light and background. Runs by itself when the
    // view is first shown; the frame may call it earlier. Runs once.
    virtual void OnInitialUpdate();
    // The frame calls this when the view becomes (or stops being) the active one: the view shows
    // its toolbar and records its kind in the document.
    virtual void OnActivateView(bool activate);

    // --- commands ---
    bool onCommand(CommandId id) override;
    bool onUpdateCommand(CommandId id, CommandState& state) override;

    // --- state, for the frame and for tests ---
    const Camera& camera() const { return camera_; }
    Camera& camera() { return camera_; }
    const Eclairage& lighting() const { return lighting_; }
    MouseMode mouseMode() const { return mouseMode_; }
    DrawingMode drawingMode() const { return drawingMode_; }
    DisplayFlags displayFlags() const { return displayFlags_; }
    bool autoFit() const { return autoFit_; }
    ViewPreset preset() const { return preset_; }
    bool isDirty() const { return dirty_; }
    const QImage& backBuffer() const { return backBuffer_; }

    // Pixels of the window <-> logical units; (0, 0) is the top-left corner of the window.
    Point2d pixelToLogical(const QPoint& px) const;
    QPoint logicalToPixel(const Point2d& logical) const;
    // The window's size in logical units.
    double clientWidth() const;
    double clientHeight() const;

    // Applies a camera preset, refits the board and repaints (`printing`: 1:1 scale).
    void setView(ViewPreset preset, bool printing);
    // Fits the board's extent, as drawn in this view's drawing mode, into the window.
    void fitView(bool printing);
    // Takes the window's size as the device area, re-centring the board, then the scroll bars.
    void fitToClient();
    void updateScrollBars();
    // Brings the pixel `px` of the window to its centre and enlarges by `factor`.
    void zoomAt(const QPoint& px, double factor);
    // Takes the document's light colour, intensity, background colour and grid value again, and
    // brings the picture's data up to date with the changed board.
    void refreshFromDocument();
    // Builds what the view's picture needs that the board does not hold up to date (after a
    // change of the board, of the drawing mode or of what is shown), with its progress window,
    // then repaints. Painting only draws what is built; a hidden view waits until it is shown,
    // and one asked while a picture is drawn or a board built tries again once that is over.
    void bringUpToDate();
    // What Print, Print preview and Export to PDF send to the page: the board brought up to date
    // for the drawing mode, this view's camera, modes, flags and the plan font.
    PrintJob printJob();
    // How the view draws its picture: its mouse mode, display flags, the plans' font and station,
    // its light.
    DrawingOptions drawingOptions() const;

    // The picture must be drawn again before it is shown; `update` asks for a repaint.
    void markDirty() { dirty_ = true; }

signals:
    void captionChanged();

protected:
    CMareluneView(CMareluneDoc& doc, MenuBar menuBar, QWidget* parent);

    // Builds what the picture needs (bringUpToDate); the base: what the drawing mode shows.
    virtual void ensureDerivedData(Progress& progress);
    // Whether everything the picture needs is built, so that it can be drawn now.
    virtual bool isReadyToDraw() const;
    // Draws the view's picture into `dc`; the base draws the board in the view's drawing mode.
    // It only reads what bringUpToDate built.
    virtual void drawContent(DeviceContext& dc);
    // Paints what lies under the picture, straight on the back buffer's painter before
    // drawContent: the camera is at the buffer's scale, `pixelsPerLogical` the buffer's pixels
    // per logical unit. The base paints nothing.
    virtual void drawBackdrop(QPainter& painter, double pixelsPerLogical);
    // The box (projected board coordinates) that the scroll bars cover: the board as drawn in
    // this view's mode, and whatever a view draws beside it.
    virtual void pictureExtent(Point2d& min, Point2d& max);
    // The box (projected board coordinates) that fitting the view brings into the window; the
    // base: the board as drawn in this view's mode.
    virtual void fittedBox(Point2d& min, Point2d& max);
    // The size (logical units) of the page the picture is laid on when it has one of its own, as
    // the A4 sheets of the plans view: the scroll bars then move that page under the window, and
    // the camera is left as the page set it. None (the base): the bars follow the board.
    virtual std::optional<LogicalSize> fixedPage() const { return std::nullopt; }
    // Brings the page's top-left corner back to the window's.
    void scrollPageHome();
    // The colour the picture is drawn on.
    virtual Colour backgroundColour() const;
    // The cursor of the mouse mode where the mouse stands (logical point).
    virtual QCursor cursorFor(const Point2d& logical);

    // Mouse handling the derived views extend; the base runs the shared part.
    virtual void onLeftButtonDown(const QPoint& px, Qt::KeyboardModifiers modifiers);
    virtual void onLeftButtonUp(const QPoint& px);
    virtual void onRightButtonDown(const QPoint& px);
    virtual void onRightButtonUp(const QPoint&) {}
    virtual void onMouseMove(const QPoint& px, Qt::MouseButtons buttons);
    // Keys: true when handled. The base scrolls with Page Up/Down and the arrows.
    virtual bool onKey(int key, int repeat, Qt::KeyboardModifiers modifiers);
    // Focus: re-reads the real-time recompute setting and refreshes an open summary panel.
    virtual void onFocus();

    void setMouseMode(MouseMode mode) { mouseMode_ = mode; }
    void setDrawingMode(DrawingMode mode) { drawingMode_ = mode; }
    void setDisplayFlags(DisplayFlags flags) { displayFlags_ = flags; }
    void setAutoFit(bool on) { autoFit_ = on; }
    // 0: the picture is drawn at the window's size; 1 or 2: drawn that many times larger,
    // smoothed, then shrunk into the window (the oversampled painting of the 3D view).
    void setOversampling(int factor) { oversampling_ = factor; }
    int oversampling() const { return oversampling_; }
    // The program around the view: its document's host.
    ViewHost& host() const;
    bool realTimeRecompute() const { return realTimeRecompute_; }
    bool isDragging() const { return dragging_; }
    // How long the last drawing of the picture took, milliseconds.
    double lastFrameMilliseconds() const { return lastFrameMs_; }
    // The keyboard modifiers held with the last mouse button or move.
    Qt::KeyboardModifiers mouseModifiers() const { return mouseModifiers_; }
    void startDragging();
    bool initialised() const { return initialised_; }

    Camera camera_;
    Eclairage lighting_;
    double lightDistance_ = 0;  // cm from the camera's target
    ViewPreset preset_ = ViewPreset::Perspective;

    // Qt events.
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // The wheel zooms about the point under the mouse, which stays where it is; a page of its
    // own scrolls instead.
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void redrawBackBuffer();
    // bringUpToDate once the running drawing or build is over; one call queued at a time.
    void queueBringUpToDate();
    // How far the page is scrolled, logical units (0 without a page of its own).
    Point2d pageScroll() const;
    // Each scroll bar's presses and released thumb reach the scroll model.
    void connectScrollBars();
    QScrollBar* scrollBar(ScrollModel::Axis axis) const;
    // Copies the model's bar onto the real one, and shows or hides it.
    void mirrorScrollBar(ScrollModel::Axis axis);
    // A press on a bar or a scroll key: the model moves the window, the picture follows.
    void onScrollStep(ScrollModel::Axis axis, ScrollModel::Step step);
    void onScrollValue(ScrollModel::Axis axis, int value);
    // Moves the picture `d` logical units along `axis` under the window.
    void scrollBy(ScrollModel::Axis axis, int d);
    // The commands every view answers; a derived view's own table is looked in first.
    static const CommandTable<CMareluneView>& commands();
    void chooseUnit(SystemeMesure systeme);
    void printOrPreview(bool print);
    double pixelsPerInch() const;

    QPointer<CMareluneDoc> doc_;
    MenuBar menuBar_;
    Colour background_ = 0xFFFFFF;
    MouseMode mouseMode_ = MouseMode::None;
    DrawingMode drawingMode_ = DrawingMode::None;
    DisplayFlags displayFlags_;
    bool autoFit_ = true;
    double zoomFactor_ = 1.2;
    bool dirty_ = true;
    int oversampling_ = 0;
    double lastFrameMs_ = 0;
    bool dragging_ = false;
    Qt::KeyboardModifiers mouseModifiers_;
    bool realTimeRecompute_ = false;
    bool initialised_ = false;
    bool updatingScrollBars_ = false;
    // Set while any view builds a board's derived data: its progress window lets repaints and
    // timers through, and no picture may be drawn nor another build start under it.
    static inline bool buildingDerivedData_ = false;
    bool bringUpToDateQueued_ = false;
    QImage backBuffer_;
    ScrollModel scroll_;
};

}  // namespace marelune
