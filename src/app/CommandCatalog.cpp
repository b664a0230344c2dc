// The menus, toolbars, shortcuts, icons, prompts and tooltips of every view kind.
#include "app/CommandCatalog.h"

#include "platform/StringTable.h"

#include <QCoreApplication>

#include <map>
#include <set>

namespace marelune {

namespace {

// An empty MenuItem, repeated wherever a menu needs a line between groups of entries.
const MenuItem kSeparator{};

// The unit popup is the same in the three views' Display menus.
MenuItem unitPopup()
{
    using enum CommandId;
    // An item with its own list of items is a popup: this one nests the three unit commands under
    // one entry. QT_TRANSLATE_NOOP only marks each text for the "Menu" translation context and
    // leaves it untranslated here.
    return {QT_TRANSLATE_NOOP("Menu", "Measure unit"),
            {{UnitCentimetre, QT_TRANSLATE_NOOP("Menu", "Centimeter")},
             {UnitMillimetre, QT_TRANSLATE_NOOP("Menu", "Millimeter")},
             {UnitFoot, QT_TRANSLATE_NOOP("Menu", "Foot")}}};
}

// The File, Board, Windows and ? menus of a view: the same for the three kinds.
MenuItem viewFileMenu()
{
    using enum CommandId;
    // The tab in a label separates it from the shortcut text shown beside it; the key bindings
    // themselves are listed apart in accelerators().
    return {QT_TRANSLATE_NOOP("Menu", "&File"),
            {{FileNew, QT_TRANSLATE_NOOP("Menu", "&New\tCtrl+N")},
             {FileOpen, QT_TRANSLATE_NOOP("Menu", "&Open...\tCtrl+O")},
             {FileSave, QT_TRANSLATE_NOOP("Menu", "Save")},
             {FileSaveAs, QT_TRANSLATE_NOOP("Menu", "Save as...")},
             kSeparator,
             {Export, QT_TRANSLATE_NOOP("Menu", "Export...")},
             {ExportPdf, QT_TRANSLATE_NOOP("Menu", "Export to PDF...")},
             kSeparator,
             {CompareWith, QT_TRANSLATE_NOOP("Menu", "Compare with...")},
             {CompareWithSaved, QT_TRANSLATE_NOOP("Menu", "Compare with the saved version")},
             {StopComparing, QT_TRANSLATE_NOOP("Menu", "Stop comparing")},
             kSeparator,
             {FilePrintPreview, QT_TRANSLATE_NOOP("Menu", "Print preview...")},
             {FilePrint, QT_TRANSLATE_NOOP("Menu", "Print")},
             {FilePrintSetup, QT_TRANSLATE_NOOP("Menu", "Setup printer")},
             kSeparator,
             {FileMruFirst, QT_TRANSLATE_NOOP("Menu", "Recent files")},
             kSeparator,
             {AppExit, QT_TRANSLATE_NOOP("Menu", "&Exit")}}};
}

// Undo and Redo of the board's editing history, in the design and 3D views alike.
MenuItem editMenu()
{
    using enum CommandId;
    // The plans view has no Edit menu, so only the design and 3D bars include this one.
    return {QT_TRANSLATE_NOOP("Menu", "&Edit"),
            {{EditUndo, QT_TRANSLATE_NOOP("Menu", "Undo")}, {EditRedo, QT_TRANSLATE_NOOP("Menu", "Redo")}}};
}

// Shared by all three view bars, so each view offers the same Board commands.
MenuItem boardMenu()
{
    using enum CommandId;
    return {QT_TRANSLATE_NOOP("Menu", "Board"),
            {{Properties, QT_TRANSLATE_NOOP("Menu", "Properties")},
             {Scale, QT_TRANSLATE_NOOP("Menu", "Scale...")},
             {DesignMode, QT_TRANSLATE_NOOP("Menu", "Design mode")},
             {View3d, QT_TRANSLATE_NOOP("Menu", "3d View")},
             {Plans, QT_TRANSLATE_NOOP("Menu", "Plans")},
             {Cartouche, QT_TRANSLATE_NOOP("Menu", "Cartouche")}}};
}

MenuItem windowsMenu()
{
    using enum CommandId;
    return {QT_TRANSLATE_NOOP("Menu", "&Windows"),
            {{ViewToolbar, QT_TRANSLATE_NOOP("Menu", "&Tool bar")},
             {ViewStatusBar, QT_TRANSLATE_NOOP("Menu", "Status bar")},
             kSeparator,
             {WindowCascade, QT_TRANSLATE_NOOP("Menu", "&Cascade")},
             {WindowTile, QT_TRANSLATE_NOOP("Menu", "&Tile")},
             {WindowArrange, QT_TRANSLATE_NOOP("Menu", "&Arrange &Icons")},
             {WindowList, nullptr}}};
}

MenuItem viewHelpMenu()
{
    using enum CommandId;
    return {QT_TRANSLATE_NOOP("Menu", "&?"),
            {{HelpIndex, QT_TRANSLATE_NOOP("Menu", "&Contents")},
             {TipOfTheDay, QT_TRANSLATE_NOOP("Menu", "Tip of the day")},
             kSeparator,
             {AppAbout, QT_TRANSLATE_NOOP("Menu", "&About Marelune.")}}};
}

// Built once, on the first call, as a function-local static; the helper menus are called then and
// their results copied into each bar, so every view kind holds its own copy of the shared menus.
const std::map<MenuBar, std::vector<MenuItem>>& menuBars()
{
    using enum CommandId;
    // The bar with no board open has only File, View and ? menus, written out here with labels of
    // their own rather than built by the helpers above.
    static const std::map<MenuBar, std::vector<MenuItem>> bars = {
        {MenuBar::NoBoard,
         {{QT_TRANSLATE_NOOP("Menu", "&File"),
           {{FileNew, QT_TRANSLATE_NOOP("Menu", "&New\tCtrl+N")},
            {FileOpen, QT_TRANSLATE_NOOP("Menu", "&Open...\tCtrl+O")},
            kSeparator,
            {FilePrintSetup, QT_TRANSLATE_NOOP("Menu", "Printer S&etup...")},
            kSeparator,
            {FileMruFirst, QT_TRANSLATE_NOOP("Menu", "Recent files")},
            kSeparator,
            {AppExit, QT_TRANSLATE_NOOP("Menu", "&Exit")}}},
          {QT_TRANSLATE_NOOP("Menu", "&View"),
           {{ViewToolbar, QT_TRANSLATE_NOOP("Menu", "&Tools bar")},
            {ViewStatusBar, QT_TRANSLATE_NOOP("Menu", "Status bar")}}},
          {QT_TRANSLATE_NOOP("Menu", "&?"),
           {{HelpIndex, QT_TRANSLATE_NOOP("Menu", "&Contents")},
            {TipOfTheDay, QT_TRANSLATE_NOOP("Menu", "Tip of the day...")},
            kSeparator,
            {AppAbout, QT_TRANSLATE_NOOP("Menu", "&About Marelune...")}}}}},
        {MenuBar::Design,
         {viewFileMenu(),
          editMenu(),
          boardMenu(),
          {QT_TRANSLATE_NOOP("Menu", "Components"),
           {{Outline, QT_TRANSLATE_NOOP("Menu", "Outline")},
            {Hull, QT_TRANSLATE_NOOP("Menu", "Hull")},
            {Thickness, QT_TRANSLATE_NOOP("Menu", "Thickness")},
            {Slices, QT_TRANSLATE_NOOP("Menu", "Slices")},
            kSeparator,
            {MoveSlice, QT_TRANSLATE_NOOP("Menu", "Move slice")},
            {DeleteSlice, QT_TRANSLATE_NOOP("Menu", "Delete slice")},
            {AddSlice, QT_TRANSLATE_NOOP("Menu", "Add new slice...")}}},
          {QT_TRANSLATE_NOOP("Menu", "Mode"),
           {{ZoomMode, QT_TRANSLATE_NOOP("Menu", "Zoom")},
            {ZoomToFit, QT_TRANSLATE_NOOP("Menu", "Zoom to fit\tHome")},
            {RockMode, QT_TRANSLATE_NOOP("Menu", "Rock")},
            {SelectMode, QT_TRANSLATE_NOOP("Menu", "Select")},
            {MeasureMode, QT_TRANSLATE_NOOP("Menu", "Measure")}}},
          {QT_TRANSLATE_NOOP("Menu", "Display"),
           {unitPopup(),
            kSeparator,
            {Grid, QT_TRANSLATE_NOOP("Menu", "Grid")},
            {Guidelines, QT_TRANSLATE_NOOP("Menu", "Guidelines")},
            {CursorPosition, QT_TRANSLATE_NOOP("Menu", "Cursor position")},
            kSeparator,
            {DesignBoxes, QT_TRANSLATE_NOOP("Menu", "Boxes")},
            {Decoration, QT_TRANSLATE_NOOP("Menu", "Decoration")},
            kSeparator,
            {BackgroundPicture, QT_TRANSLATE_NOOP("Menu", "Background picture...")}}},
          windowsMenu(),
          viewHelpMenu()}},
        {MenuBar::View3d,
         {viewFileMenu(),
          editMenu(),
          boardMenu(),
          {QT_TRANSLATE_NOOP("Menu", "Drawing"),
           {{WireMode, QT_TRANSLATE_NOOP("Menu", "Wire mode")},
            {Boxes, QT_TRANSLATE_NOOP("Menu", "Boxes")},
            {SolidFast, QT_TRANSLATE_NOOP("Menu", "Solid (fast)")},
            {SolidSmoothed, QT_TRANSLATE_NOOP("Menu", "Solid (smoothed)")},
            {Decoration, QT_TRANSLATE_NOOP("Menu", "Decoration")},
            kSeparator,
            {Oversampling, QT_TRANSLATE_NOOP("Menu", "Oversampling")},
            kSeparator,
            {ShapeLines1, QT_TRANSLATE_NOOP("Menu", "Shape lines 1")},
            {ShapeLines2, QT_TRANSLATE_NOOP("Menu", "Shape lines 2")}}},
          {QT_TRANSLATE_NOOP("Menu", "View"),
           {{SideView, QT_TRANSLATE_NOOP("Menu", "Side")},
            {RearView, QT_TRANSLATE_NOOP("Menu", "Rear")},
            {FrontView, QT_TRANSLATE_NOOP("Menu", "Front")},
            {TopView, QT_TRANSLATE_NOOP("Menu", "Top")},
            {BottomView, QT_TRANSLATE_NOOP("Menu", "Bottom")},
            {PerspectiveView, QT_TRANSLATE_NOOP("Menu", "Perspective")}}},
          {QT_TRANSLATE_NOOP("Menu", "Mode"),
           {{ZoomMode, QT_TRANSLATE_NOOP("Menu", "Zoom")},
            {RotateMode, QT_TRANSLATE_NOOP("Menu", "Rotate")},
            {SpotLightMode, QT_TRANSLATE_NOOP("Menu", "Spot light")}}},
          {QT_TRANSLATE_NOOP("Menu", "Display"),
           {{AutoCentre, QT_TRANSLATE_NOOP("Menu", "Automatic centring")}, unitPopup()}},
          windowsMenu(),
          viewHelpMenu()}},
        {MenuBar::Plans,
         {viewFileMenu(),
          boardMenu(),
          {QT_TRANSLATE_NOOP("Menu", "Plans"),
           {{GeneralPlan, QT_TRANSLATE_NOOP("Menu", "General plan")},
            {ShapePlans, QT_TRANSLATE_NOOP("Menu", "Shape plans")},
            {VolumeCurve, QT_TRANSLATE_NOOP("Menu", "Volume")},
            kSeparator,
            {BoardChart, QT_TRANSLATE_NOOP("Menu", "Board chart")}}},
          {QT_TRANSLATE_NOOP("Menu", "Marks"),
           {{MarksOutlineProfile, QT_TRANSLATE_NOOP("Menu", "Outline and profile")},
            {MarksSlices, QT_TRANSLATE_NOOP("Menu", "Slices")},
            {MarksShapeLines, QT_TRANSLATE_NOOP("Menu", "Shape lines")}}},
          {QT_TRANSLATE_NOOP("Menu", "Full scale"),
           {{FullScaleSlices, QT_TRANSLATE_NOOP("Menu", "Slices")},
            {FullScaleProfile, QT_TRANSLATE_NOOP("Menu", "Profile")},
            {FullScaleDevelopedOutline, QT_TRANSLATE_NOOP("Menu", "Developed Outline")},
            {FullScaleProjectedOutline, QT_TRANSLATE_NOOP("Menu", "Projected Outline")}}},
          {QT_TRANSLATE_NOOP("Menu", "Display"),
           {{ZoomMode, QT_TRANSLATE_NOOP("Menu", "Zoom")},
            kSeparator,
            unitPopup(),
            kSeparator,
            {Fonts, QT_TRANSLATE_NOOP("Menu", "Font...")}}},
          windowsMenu(),
          viewHelpMenu()}},
    };
    return bars;
}

const std::map<MenuBar, std::vector<CommandId>>& toolbars()
{
    using enum CommandId;
    // None entries carry no command (commandIds drops them) and sit between groups of buttons.
    static const std::map<MenuBar, std::vector<CommandId>> buttons = {
        {MenuBar::NoBoard,
         {FileNew, FileOpen, None,
          FilePrint, None,
          Properties, View3d, DesignMode, Plans, None,
          HelpIndex}},
        {MenuBar::Design,
         {FileNew, FileOpen, FileSave, None,
          FilePrintPreview, FilePrint, DesignUndo, None,
          Properties, DesignMode, Plans, View3d, None,
          SelectMode, RockMode, ZoomMode, ZoomToFit, MeasureMode, Grid, Guidelines, None,
          Outline, Hull, Thickness, Slices, None,
          Decoration, Boxes, None,
          HelpIndex}},
        {MenuBar::View3d,
         {FileNew, FileOpen, FileSave, None,
          FilePrintPreview, FilePrint, None,
          Properties, DesignMode, Plans, View3d, None,
          ZoomMode, RotateMode, SpotLightMode, None,
          WireMode, SolidFast, SolidSmoothed, Decoration, Boxes, None,
          Oversampling, None,
          ShapeLines1, ShapeLines2, None,
          HelpIndex}},
        {MenuBar::Plans,
         {FileNew, FileOpen, FileSave, None,
          FilePrintPreview, FilePrint, None,
          Properties, DesignMode, Plans, View3d, None,
          ZoomMode, Fonts, HelpIndex}},
    };
    return buttons;
}

// Theme icon names for the buttons whose meaning is the desktop's usual one.
const std::map<CommandId, const char*>& themeIcons()
{
    using enum CommandId;
    // Names in the desktop's icon theme; icon() prefers them and keeps the program's own drawing
    // as fallback when the theme lacks the icon.
    static const std::map<CommandId, const char*> names = {
        {FileNew, "document-new"},   {FileOpen, "document-open"},
        {FileSave, "document-save"}, {FilePrint, "document-print"},
        {FilePrintPreview, "document-print-preview"}, {HelpIndex, "help-contents"},
        {ZoomMode, "zoom-in"},       {ZoomToFit, "zoom-fit-best"}, {DesignUndo, "edit-undo"},
        {Fonts, "preferences-desktop-font"},
    };
    return names;
}

// Our own icons, drawn for this program: res/icons/<name>.svg.
const std::map<CommandId, const char*>& ownIcons()
{
    using enum CommandId;
    // Every command with a theme name above also has a drawing here, so a theme without that icon
    // still leaves a picture; commands in neither map get an empty icon.
    static const std::map<CommandId, const char*> names = {
        {FileNew, "new"},           {FileOpen, "open"},           {FileSave, "save"},
        {FilePrint, "print"},       {FilePrintPreview, "preview"}, {HelpIndex, "help"},
        {ZoomMode, "zoom"},         {ZoomToFit, "zoomfit"},        {DesignUndo, "undo"},
        {Fonts, "fonts"},
        {Properties, "properties"}, {DesignMode, "design"},        {View3d, "view3d"},
        {Plans, "plans"},           {SelectMode, "select"},        {RockMode, "rock"},
        {Grid, "grid"},             {Guidelines, "guidelines"},    {Outline, "outline"},
        {Hull, "hull"},             {Thickness, "thickness"},      {Slices, "slices"},
        {Decoration, "decoration"}, {Boxes, "boxes"},              {RotateMode, "rotate"},
        {SpotLightMode, "spotlight"}, {WireMode, "wire"},          {SolidFast, "solid"},
        {SolidSmoothed, "smoothed"}, {Oversampling, "oversampling"}, {ShapeLines1, "shapelines1"},
        {ShapeLines2, "shapelines2"}, {MeasureMode, "measure"},
    };
    return names;
}

// The prompts and tooltips of the commands added since the string table was drawn up, in the
// table's form: the prompt, then after "\n" the tooltip.
const std::map<CommandId, const char*>& laterPrompts()
{
    using enum CommandId;
    // Read before the string table and translated in the "Command" context when looked up, so they
    // follow the same prompt-then-tooltip split as the table's strings.
    static const std::map<CommandId, const char*> prompts = {
        {CompareWith, QT_TRANSLATE_NOOP("Command", "Draw another board behind this one, to compare them\nCompare with")},
        {CompareWithSaved,
         QT_TRANSLATE_NOOP("Command", "Draw this board as last saved behind it, to see what changed\nCompare with the saved version")},
        {StopComparing, QT_TRANSLATE_NOOP("Command", "Stop drawing the board compared with\nStop comparing")},
        {BackgroundPicture,
         QT_TRANSLATE_NOOP("Command", "Trace a photo or a scan: show it under the curves, placed by two points\nBackground picture")},
        {MeasureMode,
         QT_TRANSLATE_NOOP("Command", "Measure the distance between two points; hold Ctrl to snap\nMeasure")},
        {Scale, QT_TRANSLATE_NOOP("Command", "Take the board to a new length, width, thickness or volume\nScale")},
    };
    return prompts;
}

// The text with a command's prompt and tooltip. String 32775 holds the delete-slice question
// rather than a prompt, so the summary panel's command has a string of its own.
QString promptString(CommandId id)
{
    // A later prompt wins over the table; otherwise the command's own number picks the table
    // string.
    if (const auto it = laterPrompts().find(id); it != laterPrompts().end())
        return QCoreApplication::translate("Command", it->second);
    return QString::fromUtf8(loadString(id == CommandId::Cartouche ? int(Str::PromptCartouche) : commandNumber(id)));
}

void collectIds(const std::vector<MenuItem>& items, std::set<CommandId>& ids)
{
    // Walks popups recursively, so nested commands such as the unit choices are gathered too;
    // items whose id is None are left out.
    for (const MenuItem& item : items) {
        if (item.id != CommandId::None)
            ids.insert(item.id);
        collectIds(item.items, ids);
    }
}

}  // namespace

const std::vector<MenuItem>& CommandCatalog::menuBar(MenuBar bar)
{
    // at() throws std::out_of_range for a bar missing from the map; the map holds NoBoard, Design,
    // View3d and Plans.
    return menuBars().at(bar);
}

const std::vector<CommandId>& CommandCatalog::toolbarButtons(MenuBar bar)
{
    // The same lookup on the toolbar map, which holds the same four bars.
    return toolbars().at(bar);
}

const std::vector<std::pair<CommandId, QList<QKeySequence>>>& CommandCatalog::accelerators()
{
    using enum CommandId;
    // A command may have several key sequences, e.g. Undo on both Ctrl+Z and Alt+Backspace; some,
    // such as Cut or NextPane on F6, are in no menu or toolbar and reach commandIds only through
    // this list.
    static const std::vector<std::pair<CommandId, QList<QKeySequence>>> keys = {
        {FileNew, {QKeySequence(Qt::CTRL | Qt::Key_N)}},
        {FileOpen, {QKeySequence(Qt::CTRL | Qt::Key_O)}},
        {FileSave, {QKeySequence(Qt::CTRL | Qt::Key_S)}},
        {FilePrint, {QKeySequence(Qt::CTRL | Qt::Key_P)}},
        {EditUndo, {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)}},
        {EditRedo, {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}},
        {EditCut, {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)}},
        {EditCopy, {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}},
        {EditPaste, {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}},
        {ZoomToFit, {QKeySequence(Qt::Key_Home)}},
        {NextPane, {QKeySequence(Qt::Key_F6)}},
        {PreviousPane, {QKeySequence(Qt::SHIFT | Qt::Key_F6)}},
        {ContextHelp, {QKeySequence(Qt::SHIFT | Qt::Key_F1)}},
        {Help, {QKeySequence(Qt::Key_F1)}},
    };
    return keys;
}

std::vector<CommandId> CommandCatalog::commandIds()
{
    // A std::set merges the three sources: FileNew, found in menus, toolbars and keys, appears
    // once, and the result comes out sorted in the enum's order.
    std::set<CommandId> ids;
    for (const auto& [number, bar] : menuBars())
        collectIds(bar, ids);
    for (const auto& [number, buttons] : toolbars())
        ids.insert(buttons.begin(), buttons.end());
    for (const auto& [id, keys] : accelerators())
        ids.insert(id);
    // None enters with the toolbars' gaps and is removed once here.
    ids.erase(CommandId::None);
    return {ids.begin(), ids.end()};
}

QString CommandCatalog::prompt(CommandId id)
{
    // section(0, 0) keeps the text before the first newline, or all of it when there is none:
    // Scale's entry gives "Take the board to a new length, width, thickness or volume".
    return promptString(id).section(QLatin1Char('\n'), 0, 0);
}

QString CommandCatalog::tooltip(CommandId id)
{
    const QString text = promptString(id);
    // Everything after the first newline, later newlines included; a string with no newline has no
    // tooltip. The Measure entry yields "Measure".
    return text.contains(QLatin1Char('\n')) ? text.section(QLatin1Char('\n'), 1) : QString();
}

QIcon CommandCatalog::icon(CommandId id)
{
    // The own icon is built first, since it serves both as the result and as the theme lookup's
    // fallback.
    QIcon own;
    if (const auto it = ownIcons().find(id); it != ownIcons().end())
        own = QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(it->second)));
    // For ZoomMode this asks the theme for "zoom-in" and falls back to ":/icons/zoom.svg";
    // Properties, with no theme name, gets its own drawing directly.
    if (const auto it = themeIcons().find(id); it != themeIcons().end())
        return QIcon::fromTheme(QLatin1String(it->second), own);
    return own;
}

}  // namespace marelune
