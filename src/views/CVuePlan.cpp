// The plans view: its sheet commands, the station question and the font command.
#include "views/CVuePlan.h"

#include "views/CMareluneDoc.h"
#include "board/PlancheStd.h"
#include "plans/PlanCamera.h"
#include "views/CDlgSlicePosition.h"
#include "views/CommandIds.h"
#include "views/UserPrompts.h"
#include "views/ViewHost.h"

#include <utility>

namespace marelune {

namespace {

// commands() turns each pair into a command that calls showSheet with the mode. That command is
// checked while the view's drawing mode is that mode.
constexpr std::pair<CommandId, DrawingMode> kSheetCommands[] = {
    {CommandId::GeneralPlan, DrawingMode::GeneralPlan},
    {CommandId::ShapePlans, DrawingMode::ShapePlansCheck},
    {CommandId::VolumeCurve, DrawingMode::VolumeCurve},
    {CommandId::BoardChart, DrawingMode::BoardChart},
    {CommandId::MarksOutlineProfile, DrawingMode::MarksOutline},
    {CommandId::MarksSlices, DrawingMode::MarksSlices},
    {CommandId::MarksShapeLines, DrawingMode::MarksShapeLines},
    {CommandId::FullScaleSlices, DrawingMode::FullScaleSlice},
    {CommandId::FullScaleProfile, DrawingMode::FullScaleProfile},
    {CommandId::FullScaleDevelopedOutline, DrawingMode::FullScaleOutlineDeveloped},
    {CommandId::FullScaleProjectedOutline, DrawingMode::FullScaleOutlineProjected},
};

// A4 in logical units, upright and lying.
constexpr double kA4Short = 2100;
// The ratio 2100:2970 is A4's 210:297 millimetres. An upright sheet is kA4Short wide, while a
// lying one swaps the two.
constexpr double kA4Long = 2970;

}  // namespace

CVuePlan::CVuePlan(CMareluneDoc& doc, QWidget* parent) : CMareluneView(doc, MenuBar::Plans, parent)
{
    // These are the starting states only; OnInitialUpdate then shows the general plan through
    // showSheet, which sets all three again.
    setMouseMode(MouseMode::Zoom);
    setDrawingMode(DrawingMode::GeneralPlan);
    setDisplayFlags(DisplayFlags::all());
}

void CVuePlan::OnInitialUpdate()
{
    // A repeated initial update returns here, so it neither runs the base's setup again nor resets
    // the sheet the user chose.
    if (initialised())
        return;
    CMareluneView::OnInitialUpdate();
    host().ShowToolbar(menuBar());
    host().SetHelpTopic(QStringLiteral("html\\plans.htm"));
    // This runs after the base's setup, so the sheet is chosen with the view already initialised.
    showSheet(DrawingMode::GeneralPlan);
}

void CVuePlan::OnActivateView(bool activate)
{
    CMareluneView::OnActivateView(activate);
    if (activate)
        host().SetHelpTopic(QStringLiteral("html\\plans.htm"));
}

bool CVuePlan::askStation()
{
    const auto station = CDlgSlicePosition::askStation(this, document()->shapeStationOnBoard(), document()->prompts());
    // A cancelled dialog leaves the document's station unchanged and tells showSheet to keep the
    // current sheet.
    if (!station)
        return false;
    // The station is stored before the sheet is set, since ensureDerived and the drawing options
    // read it.
    document()->setShapeStation(*station);
    return true;
}

void CVuePlan::setSheet(DrawingMode mode, DisplayFlags displayFlags, MouseMode mouseMode, ViewPreset preset)
{
    setDrawingMode(mode);
    setDisplayFlags(displayFlags);
    setMouseMode(mouseMode);
    // The full-scale profile stands on z = 0, as it is cut.
    if (mode == DrawingMode::FullScaleProfile)
        document()->restHullOnZero();
    // Choosing a sheet is the change: what it shows is built before the page is fitted to it.
    document()->ensureDerived(mode);
    if (isFullScale(mode)) {
        setAutoFit(false);
        // setView with printing true fits the view as for a page, and it already marks the view
        // dirty, updates the bars and repaints, hence the early return.
        setView(preset, true);
        return;
    }
    if (isA4Sheet(mode)) {
        setAutoFit(false);
        const bool lying = mode == DrawingMode::MarksOutline;
        // World and device are both set to the page's size, so the page is drawn one device unit
        // per logical unit. MarksOutline lies at 2970 by 2100; the other A4 sheets stand at 2100
        // by 2970.
        camera_.transform.setWorldSize(lying ? kA4Long : kA4Short, lying ? kA4Short : kA4Long);
        camera_.transform.setDeviceSize(lying ? kA4Long : kA4Short, lying ? kA4Short : kA4Long, true);
        camera_.applyPreset(preset, board().dimensionsBox(), lightDistance_, lighting_);
        // Recorded by hand because setView, which would record it, is not called here.
        preset_ = preset;
    } else {
        // With auto-fit on, each resize of the window fits the sheet again.
        setAutoFit(true);
        setView(preset, false);
        fitToClient();
    }
    markDirty();
    // Each new sheet starts scrolled to its home position.
    scrollPageHome();
    viewport()->update();
}

std::optional<LogicalSize> CVuePlan::fixedPage() const
{
    // Only A4 sheets have a page of their own. Its size is the world size set in setSheet, for
    // example 2970 by 2100 for MarksOutline.
    if (!isA4Sheet(drawingMode()))
        return std::nullopt;
    const ViewTransform& t = camera_.transform;
    return LogicalSize{int(t.worldWidth), int(t.worldHeight)};
}

void CVuePlan::showSheet(DrawingMode mode)
{
    const bool asksStation =
        mode == DrawingMode::ShapePlansCheck || mode == DrawingMode::MarksSlices || mode == DrawingMode::FullScaleSlice;
    // Cancelling the station question leaves the current sheet showing.
    if (asksStation && !askStation())
        return;
    const bool slicesOnly = mode == DrawingMode::ShapePlansCheck || mode == DrawingMode::FullScaleSlice;
    // isFullScale is tested first: full-scale sheets get no mouse mode, A4 sheets get Select, and
    // all others get none.
    const MouseMode mouse = isFullScale(mode) ? MouseMode::None : isA4Sheet(mode) ? MouseMode::Select : MouseMode::None;
    // The shape plans check and full-scale slices show only the slices; every other sheet shows
    // all components.
    setSheet(mode, slicesOnly ? DisplayFlags(Composant::Slices) : DisplayFlags::all(), mouse, planPreset(mode));
}

void CVuePlan::chooseFont()
{
    ViewHost& h = host();
    QFont current(QString::fromStdString(h.planFontFace()));
    // The host stores the size in tenths of a point, so 100 becomes 10.0 pt and a chosen 10.5 pt
    // is stored as 105.
    current.setPointSizeF(h.planFontPointSize() / 10.0);
    if (const std::optional<QFont> chosen = h.prompts().chooseFont(this, current))
        h.setPlanFont(chosen->family().toStdString(), qRound(chosen->pointSizeF() * 10));
    // The view repaints whether or not a font was chosen.
    markDirty();
    viewport()->update();
}

const CommandTable<CVuePlan>& CVuePlan::commands()
{
    static const CommandTable<CVuePlan> table = [] {
        CommandTable<CVuePlan> t{
            {CommandId::Fonts, [](CVuePlan& v) { v.chooseFont(); }, {}},
            // Zooming serves the sheets drawn at the window's size; the base sets the mode.
            {CommandId::ZoomMode, {},
             [](const CVuePlan& v, CommandState& state) {
                 // The Zoom item is enabled only on the shape plans check and the volume curve.
                 state.enabled = v.drawingMode() == DrawingMode::ShapePlansCheck ||
                                 v.drawingMode() == DrawingMode::VolumeCurve;
                 state.checked = v.mouseMode() == MouseMode::Zoom;
             }},
        };
        for (const auto& [command, sheet] : kSheetCommands) {
            const DrawingMode mode = sheet;
            t.add({command, [mode](CVuePlan& v) { v.showSheet(mode); },
                   [mode](const CVuePlan& v, CommandState& state) { state.checked = v.drawingMode() == mode; }});
        }
        return t;
    }();
    return table;
}

bool CVuePlan::onCommand(CommandId id)
{
    // The plan table is tried first, so its entries, such as ZoomMode's state, take precedence
    // over the base's; any id it lacks goes to the base.
    return commands().run(*this, id) || CMareluneView::onCommand(id);
}

bool CVuePlan::onUpdateCommand(CommandId id, CommandState& state)
{
    return commands().update(*this, id, state) || CMareluneView::onUpdateCommand(id, state);
}

}  // namespace marelune
