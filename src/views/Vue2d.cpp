// The design editor: components, picking and dragging, keys, context menu and commands, grid,
// reference and guide lines, cursor readout and coordinate box.
#include "views/Vue2d.h"

#include "plans/GuidelinesDrawing.h"
#include "views/CMareluneDoc.h"
#include "views/UserPrompts.h"
#include "board/Composant.h"
#include "board/DisplayFlags.h"
#include "board/EditCodes.h"
#include "board/PlancheStd.h"
#include "plans/BoardComparison.h"
#include "plans/ComparisonOverlay.h"
#include "plans/CursorReadout.h"
#include "plans/DesignDrawing.h"
#include "plans/DesignGrid.h"
#include "plans/DesignSnap.h"
#include "plans/MeasureLine.h"
#include "render/DrawingMode.h"
#include "platform/StringTable.h"
#include "platform/UserError.h"
#include "units/Mesure.h"
#include "views/CDlgAddSlice.h"
#include "views/CDlgBackgroundPicture.h"
#include "views/CDlgGuideline.h"
#include "views/CDlgPoint.h"
#include "views/CDlgSlicePosition.h"
#include "views/CommandIds.h"
#include "views/DesignCursors.h"
#include "views/LengthText.h"
#include "views/ViewHost.h"

#include <QMenu>
#include <QPainter>

#include <cmath>

namespace marelune {

namespace {

// The coordinate box's size in logical units. paintEvent divides the box's pixel width by
// kBoxWidth to scale its font and inset, so the box keeps its look at any zoom.
constexpr double kBoxWidth = 200;  // logical units
constexpr double kBoxHeight = 60;
constexpr Colour kBoxTextColour = 0xFF0000;  // blue
// kNudgeCm is 1 mm; nudge multiplies it by the camera scale to turn it into logical units.
constexpr double kNudgeCm = 0.1;  // one arrow key press
constexpr qint64 kNudgeRunMs = 1000;  // presses closer than this make one step of the history
constexpr int kDifferencesPane = 5;  // the status-bar pane of the differences with a compared board

// Each component is drawn on the plane its points lie in, seen square on.
struct ComponentView {
    // The command that selects this component; commands() adds one command per row of kComponents.
    CommandId id;
    Composant component;
    ViewPreset preset;
    const char* helpTopic;
    const char* name;  // in English, translated as the view's own texts
};

// A component with no row here gets the plain caption and the default help topic, and
// selectComponent ignores it.
constexpr ComponentView kComponents[] = {
    {CommandId::Outline, Composant::Outline, ViewPreset::Top, "html\\conception2.htm#outline",
     QT_TRANSLATE_NOOP("marelune::Vue2d", "Outline")},
    {CommandId::Hull, Composant::Hull, ViewPreset::Side, "html\\conception2.htm#carene",
     QT_TRANSLATE_NOOP("marelune::Vue2d", "Hull")},
    {CommandId::Thickness, Composant::Thickness, ViewPreset::Side, "html\\conception2.htm#epaisseur",
     QT_TRANSLATE_NOOP("marelune::Vue2d", "Thickness")},
    {CommandId::Slices, Composant::Slices, ViewPreset::Front, "html\\conception2.htm#couples",
     QT_TRANSLATE_NOOP("marelune::Vue2d", "Slices")},
};

// A linear search over the rows. It returns nullptr when the component has none, and each caller
// turns that into its own default.
const ComponentView* componentViewOf(Composant component)
{
    for (const ComponentView& c : kComponents)
        if (c.component == component)
            return &c;
    return nullptr;
}

}  // namespace

// The view starts in the design drawing mode with the select tool; its component is chosen only in
// OnInitialUpdate.
Vue2d::Vue2d(CMareluneDoc& doc, QWidget* parent) : CMareluneView(doc, MenuBar::Design, parent)
{
    setDrawingMode(DrawingMode::Design);
    setMouseMode(MouseMode::Select);
    // A comparison started or stopped shows in the status bar at once, not at the next move.
    connect(&doc, &CMareluneDoc::overlaysChanged, this, [this] {
        host().setStatusPane(kDifferencesPane, differencesText());
    });
}

PlancheStd& Vue2d::editedBoard() const
{
    // All changes go to the document's edited board; reads go through board().
    return document()->editedBoard();
}

void Vue2d::OnInitialUpdate()
{
    // OnInitialUpdate can be called again. The guard keeps a later call from resetting the
    // component to Outline and the grid step.
    if (initialised())
        return;
    CMareluneView::OnInitialUpdate();
    // The grid step shown starts at the board's grid step; zoomToFit goes back to it the same way.
    camera_.transform.gridStepShown = camera_.transform.gridStep;
    selectComponent(Composant::Outline);
}

void Vue2d::OnActivateView(bool activate)
{
    CMareluneView::OnActivateView(activate);
    if (activate)
        host().SetHelpTopic(helpTopic());
}

QString Vue2d::helpTopic() const
{
    const ComponentView* c = componentViewOf(component());
    return QString::fromLatin1(c ? c->helpTopic : "html\\demarrage.htm");
}

QString Vue2d::caption() const
{
    const ComponentView* c = componentViewOf(component());
    // For example, the hull gives "Design: Hull" in the user's language; a component with no row
    // gives "Design".
    return c ? tr("Design: %1").arg(tr(c->name)) : tr("Design");
}

Composant Vue2d::component() const
{
    return displayFlags().component();
}

void Vue2d::selectComponent(Composant component)
{
    const ComponentView* c = componentViewOf(component);
    if (!c)
        return;
    // The display flags are narrowed to the chosen component, and the tool goes back to Select.
    setDisplayFlags(displayFlags().showingOnly(c->component));
    setMouseMode(MouseMode::Select);
    editedBoard().editComponent(c->component);
    // The reference plane is the one the mouse picks on. For the slices it is x = the current
    // slice's station, set by followCurrentSlice.
    if (c->component == Composant::Outline)
        camera_.refPlane = {0, 0, 1, 0};  // z = 0
    else if (c->component == Composant::Hull || c->component == Composant::Thickness)
        camera_.refPlane = {0, 1, 0, 0};  // y = 0
    else
        followCurrentSlice();
    setView(c->preset, false);
    // A pick made in the previous component no longer applies to the one shown now.
    selectionKind_ = EditResult::NothingPicked;
    host().SetHelpTopic(helpTopic());
    emit captionChanged();
}

// In slice editing the mouse works on the plane of the current slice, and the editor on its curve.
void Vue2d::followCurrentSlice()
{
    // The board is switched to slice editing every time, so after a slice is added, removed or
    // chosen the editor works on the new current curve.
    editedBoard().editComponent(Composant::Slices);
    const CourbeBezier* slice = board().currentSliceCurve();
    // The slice plane passes through its first sample. For example, a first sample at x = 50 gives
    // {1, 0, 0, -50}, the plane x - 50 = 0. A slice with no curve or no samples keeps the previous
    // plane.
    if (slice && slice->samples().count() > 0)
        camera_.refPlane = {1, 0, 0, -slice->samples()[0].x};
}

// --- drawing ---

void Vue2d::drawContent(DeviceContext& dc)
{
    // The layers are painted in order from bottom to top: grid and reference lines, guides, the
    // compared board, the cursor readout, the board itself, then the measure line.
    if (displayFlags().shows(Shown::Grid))
        drawGridAndReferences(dc);
    if (displayFlags().shows(Shown::Guides))
        GuidelinesDrawing::draw(board(), dc, camera_, displayFlags());
    if (const PlancheStd* other = document()->comparedBoard())
        ComparisonOverlay::drawDesign(*other, dc, camera_, displayFlags(), sliceStation());
    // The readout shows only while the button is held in select mode; onMouseMove redraws on each
    // move so that it follows the mouse.
    if (buttonHeld_ && mouseMode() == MouseMode::Select)
        CursorReadout::draw(board(), dc, camera_, component(), cursorPoint_);
    CMareluneView::drawContent(dc);
    if (mouseMode() == MouseMode::Measure && measure_.shown())
        drawMeasureLine(dc, camera_, measure_.from(), measure_.to(),
                        measure_.readout(component()).toStdString());
}

void Vue2d::drawBackdrop(QPainter& painter, double pixelsPerLogical)
{
    // The background picture of the shown component is painted under the drawing, at the view's
    // pixel scale.
    document()->backgroundPictures().paint(painter, component(), camera_, pixelsPerLogical);
}

double Vue2d::sliceStation() const
{
    const CourbeBezier* slice = board().currentSliceCurve();
    // The station is 0 when there is no current slice curve or it has no samples.
    return slice && slice->samples().count() > 0 ? slice->samples()[0].x : 0;
}

void Vue2d::pictureExtent(Point2d& min, Point2d& max)
{
    CMareluneView::pictureExtent(min, max);
    // The extent is widened so that the curvature line stays inside the picture when the view is
    // fitted.
    DesignDrawing::widenByCurvatureLine(board(), camera_, displayFlags(), min, max);
}

void Vue2d::drawGridAndReferences(DeviceContext& dc)
{
    const bool slices = component() == Composant::Slices;
    // The slices take their own grid step, derived from the same step shown.
    const DesignGrid grid(camera_, DesignGrid::stepFor(camera_.transform.gridStepShown, slices), dc);
    grid.drawGrid(dc);
    // In the slices the grid is drawn without reference lines.
    if (slices)
        return;
    const PlancheStd& b = board();
    double tail = 0;
    double nose = 0;
    StyleMesure style = StyleMesure::Normal;
    switch (component()) {
    case Composant::Outline:
        tail = b.tailRefWidth();
        nose = b.noseRefWidth();
        // The outline's reference widths are written in the PoucesSeuls style, as the Y pane
        // writes widths.
        style = StyleMesure::PoucesSeuls;
        break;
    case Composant::Hull:
        tail = b.tailRefRocker();
        nose = b.noseRefRocker();
        break;
    case Composant::Thickness:
        tail = b.tailRefThickness();
        nose = b.noseRefThickness();
        break;
    // Any other component draws only the grid.
    default:
        return;
    }
    grid.drawReferenceLine(dc, b.tailRefStation(), tail, style, true);
    grid.drawReferenceLine(dc, b.noseRefStation(), nose, style, false);
}

// The coordinate box is laid over the picture with a logical AND, so its white background lets
// the picture through and only its blue text shows.
void Vue2d::paintEvent(QPaintEvent* event)
{
    CMareluneView::paintEvent(event);
    if (!cursorBoxShown_)
        return;
    // For example, a box 100 pixels wide gives 0.5 pixel per logical unit: a 13-pixel font and a
    // 1-pixel inset.
    const double pixelsPerLogical = cursorBox_.width() / kBoxWidth;
    QImage box(cursorBox_.size(), QImage::Format_RGB32);
    // The white fill leaves the picture under it unchanged when the image is ANDed onto the
    // viewport.
    box.fill(Qt::white);
    {
        QPainter boxPainter(&box);
        QFont font(QStringLiteral("Arial"));
        // The pixel size is kept at 1 or more, so a very small box still gets a valid font size.
        font.setPixelSize(std::max(1, int(std::lround(26 * pixelsPerLogical))));
        font.setWeight(QFont::Light);
        boxPainter.setFont(font);
        boxPainter.setPen(QColor(redOf(kBoxTextColour), greenOf(kBoxTextColour), blueOf(kBoxTextColour)));
        const int inset = std::max(1, int(std::lround(pixelsPerLogical)));
        boxPainter.drawText(box.rect().adjusted(inset, inset, 0, 0), Qt::AlignLeft | Qt::AlignTop, cursorBoxText_);
    }
    QPainter painter(viewport());
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(cursorBox_.topLeft(), box);
}

void Vue2d::moveCursorBox(const Point2d& mouse)
{
    // The box sits 20 units to the right of the mouse. When that would cross the right edge, it
    // moves to the left side instead. For example, with a width of 1000 and the mouse at x = 850,
    // 850 > 800, so left = 630.
    const double left = mouse.x > clientWidth() - kBoxWidth ? mouse.x - 20 - kBoxWidth : mouse.x + 20;
    const double top = mouse.y - 10;
    const QPoint topLeft = logicalToPixel({left, top});
    const QPoint bottomRight = logicalToPixel({left + kBoxWidth, top - kBoxHeight});
    const QRect old = cursorBox_;
    cursorBox_ = QRect(topLeft, bottomRight);
    cursorBoxText_ = QString::fromStdString(toText(cursorPoint_, 1) + "   ");
    // The old rectangle is repainted first, only if a box was shown, so the previous box is erased
    // before the new one is drawn.
    if (cursorBoxShown_)
        viewport()->update(old);
    cursorBoxShown_ = true;
    viewport()->update(cursorBox_);
}

void Vue2d::hideCursorBox()
{
    // Repainting the box's rectangle after clearing the flag lets paintEvent skip the box and
    // restore the picture under it.
    if (!cursorBoxShown_)
        return;
    cursorBoxShown_ = false;
    viewport()->update(cursorBox_);
}

void Vue2d::leaveEvent(QEvent* event)
{
    // The box is hidden when the mouse leaves the view, so it is not left over the picture at its
    // last position.
    hideCursorBox();
    CMareluneView::leaveEvent(event);
}

void Vue2d::showCursorInStatusBar()
{
    ViewHost& h = host();
    // Feet and inches carry their marks; centimetres and millimetres get their unit.
    const std::string unit = systemeCourant() == SystemeMesure::PiedsPouces
                                 ? std::string()
                                 : " " + std::string(unitLabel(systemeCourant()));
    const auto text = [&unit](const char* axis, double cm, StyleMesure style) {
        return QString::fromLatin1(axis) + QString::fromStdString(Mesure(cm).format(2, style) + unit);
    };
    // Pane 1 holds the unit label alone; panes 2 to 4 hold the coordinates formatted in that unit.
    h.setStatusPane(1, QString::fromUtf8(unitLabel(systemeCourant()).data()));
    h.setStatusPane(2, text("X: ", cursorPoint_.x, StyleMesure::Normal));
    h.setStatusPane(3, text("Y: ", cursorPoint_.y, StyleMesure::PoucesSeuls));
    h.setStatusPane(4, text("Z: ", cursorPoint_.z, StyleMesure::Normal));
    // The differences are refreshed on each move, since they are read at the mouse's X outside
    // slice editing.
    h.setStatusPane(kDifferencesPane, differencesText());
}

QString Vue2d::differencesText() const
{
    const PlancheStd* other = document()->comparedBoard();
    if (!other)
        return {};
    // The slices are compared at the edited slice's station, the rest under the mouse.
    const double x = component() == Composant::Slices ? sliceStation() : cursorPoint_.x;
    // Both boards are read at the same station and each difference is this board minus the
    // compared one. A positive width difference means this board is the wider one there.
    const BoardReading mine = readingAt(board(), x);
    const BoardReading theirs = readingAt(*other, x);
    // The station is the one the X pane shows.
    return tr("Minus %1: width %2, rocker %3, thickness %4")
        .arg(document()->comparedName(), lengthText(mine.width - theirs.width, 2, StyleMesure::PoucesSeuls, true),
             lengthText(mine.rocker - theirs.rocker, 2, StyleMesure::Normal, true),
             lengthText(mine.thickness - theirs.thickness, 2, StyleMesure::Normal, true));
}

// --- mouse and keys ---

void Vue2d::boardChanged(ChangeMask mask)
{
    // Every change goes through the document, which hands it on as the board changed.
    document()->OnBoardChanged(mask);
}

void Vue2d::boardEdited()
{
    // The change mask is taken from the display flags, that is, from the component being edited.
    boardChanged(ChangeMask::ofEditIn(displayFlags()));
}

// What a drag of the selection changes, by what the last pick selected.
EditKind Vue2d::dragKind() const
{
    // Fittings, decorations and guides move as a whole. On a curve, a selected tangent (index 0 or
    // above) makes the drag move a handle; otherwise it moves the point.
    switch (selectionKind_) {
    case EditResult::FittingPicked:
        return EditKind::MoveFitting;
    case EditResult::DecorationPicked:
        return EditKind::MoveDecoration;
    case EditResult::GuidePicked:
        return EditKind::MoveGuide;
    default:
        break;
    }
    const PlancheStd& b = board();
    return b.getSelectedTangent1() >= 0 || b.getSelectedTangent2() >= 0 ? EditKind::MoveHandle : EditKind::MovePoint;
}

void Vue2d::beginDragEdit(EditKind kind)
{
    endDragEdit();  // a drag whose release never came ends here
    document()->beginEdit(kind);
    // The flag lets endDragEdit close the edit exactly once, whether the release or the next
    // beginDragEdit comes first.
    dragEditOpen_ = true;
}

void Vue2d::endDragEdit()
{
    if (!dragEditOpen_)
        return;
    dragEditOpen_ = false;
    // Rocking changes only the hull; any other drag changes the component being edited. This is
    // where the edit opened by beginDragEdit ends, as one step of the history.
    finishEdit(mouseMode() == MouseMode::Rotate ? ChangeMask(Composant::Hull) : ChangeMask::ofEditIn(displayFlags()));
}

void Vue2d::finishEdit(ChangeMask mask)
{
    document()->endEdit(mask);
}

void Vue2d::redraw()
{
    // The view is marked dirty first, so the update paints the picture again instead of a stale
    // one.
    markDirty();
    viewport()->update();
}

QCursor Vue2d::cursorFor(const Point2d& logical)
{
    // Only select mode looks at what lies under the mouse; every other tool has a fixed cursor.
    switch (mouseMode()) {
    case MouseMode::Select:
        break;
    case MouseMode::Rotate:
        return designCursor(DesignCursor::Rock);
    case MouseMode::Zoom:
        return designCursor(DesignCursor::Zoom);
    case MouseMode::SpotLight:
        return designCursor(DesignCursor::SpotLight);
    case MouseMode::Measure:
        return Qt::CrossCursor;
    default:
        return Qt::ArrowCursor;
    }
    // In select mode the cursor shows what a click would pick: a guide by its direction, or a
    // point to move.
    switch (board().hitTest(camera_, logical, displayFlags())) {
    case HitCode::HitHorizontalGuide:
        return designCursor(DesignCursor::UpDown);
    case HitCode::HitVerticalGuide:
        return designCursor(DesignCursor::LeftRight);
    case HitCode::HitPoint:
        return designCursor(DesignCursor::Move);
    default:
        return Qt::ArrowCursor;
    }
}

Point2d Vue2d::snapped(const Point2d& at, bool dragging) const
{
    // Snapping works only while Ctrl is held; otherwise the point is returned unchanged.
    if (!(mouseModifiers() & Qt::ControlModifier))
        return at;
    const double step = DesignGrid::stepFor(camera_.transform.gridStepShown, component() == Composant::Slices);
    return DesignSnap::snap(board(), camera_, displayFlags(), step, at, dragging).at;
}

void Vue2d::onMouseMove(const QPoint& px, Qt::MouseButtons buttons)
{
    Point2d at = pixelToLogical(px);
    // The measure tool always snaps, and the select tool only while dragging. The hover readout
    // and the box follow the raw mouse.
    if (mouseMode() == MouseMode::Measure || (isDragging() && mouseMode() == MouseMode::Select))
        at = snapped(at, isDragging());
    lastMouse_ = at;
    // cursorPoint_ is the 3D point under the mouse on the reference plane; the panes, the box and
    // the readout all show it.
    cursorPoint_ = camera_.pickOnPlane(at);
    showCursorInStatusBar();
    // While a measure is started but not finished, its second end follows the mouse.
    if (mouseMode() == MouseMode::Measure && measure_.shown() && !measure_.finished()) {
        measure_.follow(cursorPoint_);
        redraw();
    } else if (isDragging()) {
        if (mouseMode() == MouseMode::Rotate && component() == Composant::Hull) {
            // A drag over the window's whole height turns the hull by 254 / (10 x 96) radian at
            // 96 pixels per inch.
            const double angle = (at.y - rockAnchor_.y) / (10.0 * viewport()->height());
            rockAnchor_ = at;
            editedBoard().rockAboutZeroPoint(angle);
            movedWhileHeld_ = true;
            // The hull is changed on each move so it redraws during the rock; the step of the
            // history still closes on release.
            boardChanged(Composant::Hull);
        } else {
            const EditResult result = editedBoard().dragSelection(camera_, at, displayFlags());
            movedWhileHeld_ = movedWhileHeld_ || result != EditResult::NothingPicked;
            // During a point drag the board is rebuilt only when real-time recompute is on;
            // otherwise the rebuild waits for endDragEdit on release.
            if (result == EditResult::PointDragged && realTimeRecompute())
                boardEdited();
        }
        redraw();
    } else if (buttonHeld_) {
        redraw();  // the cursor readout follows the mouse
    } else if (showCursorBox_ && buttons == Qt::NoButton) {
        moveCursorBox(at);
    }
    CMareluneView::onMouseMove(px, buttons);
}

void Vue2d::onLeftButtonDown(const QPoint& px, Qt::KeyboardModifiers modifiers)
{
    hideCursorBox();
    buttonHeld_ = true;
    movedWhileHeld_ = false;
    const Point2d at = pixelToLogical(px);
    lastMouse_ = at;
    if (mouseMode() == MouseMode::Select) {
        bool pictureChanged = false;  // redrawn anyway: the readout shows while the button is held
        // selectAt returns what the click picked; the picture is redrawn below in any case.
        selectionKind_ = editedBoard().selectAt(camera_, at, displayFlags(), pictureChanged);
        if (component() == Composant::Slices) {
            // A click on another slice makes it current, in the slices or in the small top view.
            if (selectionKind_ == EditResult::NothingPicked)
                if (const std::optional<int> slice = DesignDrawing::sliceInMiniature(board(), camera_, at))
                    editedBoard().selectSlice(*slice);
            // After a click, the plane follows whichever slice is now current.
            followCurrentSlice();
        }
        cursorPoint_ = camera_.pickOnPlane(at);
        showCursorInStatusBar();
        // An edit is opened only when something was picked, so a click on empty space adds nothing
        // to the history.
        if (selectionKind_ != EditResult::NothingPicked) {
            beginDragEdit(dragKind());
            startDragging();
        }
        redraw();
    } else if (mouseMode() == MouseMode::Rotate && component() == Composant::Hull) {
        // Rocking starts with no selection, so the rock cannot drag a point that was picked
        // before.
        editedBoard().clearSelection();
        selectionKind_ = EditResult::NothingPicked;
        rockAnchor_ = at;
        beginDragEdit(EditKind::RockHull);
        startDragging();
        redraw();
    } else if (mouseMode() == MouseMode::Measure) {
        // A measure click snaps as a hover does, but with dragging false.
        lastMouse_ = snapped(at, false);
        cursorPoint_ = camera_.pickOnPlane(lastMouse_);
        measure_.click(cursorPoint_);
        showCursorInStatusBar();
        redraw();
    } else {
        CMareluneView::onLeftButtonDown(px, modifiers);
    }
}

// A drag is one edit: the surface is rebuilt and the board settles once, when it ends.
void Vue2d::onLeftButtonUp(const QPoint& px)
{
    // The base view handles the release first; then the drag's edit is closed and the button state
    // is cleared.
    CMareluneView::onLeftButtonUp(px);
    hideCursorBox();
    endDragEdit();
    buttonHeld_ = false;
    movedWhileHeld_ = false;
    redraw();
}

void Vue2d::onRightButtonDown(const QPoint& px)
{
    hideCursorBox();
    if (mouseMode() == MouseMode::Measure) {
        measure_.reset();  // a right click clears the measure
        redraw();
        return;
    }
    // Right clicks in tools other than Select and Measure go to the base view.
    if (mouseMode() != MouseMode::Select) {
        CMareluneView::onRightButtonDown(px);
        return;
    }
    lastMouse_ = pixelToLogical(px);
    cursorPoint_ = camera_.pickOnPlane(lastMouse_);
    bool pictureChanged = false;
    // A right click selects like a left click but starts no drag; the context menu opens on
    // release.
    selectionKind_ = editedBoard().selectAt(camera_, lastMouse_, displayFlags(), pictureChanged);
    if (component() == Composant::Slices)
        followCurrentSlice();
    if (pictureChanged)
        redraw();
    // A right click on a curve point opens the point dialog at once.
    if (selectionKind_ == EditResult::PointPicked)
        modifyPoint();
}

void Vue2d::onRightButtonUp(const QPoint& px)
{
    // The context menu exists only in select mode.
    if (mouseMode() != MouseMode::Select)
        return;
    QMenu menu(this);
    fillContextMenu(menu);
    // Each action carries its CommandId, so a menu choice runs the same command as the menu bar.
    if (QAction* chosen = menu.exec(viewport()->mapToGlobal(px)))
        onCommand(chosen->data().value<CommandId>());
}

void Vue2d::fillContextMenu(QMenu& menu)
{
    struct Item {
        CommandId id;
        const char* text;
    };
    static constexpr Item items[] = {
        {CommandId::ModifyPoint, QT_TR_NOOP("Modify point...")},
        {CommandId::DeletePoint, QT_TR_NOOP("Delete")},
        {CommandId::AddPoint, QT_TR_NOOP("Add new point")},
        {CommandId::AddGuideline, QT_TR_NOOP("Add a guideline")},
        {CommandId::ModifyGuideline, QT_TR_NOOP("Modify guideline")},
        {CommandId::DeleteGuideline, QT_TR_NOOP("Delete guideline")},
        {CommandId::MoveSlice, QT_TR_NOOP("Move slice...")},
        {CommandId::DeleteSlice, QT_TR_NOOP("Delete slice")},
        {CommandId::AddSlice, QT_TR_NOOP("Add new slice")},
        {CommandId::Wedge, QT_TR_NOOP("Rest the hull on z = 0")},
    };
    for (const Item& item : items) {
        QAction* action = menu.addAction(tr(item.text));
        if (item.id == CommandId::Wedge)
            action->setStatusTip(
                tr("Moves the hull up or down so that its lowest point, the zero point, touches z = 0"));
        action->setData(QVariant::fromValue(item.id));
        // The items are enabled by commandEnabled, the same test the command table uses for the
        // slice commands.
        action->setEnabled(commandEnabled(item.id));
    }
}

bool Vue2d::onKey(int key, int repeat, Qt::KeyboardModifiers modifiers)
{
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && component() == Composant::Slices) {
        // Tab walks the inner slices forward, Shift+Tab back; a board with no inner slice has
        // nothing to walk.
        if (board().getSliceCount() < 3)
            return true;
        // The selection is cleared so a point of the previous slice does not stay selected on the
        // new one.
        editedBoard().clearSelection();
        selectionKind_ = EditResult::NothingPicked;
        if (key == Qt::Key_Tab)
            editedBoard().nextSlice();
        else
            editedBoard().previousSlice();
        followCurrentSlice();
        redraw();
        return true;
    }
    // Apart from Tab, keys act only on a selection; returning false leaves the key to the caller.
    if (selectionKind_ == EditResult::NothingPicked)
        return false;
    if (key == Qt::Key_Delete) {
        // DeletePoint also removes a picked guide, through deletePoint.
        onCommand(CommandId::DeletePoint);
        return true;
    }
    if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    nudge(key, repeat, modifiers);
    return true;
}

// One press moves the selection 1 mm on the board, 0.5 mm with Ctrl, 2 mm with Shift, at any zoom.
// A run of presses on one selection, each within a second of the last (a key held down repeats
// faster), is one step of the history.
void Vue2d::nudge(int key, int repeat, Qt::KeyboardModifiers modifiers)
{
    // The selection's curve, point, tangents and fitting identify what is nudged; a different
    // selection starts a new step of the history.
    const NudgeTarget target{board().getSelectedCurve(), board().getSelectedPoint(), board().getSelectedTangent1(),
                             board().getSelectedTangent2(), board().getSelectedFitting()};
    const bool run = target == lastNudgeTarget_ && lastNudge_.isValid() && lastNudge_.elapsed() < kNudgeRunMs;
    // A run joins the previous step, so a held arrow key is undone in one step.
    document()->beginEdit(dragKind(), run ? BoardSession::Join::WithLast : BoardSession::Join::New);
    lastNudgeTarget_ = target;
    lastNudge_.start();
    const bool fitting = board().getSelectedFitting() != nullptr;
    // A fitting is moved with only the fittings flag shown, so dragSelection moves the fitting and
    // not a curve point under it.
    const DisplayFlags flags = fitting ? DisplayFlags().with(Shown::Fittings) : displayFlags();
    Point2d at = fitting ? board().selectedFittingPosition(camera_) : board().selectedPosition(camera_);
    const double factor = (modifiers & Qt::ControlModifier) ? 0.5 : (modifiers & Qt::ShiftModifier) ? 2 : 1;
    // For example, Shift with a repeat count of 3 gives 2 × 0.1 × 3 = 0.6 cm, that is 6 mm on the
    // board, scaled into logical units.
    const double displacement = factor * camera_.transform.scale * kNudgeCm * repeat;
    switch (key) {
    case Qt::Key_Left:
        at.x -= displacement;
        break;
    case Qt::Key_Right:
        at.x += displacement;
        break;
    case Qt::Key_Up:
        at.y += displacement;
        break;
    // Down is the only key left, since onKey passes only the four arrows.
    default:
        at.y -= displacement;
        break;
    }
    editedBoard().dragSelection(camera_, at, flags);
    // Each press closes its own edit; joining with the last step is what merges a run.
    finishEdit(ChangeMask::ofEditIn(flags));
    redraw();
    cursorPoint_ = camera_.pickOnPlane(at);
    showCursorInStatusBar();
}

// --- commands ---

void Vue2d::toggleFlag(Shown extra)
{
    setDisplayFlags(displayFlags().toggled(extra));
    // bringUpToDate lets any data the new flags need be derived before the next paint.
    bringUpToDate();
}

void Vue2d::ensureDerivedData(Progress& progress)
{
    CMareluneView::ensureDerivedData(progress);
    // The decoration needs its own derived data, computed only while it is shown.
    if (displayFlags().shows(Shown::Decoration))
        document()->ensureDerived(DrawingMode::Decoration, progress);
}

bool Vue2d::commandEnabled(CommandId id) const
{
    const PlancheStd& b = board();
    switch (id) {
    case CommandId::ModifyPoint:
        return selectionKind_ == EditResult::PointPicked;
    case CommandId::DeletePoint: {
        const CourbeBezier* curve = b.getSelectedCurve();
        // The point must be picked on a curve of at least 3 points; deletePoint also refuses the
        // two end points.
        return selectionKind_ == EditResult::PointPicked && curve && curve->pointCount() >= 3;
    }
    case CommandId::AddPoint:
        return selectionKind_ != EditResult::PointPicked;
    case CommandId::AddGuideline:
        // An index below 0 means no guide is selected.
        return b.getSelectedRepere() < 0;
    case CommandId::ModifyGuideline:
    case CommandId::DeleteGuideline:
        return b.getSelectedRepere() >= 0;
    case CommandId::MoveSlice:
    case CommandId::DeleteSlice:
    case CommandId::AddSlice:
        return component() == Composant::Slices;
    default:
        return true;
    }
}

void Vue2d::modifyPoint()
{
    if (selectionKind_ == EditResult::NothingPicked)
        return;
    CDlgPoint dialog(*document(), displayFlags(), preset(), this);
    dialog.exec();
    redraw();
}

void Vue2d::deletePoint()
{
    if (selectionKind_ == EditResult::GuidePicked) {
        deleteGuideline();
        return;
    }
    if (selectionKind_ != EditResult::PointPicked)
        return;
    const CourbeBezier* curve = board().getSelectedCurve();
    const int i = board().getSelectedPoint();
    // The end points and curves of 2 points stay. For example, on a 5-point curve only points 1 to
    // 3 can be deleted.
    if (!curve || curve->pointCount() <= 2 || i <= 0 || i >= curve->pointCount() - 1)
        return;
    if (!document()->prompts().askOkCancel(this, QString::fromUtf8(loadString(Str::AskDeletePoint))))
        return;
    document()->beginEdit(EditKind::DeletePoint);
    // The selection is cleared only when the point was actually deleted; the edit is closed either
    // way.
    if (editedBoard().deleteSelectedPoint())
        selectionKind_ = EditResult::NothingPicked;
    finishEdit(ChangeMask::ofEditIn(displayFlags()));
    redraw();
}

void Vue2d::addPoint()
{
    document()->beginEdit(EditKind::InsertPoint);
    // The point goes in at lastMouse_, where the last click was, such as the right click that
    // opened the menu. An index of 0 or above means it was inserted and is now selected.
    if (editedBoard().insertPointAt(camera_, lastMouse_, displayFlags()) >= 0)
        selectionKind_ = EditResult::PointPicked;
    finishEdit(ChangeMask::ofEditIn(displayFlags()));
    redraw();
}

// A new guide starts at the clicked point as a cross; it shows in the component it was made in.
void Vue2d::editGuideline(bool adding)
{
    const int selected = board().getSelectedRepere();
    if (!adding && selected < 0)
        return;
    // A new guide starts as a cross at the clicked point, carrying the current display flags.
    const Repere start =
        adding ? Repere(cursorPoint_, StyleRepere::Croix, displayFlags()) : board().getRepere(selected);
    CDlgGuideline dialog(start, document()->prompts(), this);
    // The dialog comes before the edit, so a cancel leaves nothing in the history.
    if (dialog.exec() != QDialog::Accepted)
        return;
    document()->beginEdit(adding ? EditKind::AddGuide : EditKind::ModifyGuide);
    if (adding)
        editedBoard().addRepere(dialog.guide());
    else
        editedBoard().setRepere(selected, dialog.guide());
    // Guides are turned on so the new or changed guide is visible.
    setDisplayFlags(displayFlags().with(Shown::Guides));
    // The mask is empty: the guide edit is recorded but names no component as changed.
    finishEdit(ChangeMask());
    redraw();
}

void Vue2d::deleteGuideline()
{
    const int selected = board().getSelectedRepere();
    if (selected < 0)
        return;
    document()->beginEdit(EditKind::DeleteGuide);
    editedBoard().deleteRepere(selected);
    selectionKind_ = EditResult::NothingPicked;
    finishEdit(ChangeMask());
    redraw();
}

void Vue2d::moveSlice()
{
    if (component() != Composant::Slices)
        return;
    // The edit is opened before the dialog because the dialog moves the slice on the edited board
    // itself; it is closed whether the dialog was accepted or not.
    document()->beginEdit(EditKind::MoveSlice);
    CDlgSlicePosition dialog(editedBoard(), document()->prompts(), this);
    dialog.exec();
    followCurrentSlice();
    finishEdit(ChangeMask::ofEditIn(displayFlags()));
    redraw();
}

void Vue2d::addSlice()
{
    if (component() != Composant::Slices)
        return;
    CDlgAddSlice dialog(board().getLongueur(), document()->prompts(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    document()->beginEdit(EditKind::AddSlice);
    // A UserError from addSlice is shown as an error box; the edit opened above is closed all the
    // same.
    try {
        if (editedBoard().addSlice(dialog.position())) {
            selectionKind_ = EditResult::NothingPicked;
            followCurrentSlice();
        }
    } catch (const UserError& error) {
        document()->prompts().message(this, UserPrompts::Icon::Error, QString::fromUtf8(error.what()));
    }
    finishEdit(ChangeMask::ofEditIn(displayFlags()));
    redraw();
}

void Vue2d::deleteSlice()
{
    if (component() != Composant::Slices)
        return;
    if (!document()->prompts().askOkCancel(this, QString::fromUtf8(loadString(Str::AskDeleteSlice))))
        return;
    document()->beginEdit(EditKind::DeleteSlice);
    editedBoard().deleteCurrentSlice();
    selectionKind_ = EditResult::NothingPicked;
    // The plane moves to the slice that is current after the deletion.
    followCurrentSlice();
    finishEdit(ChangeMask::ofEditIn(displayFlags()));
    redraw();
}

// The whole component in the window again, as when it was chosen, at the grid step it had then;
// the picture follows the window's size again until the next zoom.
void Vue2d::zoomToFit()
{
    fitView(false);
    setAutoFit(true);
    camera_.transform.gridStepShown = camera_.transform.gridStep;
    // The scroll bars are brought in line with the fitted picture.
    updateScrollBars();
    redraw();
}

// The picture traced in the component shown: chosen, placed, changed or removed.
void Vue2d::chooseBackgroundPicture()
{
    const Composant shown = component();
    // Components that take no background picture ignore the command.
    if (!BackgroundPictures::traceable(shown))
        return;
    const PlancheStd& b = board();
    // Anything but the outline and the hull takes the scaled thickness curve.
    const Polygone3d& curve = shown == Composant::Outline ? b.getOutline().samples()
                              : shown == Composant::Hull  ? b.getHull().samples()
                                                          : b.getThicknessScaled().samples();
    // Unless told otherwise, the picture's two points are the tail and the nose of the curve, on
    // the centre line seen from above, on the bottom's ends seen from the side.
    CDlgBackgroundPicture::Ends ends;
    if (curve.count() > 0) {
        // The tail and the nose are the samples of least and greatest X.
        const Point3d tail = curve[curve.indexOfMin(Axis::X)];
        const Point3d nose = curve[curve.indexOfMax(Axis::X)];
        // The hull is seen from the side, so its ends keep their z; the other components put both
        // ends on the centre line.
        ends = shown == Composant::Hull ? CDlgBackgroundPicture::Ends{{tail.x, tail.z}, {nose.x, nose.z}}
                             : CDlgBackgroundPicture::Ends{{tail.x, 0.0}, {nose.x, 0.0}};
    }
    CDlgBackgroundPicture dialog(shown, document()->backgroundPictures().picture(shown), ends,
                                 document()->prompts(), this);
    // The picture is changed only when the dialog is accepted.
    if (dialog.exec() == QDialog::Accepted)
        document()->setBackgroundPicture(shown, dialog.result());
}

void Vue2d::wedge()
{
    document()->restHullOnZero();
    redraw();
}

const CommandTable<Vue2d>& Vue2d::commands()
{
    // The table is built once, on the first call, and shared by every Vue2d. Its lambdas take the
    // view as an argument instead of capturing it.
    static const CommandTable<Vue2d> table = [] {
        // The slice commands are enabled as in the context menu.
        const auto asInContextMenu = [](CommandId id) {
            // asInContextMenu turns a command id into an update handler that reads the same
            // enabled state as the context menu.
            return [id](const Vue2d& v, CommandState& state) { state.enabled = v.commandEnabled(id); };
        };
        CommandTable<Vue2d> t{
            {CommandId::ModifyPoint, [](Vue2d& v) { v.modifyPoint(); }, {}},
            {CommandId::DeletePoint, [](Vue2d& v) { v.deletePoint(); }, {}},
            {CommandId::AddPoint, [](Vue2d& v) { v.addPoint(); }, {}},
            {CommandId::AddGuideline, [](Vue2d& v) { v.editGuideline(true); }, {}},
            {CommandId::ModifyGuideline, [](Vue2d& v) { v.editGuideline(false); }, {}},
            {CommandId::DeleteGuideline, [](Vue2d& v) { v.deleteGuideline(); }, {}},
            {CommandId::MoveSlice, [](Vue2d& v) { v.moveSlice(); },
             asInContextMenu(CommandId::MoveSlice)},
            {CommandId::AddSlice, [](Vue2d& v) { v.addSlice(); },
             asInContextMenu(CommandId::AddSlice)},
            {CommandId::DeleteSlice, [](Vue2d& v) { v.deleteSlice(); },
             asInContextMenu(CommandId::DeleteSlice)},
            {CommandId::Wedge, [](Vue2d& v) { v.wedge(); }, {}},
            {CommandId::ZoomToFit, [](Vue2d& v) { v.zoomToFit(); }, {}},
            {CommandId::RockMode,
             [](Vue2d& v) {
                 v.setMouseMode(MouseMode::Rotate);
                 v.redraw();
             },
             [](const Vue2d& v, CommandState& state) {
                 state.enabled = v.component() == Composant::Hull;
                 state.checked = v.mouseMode() == MouseMode::Rotate;
             }},
            {CommandId::MeasureMode,
             [](Vue2d& v) {
                 // Entering measure mode drops the selection, so arrow keys and Delete no longer
                 // act on it, and clears any old measure.
                 v.editedBoard().clearSelection();
                 v.selectionKind_ = EditResult::NothingPicked;
                 v.measure_.reset();
                 v.setMouseMode(MouseMode::Measure);
                 v.redraw();
             },
             [](const Vue2d& v, CommandState& state) { state.checked = v.mouseMode() == MouseMode::Measure; }},
            {CommandId::BackgroundPicture, [](Vue2d& v) { v.chooseBackgroundPicture(); },
             [](const Vue2d& v, CommandState& state) { state.enabled = BackgroundPictures::traceable(v.component()); }},
            {CommandId::Boxes,
             [](Vue2d& v) {
                 // The selection is dropped when fittings are toggled, since a fitting picked
                 // before may stop being shown.
                 v.editedBoard().clearSelection();
                 v.selectionKind_ = EditResult::NothingPicked;
                 v.toggleFlag(Shown::Fittings);
             },
             [](const Vue2d& v, CommandState& state) {
                 state.enabled = v.component() == Composant::Outline && v.board().hasFittings();
                 state.checked = v.displayFlags().shows(Shown::Fittings);
             }},
            // The decoration's frame is shown over the outline once its image is loaded.
            {CommandId::Decoration, [](Vue2d& v) { v.toggleFlag(Shown::Decoration); },
             [](const Vue2d& v, CommandState& state) {
                 state.enabled = v.component() == Composant::Outline && v.board().decorationLoaded();
                 state.checked = v.displayFlags().shows(Shown::Decoration);
             }},
            {CommandId::Grid, [](Vue2d& v) { v.toggleFlag(Shown::Grid); },
             [](const Vue2d& v, CommandState& state) { state.checked = v.displayFlags().shows(Shown::Grid); }},
            {CommandId::Guidelines, [](Vue2d& v) { v.toggleFlag(Shown::Guides); },
             [](const Vue2d& v, CommandState& state) { state.checked = v.displayFlags().shows(Shown::Guides); }},
            {CommandId::CursorPosition,
             [](Vue2d& v) {
                 // Turning the option off hides the box at once; turning it on shows the box at
                 // the next move made with no button held.
                 v.showCursorBox_ = !v.showCursorBox_;
                 if (!v.showCursorBox_)
                     v.hideCursorBox();
             },
             [](const Vue2d& v, CommandState& state) { state.checked = v.showCursorBox_; }},
        };
        // One command per component row: it selects the component and is checked while that
        // component is shown.
        for (const ComponentView& c : kComponents) {
            const Composant component = c.component;
            t.add({c.id, [component](Vue2d& v) { v.selectComponent(component); },
                   [component](const Vue2d& v, CommandState& state) { state.checked = v.component() == component; }});
        }
        return t;
    }();
    return table;
}

bool Vue2d::onCommand(CommandId id)
{
    // The view's own table is tried first; a command it does not hold goes to the base view.
    return commands().run(*this, id) || CMareluneView::onCommand(id);
}

bool Vue2d::onUpdateCommand(CommandId id, CommandState& state)
{
    return commands().update(*this, id, state) || CMareluneView::onUpdateCommand(id, state);
}

}  // namespace marelune
