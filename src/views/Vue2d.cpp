// The design view as a viewer: components, grid, reference and guide lines, cursor read-out.
#include "views/Vue2d.h"

#include "app/CMareluneDoc.h"
#include "board/Composant.h"
#include "board/EditCodes.h"
#include "board/PlancheStd.h"
#include "plans/DesignGrid.h"
#include "render/DrawingMode.h"
#include "platform/StringTable.h"
#include "units/Mesure.h"
#include "views/CommandIds.h"
#include "views/ViewHost.h"

#include <QPainter>

#include <cmath>

namespace marelune {

namespace {

constexpr int kGridFlag = 0x100;
constexpr double kBoxWidth = 200;  // logical units
constexpr double kBoxHeight = 60;
constexpr Colour kBoxTextColour = 0xFF0000;  // blue

// Each component is drawn on the plane its points lie in, seen square on.
struct ComponentView {
    int id;
    int flag;
    ViewPreset preset;
    const char* helpTopic;
};

constexpr ComponentView kComponents[] = {
    {IdOutline, Outline, ViewPreset::Top, "html\\conception2.htm#outline"},
    {IdHull, Hull, ViewPreset::Side, "html\\conception2.htm#carene"},
    {IdThickness, Thickness, ViewPreset::Side, "html\\conception2.htm#epaisseur"},
    {IdSlices, Slices, ViewPreset::Front, "html\\conception2.htm#couples"},
};

const ComponentView* componentByFlag(int flag)
{
    for (const ComponentView& c : kComponents)
        if (c.flag == flag)
            return &c;
    return nullptr;
}

const ComponentView* componentByCommand(int id)
{
    for (const ComponentView& c : kComponents)
        if (c.id == id)
            return &c;
    return nullptr;
}

}  // namespace

Vue2d::Vue2d(CMareluneDoc& doc, QWidget* parent) : CMareluneView(doc, 130, parent)
{
    setDrawingMode(DrawingMode::Design);
    setMouseMode(MouseSelect);
}

void Vue2d::OnInitialUpdate()
{
    if (initialised())
        return;
    CMareluneView::OnInitialUpdate();
    setWindowTitle(QString::fromUtf8(loadString(Str::DesignViewTitle)));
    camera_.transform.gridStepShown = camera_.transform.gridStep;
    selectComponent(Outline);
}

void Vue2d::OnActivateView(bool activate)
{
    CMareluneView::OnActivateView(activate);
    if (activate)
        if (ViewHost* h = host())
            h->SetHelpTopic(helpTopic());
}

QString Vue2d::helpTopic() const
{
    const ComponentView* c = componentByFlag(component());
    return QString::fromLatin1(c ? c->helpTopic : "html\\demarrage.htm");
}

int Vue2d::component() const
{
    return displayFlags() & kAllComponents;
}

void Vue2d::selectComponent(int flag)
{
    const ComponentView* c = componentByFlag(flag);
    if (!c)
        return;
    setDisplayFlags((displayFlags() & ~kAllComponents) | c->flag);
    setMouseMode(MouseSelect);
    if (c->flag == Outline)
        camera_.refPlane = {0, 0, 1, 0};  // z = 0
    else if (c->flag == Hull || c->flag == Thickness)
        camera_.refPlane = {0, 1, 0, 0};  // y = 0
    else
        followCurrentSlice();
    setView(c->preset, false);
    if (ViewHost* h = host())
        h->SetHelpTopic(helpTopic());
}

// In slice editing the mouse works on the plane of the current slice.
void Vue2d::followCurrentSlice()
{
    const CourbeBezier* slice = board().currentSliceCurve();
    if (slice && slice->count > 0)
        camera_.refPlane = {1, 0, 0, -(*slice)[0].x};
}

// --- drawing ---

void Vue2d::drawContent(DeviceContext& dc)
{
    if (displayFlags() & kGridFlag)
        drawGridAndReferences(dc);
    if (displayFlags() & kShowGuides)
        board().drawReperes(dc, camera_, displayFlags());
    if (component() == Slices)
        followCurrentSlice();
    CMareluneView::drawContent(dc);
}

void Vue2d::drawGridAndReferences(DeviceContext& dc)
{
    const bool slices = component() == Slices;
    const DesignGrid grid(camera_, DesignGrid::stepFor(camera_.transform.gridStepShown, slices));
    grid.drawGrid(dc);
    if (slices)
        return;
    const PlancheStd& b = board();
    double tail = 0;
    double nose = 0;
    StyleMesure style = StyleMesure::Normal;
    switch (component()) {
    case Outline:
        tail = b.tailRefWidth();
        nose = b.noseRefWidth();
        style = StyleMesure::PoucesSeuls;
        break;
    case Hull:
        tail = b.tailRefRocker();
        nose = b.noseRefRocker();
        break;
    case Thickness:
        tail = b.tailRefThickness();
        nose = b.noseRefThickness();
        break;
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
    const double pixelsPerLogical = cursorBox_.width() / kBoxWidth;
    QImage box(cursorBox_.size(), QImage::Format_RGB32);
    box.fill(Qt::white);
    {
        QPainter boxPainter(&box);
        QFont font(QStringLiteral("Arial"));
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
    const double left = mouse.x > clientWidth() - kBoxWidth ? mouse.x - 20 - kBoxWidth : mouse.x + 20;
    const double top = mouse.y - 10;
    const QPoint topLeft = logicalToPixel({left, top});
    const QPoint bottomRight = logicalToPixel({left + kBoxWidth, top - kBoxHeight});
    const QRect old = cursorBox_;
    cursorBox_ = QRect(topLeft, bottomRight);
    cursorBoxText_ = QString::fromStdString(toText(cursorPoint_, 1) + "   ");
    if (cursorBoxShown_)
        viewport()->update(old);
    cursorBoxShown_ = true;
    viewport()->update(cursorBox_);
}

void Vue2d::hideCursorBox()
{
    if (!cursorBoxShown_)
        return;
    cursorBoxShown_ = false;
    viewport()->update(cursorBox_);
}

void Vue2d::leaveEvent(QEvent* event)
{
    hideCursorBox();
    CMareluneView::leaveEvent(event);
}

void Vue2d::showCursorInStatusBar()
{
    ViewHost* h = host();
    if (!h)
        return;
    const auto text = [](const char* axis, double cm, StyleMesure style) {
        return QString::fromLatin1(axis) + QString::fromStdString(Mesure(cm).format(2, style));
    };
    h->setStatusPane(1, QString::fromUtf8(unitLabel(systemeCourant()).data()));
    h->setStatusPane(2, text("X: ", cursorPoint_.x, StyleMesure::Normal));
    h->setStatusPane(3, text("Y: ", cursorPoint_.y, StyleMesure::PoucesSeuls));
    h->setStatusPane(4, text("Z: ", cursorPoint_.z, StyleMesure::Normal));
}

// --- mouse and keys ---

void Vue2d::onMouseMove(const QPoint& px, Qt::MouseButtons buttons)
{
    const Point2d at = pixelToLogical(px);
    cursorPoint_ = camera_.pickOnPlane(at);
    showCursorInStatusBar();
    if (showCursorBox_ && buttons == Qt::NoButton)
        moveCursorBox(at);
    CMareluneView::onMouseMove(px, buttons);
}

void Vue2d::onLeftButtonDown(const QPoint& px, Qt::KeyboardModifiers modifiers)
{
    hideCursorBox();
    CMareluneView::onLeftButtonDown(px, modifiers);
}

void Vue2d::onLeftButtonUp(const QPoint& px)
{
    hideCursorBox();
    CMareluneView::onLeftButtonUp(px);
}

void Vue2d::onRightButtonDown(const QPoint& px)
{
    hideCursorBox();
    CMareluneView::onRightButtonDown(px);
}

// Only Tab is a key of this view: the arrows will move the selection, not the picture.
bool Vue2d::onKey(int key, int, Qt::KeyboardModifiers)
{
    if (key != Qt::Key_Tab || component() != Slices)
        return false;
    // Tab walks the inner slices only; a board with no inner slice has nothing to walk.
    if (board().sliceCount < 3)
        return true;
    board().clearSelection();
    board().nextSlice();
    followCurrentSlice();
    markDirty();
    viewport()->update();
    return true;
}

// --- commands ---

void Vue2d::toggleFlag(int flag)
{
    setDisplayFlags(displayFlags() ^ flag);
    markDirty();
    viewport()->update();
}

bool Vue2d::onCommand(int id)
{
    if (const ComponentView* c = componentByCommand(id)) {
        selectComponent(c->flag);
        return true;
    }
    switch (id) {
    case IdRockMode:
        setMouseMode(MouseRotate);
        markDirty();
        viewport()->update();
        return true;
    case IdBoxes:
        board().clearSelection();
        toggleFlag(kShowFittings);
        return true;
    case IdGrid:
        toggleFlag(kGridFlag);
        return true;
    case IdGuidelines:
        toggleFlag(kShowGuides);
        return true;
    case IdCursorPosition:
        showCursorBox_ = !showCursorBox_;
        if (!showCursorBox_)
            hideCursorBox();
        return true;
    default:
        return CMareluneView::onCommand(id);
    }
}

bool Vue2d::onUpdateCommand(int id, CommandState& state)
{
    if (const ComponentView* c = componentByCommand(id)) {
        state.checked = component() == c->flag;
        return true;
    }
    switch (id) {
    case IdRockMode:
        state.enabled = component() == Hull;
        state.checked = mouseMode() == MouseRotate;
        return true;
    case IdBoxes:
        state.enabled = component() == Outline && board().hasFittings();
        state.checked = (displayFlags() & kShowFittings) != 0;
        return true;
    // The decoration image is shown in the design view once decorations can be loaded.
    case IdDecoration:
        state.enabled = false;
        return true;
    case IdGrid:
        state.checked = (displayFlags() & kGridFlag) != 0;
        return true;
    case IdGuidelines:
        state.checked = (displayFlags() & kShowGuides) != 0;
        return true;
    case IdCursorPosition:
        state.checked = showCursorBox_;
        return true;
    default:
        return CMareluneView::onUpdateCommand(id, state);
    }
}

}  // namespace marelune
