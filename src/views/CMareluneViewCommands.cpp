// The commands every view answers, as the view base's command table: switch to another view of
// the board, the mouse modes, the measurement unit, the summary panel, undo and redo, save,
// print and export to PDF.
#include "views/CMareluneView.h"

#include "board/Composant.h"
#include "board/PlancheStd.h"
#include "views/CMareluneDoc.h"
#include "views/CommandTable.h"
#include "views/ViewHost.h"
#include "views/ViewPrinting.h"

#include <QString>

#include <optional>

namespace marelune {

namespace {

// The commands that show the board in another kind of view.
constexpr std::pair<CommandId, ViewKind> kViewCommands[] = {
    {CommandId::DesignMode, ViewKind::Design},
    {CommandId::View3d, ViewKind::View3d},
    {CommandId::Plans, ViewKind::Plans},
};

// How the Undo and Redo menu items name a step of the edit history ("move point").
QString editName(std::optional<EditKind> kind)
{
    // With no step to name, for example when the history is empty, the name is empty and
    // undoItemText falls back to the bare "Undo" or "Redo".
    if (!kind)
        return {};
    switch (*kind) {
    case EditKind::MovePoint:
        return CMareluneView::tr("move point");
    case EditKind::MoveHandle:
        return CMareluneView::tr("move tangent");
    case EditKind::ModifyPoint:
        return CMareluneView::tr("modify point");
    case EditKind::InsertPoint:
        return CMareluneView::tr("add point");
    case EditKind::DeletePoint:
        return CMareluneView::tr("delete point");
    case EditKind::MoveFitting:
        return CMareluneView::tr("move fitting");
    case EditKind::MoveDecoration:
        return CMareluneView::tr("move decoration");
    case EditKind::MoveGuide:
        return CMareluneView::tr("move guideline");
    case EditKind::AddGuide:
        return CMareluneView::tr("add guideline");
    case EditKind::ModifyGuide:
        return CMareluneView::tr("modify guideline");
    case EditKind::DeleteGuide:
        return CMareluneView::tr("delete guideline");
    case EditKind::AddSlice:
        return CMareluneView::tr("add slice");
    case EditKind::MoveSlice:
        return CMareluneView::tr("move slice");
    case EditKind::DeleteSlice:
        return CMareluneView::tr("delete slice");
    case EditKind::RockHull:
        return CMareluneView::tr("rock");
    case EditKind::Wedge:
        return CMareluneView::tr("wedge");
    case EditKind::Properties:
        return CMareluneView::tr("properties");
    case EditKind::Scale:
        return CMareluneView::tr("scale");
    }
    // Reached only for a value that matches none of the cases above; it gets the same empty name
    // as no edit at all.
    return {};
}

// The Undo or Redo menu item's text: `action` followed by what it takes back or makes again.
std::string undoItemText(const QString& action, const QString& edit)
{
    // The two parts go through one translatable pattern so that a translation can reorder them.
    // For example, "Undo" and "move point" give "Undo move point", while an empty edit gives just
    // "Undo".
    return (edit.isEmpty() ? action : CMareluneView::tr("%1 %2", "Undo or Redo, then the edit").arg(action, edit))
        .toStdString();
}

}  // namespace

// The current unit system is set first, with the host's settings. Then the document snaps its
// reference distances to that system.
void CMareluneView::chooseUnit(SystemeMesure systeme)
{
    chooseSystemeCourant(systeme, host().settings());
    // The document's views repaint on its boardChanged signal.
    doc_->snapReferenceDistances(systeme);
}

// The table is built on the first call only and is shared by every view. Its handlers take the
// view as an argument, so no view is captured inside them.
const CommandTable<CMareluneView>& CMareluneView::commands()
{
    using View = CMareluneView;
    static const CommandTable<View> table = [] {
        // DesignUndo and EditUndo share this handler and undoState, so both menu items act and
        // read alike.
        const auto undo = [](View& v) { v.doc_->undo(); };
        const auto undoState = [](const View& v, CommandState& state) {
            // The item is enabled only when the session can undo, and its text names the step that
            // would be taken back.
            state.enabled = v.doc_->session().canUndo();
            state.text = undoItemText(tr("Undo"), editName(v.doc_->session().undoKind()));
        };
        const auto print = [](View& v) { v.printOrPreview(true); };
        CommandTable<View> t{
            {CommandId::ZoomMode,
             [](View& v) {
                 v.mouseMode_ = MouseMode::Zoom;
                 // Zoom mode turns auto-fit off, so a later resize keeps the zoomed scale instead
                 // of fitting the board to the window again.
                 v.autoFit_ = false;
             },
             [](const View& v, CommandState& state) { state.checked = v.mouseMode_ == MouseMode::Zoom; }},
            {CommandId::RotateMode, [](View& v) { v.mouseMode_ = MouseMode::Rotate; },
             [](const View& v, CommandState& state) {
                 // Rotate is disabled only in the Design drawing mode with the hull hidden. In any
                 // other drawing mode, or with the hull shown, it stays enabled.
                 state.enabled = !(v.drawingMode_ == DrawingMode::Design && !v.displayFlags_.shows(Composant::Hull));
                 state.checked = v.mouseMode_ == MouseMode::Rotate;
             }},
            {CommandId::Cartouche, [](View& v) { v.host().setCartoucheShown(v.board(), !v.host().isCartoucheShown()); },
             [](const View& v, CommandState& state) { state.checked = v.host().isCartoucheShown(); }},
            {CommandId::DesignUndo, undo, undoState},
            {CommandId::EditUndo, undo, undoState},
            {CommandId::EditRedo, [](View& v) { v.doc_->redo(); },
             [](const View& v, CommandState& state) {
                 state.enabled = v.doc_->session().canRedo();
                 state.text = undoItemText(tr("Redo"), editName(v.doc_->session().redoKind()));
             }},
            {CommandId::FileSave, [](View& v) { v.doc_->save(&v); }, {}},
            {CommandId::FileSaveAs, [](View& v) { v.doc_->saveAs(&v); }, {}},
            {CommandId::FilePrint, print, {}},
            {CommandId::FilePrintPreview, [](View& v) { v.printOrPreview(false); }, {}},
            {CommandId::ExportPdf,
             [](View& v) {
                 // printJob brings the derived data up to date before exporting. The suggested
                 // file name is the board's name plus ".pdf", so a board named "Fish" gives
                 // "Fish.pdf".
                 ViewPrinting::exportPdf(&v, v.doc_->prompts(), v.printJob(),
                                         QString::fromStdString(v.board().getNom()) + QStringLiteral(".pdf"));
             },
             {}},
        };
        for (const auto& [command, shown] : kViewCommands) {
            // The binding is copied into a plain variable because lambdas cannot capture
            // structured bindings before C++20. The same holds for the two loops below.
            const ViewKind kind = shown;
            // Checked when the document's current view kind is the one this command shows.
            t.add({command, [kind](View& v) { v.host().ShowView(*v.doc_, kind); },
                   [kind](const View& v, CommandState& state) { state.checked = v.doc_->viewKind == kind; }});
        }
        for (const auto& [command, chosen] :
             {std::pair{CommandId::SelectMode, MouseMode::Select}, {CommandId::SpotLightMode, MouseMode::SpotLight}}) {
            const MouseMode mode = chosen;
            t.add({command, [mode](View& v) { v.mouseMode_ = mode; },
                   [mode](const View& v, CommandState& state) { state.checked = v.mouseMode_ == mode; }});
        }
        for (const auto& [command, chosen] : {std::pair{CommandId::UnitCentimetre, SystemeMesure::Cm},
                                               {CommandId::UnitMillimetre, SystemeMesure::Mm},
                                               {CommandId::UnitFoot, SystemeMesure::PiedsPouces}}) {
            const SystemeMesure systeme = chosen;
            t.add({command, [systeme](View& v) { v.chooseUnit(systeme); },
                   [systeme](const View&, CommandState& state) { state.checked = systemeCourant() == systeme; }});
        }
        return t;
    }();
    return table;
}

bool CMareluneView::onCommand(CommandId id)
{
    // Returns whether the table had an entry for id. CVuePlan calls this as the fallback for the
    // ids its own table lacks.
    return commands().run(*this, id);
}

bool CMareluneView::onUpdateCommand(CommandId id, CommandState& state)
{
    return commands().update(*this, id, state);
}

}  // namespace marelune
