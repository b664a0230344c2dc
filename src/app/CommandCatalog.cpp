// The menus, toolbars, shortcuts, icons, prompts and tooltips of every view kind.
#include "app/CommandCatalog.h"

#include "platform/StringTable.h"

#include <QCoreApplication>

#include <map>
#include <set>

namespace marelune {

namespace {

const MenuItem kSeparator{};

// The unit popup is the same in the three views' Display menus.
MenuItem unitPopup()
{
    return {QT_TRANSLATE_NOOP("Menu", "Measure unit"),
            {{IdUnitCentimetre, QT_TRANSLATE_NOOP("Menu", "Centimeter")},
             {IdUnitMillimetre, QT_TRANSLATE_NOOP("Menu", "Millimeter")},
             {IdUnitFoot, QT_TRANSLATE_NOOP("Menu", "Foot")}}};
}

// The File, Board, Windows and ? menus of a view: the same for the three kinds.
MenuItem viewFileMenu()
{
    return {QT_TRANSLATE_NOOP("Menu", "&File"),
            {{IdFileNew, QT_TRANSLATE_NOOP("Menu", "&New\tCtrl+N")},
             {IdFileOpen, QT_TRANSLATE_NOOP("Menu", "&Open...\tCtrl+O")},
             {IdFileSave, QT_TRANSLATE_NOOP("Menu", "Save")},
             {IdFileSaveAs, QT_TRANSLATE_NOOP("Menu", "Save as...")},
             kSeparator,
             {IdExport, QT_TRANSLATE_NOOP("Menu", "Export...")},
             {IdExportPdf, QT_TRANSLATE_NOOP("Menu", "Export to PDF...")},
             kSeparator,
             {IdCompareWith, QT_TRANSLATE_NOOP("Menu", "Compare with...")},
             {IdCompareWithSaved, QT_TRANSLATE_NOOP("Menu", "Compare with the saved version")},
             {IdStopComparing, QT_TRANSLATE_NOOP("Menu", "Stop comparing")},
             kSeparator,
             {IdFilePrintPreview, QT_TRANSLATE_NOOP("Menu", "Print preview...")},
             {IdFilePrint, QT_TRANSLATE_NOOP("Menu", "Print")},
             {IdFilePrintSetup, QT_TRANSLATE_NOOP("Menu", "Setup printer")},
             kSeparator,
             {IdFileMruFirst, QT_TRANSLATE_NOOP("Menu", "Recent files")},
             kSeparator,
             {IdAppExit, QT_TRANSLATE_NOOP("Menu", "&Exit")}}};
}

// Undo and Redo of the board's editing history, in the design and 3D views alike.
MenuItem editMenu()
{
    return {QT_TRANSLATE_NOOP("Menu", "&Edit"),
            {{IdEditUndo, QT_TRANSLATE_NOOP("Menu", "Undo")}, {IdEditRedo, QT_TRANSLATE_NOOP("Menu", "Redo")}}};
}

MenuItem boardMenu()
{
    return {QT_TRANSLATE_NOOP("Menu", "Board"),
            {{IdProperties, QT_TRANSLATE_NOOP("Menu", "Properties")},
             {IdScale, QT_TRANSLATE_NOOP("Menu", "Scale...")},
             {IdDesignMode, QT_TRANSLATE_NOOP("Menu", "Design mode")},
             {IdView3d, QT_TRANSLATE_NOOP("Menu", "3d View")},
             {IdPlans, QT_TRANSLATE_NOOP("Menu", "Plans")},
             {IdCartouche, QT_TRANSLATE_NOOP("Menu", "Cartouche")}}};
}

MenuItem windowsMenu()
{
    return {QT_TRANSLATE_NOOP("Menu", "&Windows"),
            {{IdViewToolbar, QT_TRANSLATE_NOOP("Menu", "&Tool bar")},
             {IdViewStatusBar, QT_TRANSLATE_NOOP("Menu", "Status bar")},
             kSeparator,
             {IdWindowCascade, QT_TRANSLATE_NOOP("Menu", "&Cascade")},
             {IdWindowTile, QT_TRANSLATE_NOOP("Menu", "&Tile")},
             {IdWindowArrange, QT_TRANSLATE_NOOP("Menu", "&Arrange &Icons")},
             {IdWindowList, nullptr}}};
}

MenuItem viewHelpMenu()
{
    return {QT_TRANSLATE_NOOP("Menu", "&?"),
            {{IdHelpIndex, QT_TRANSLATE_NOOP("Menu", "&Contents")},
             {IdTipOfTheDay, QT_TRANSLATE_NOOP("Menu", "Tip of the day")},
             kSeparator,
             {IdAppAbout, QT_TRANSLATE_NOOP("Menu", "&About Marelune.")}}};
}

const std::map<MenuBar, std::vector<MenuItem>>& menuBars()
{
    static const std::map<MenuBar, std::vector<MenuItem>> bars = {
        {MenuBar::NoBoard,
         {{QT_TRANSLATE_NOOP("Menu", "&File"),
           {{IdFileNew, QT_TRANSLATE_NOOP("Menu", "&New\tCtrl+N")},
            {IdFileOpen, QT_TRANSLATE_NOOP("Menu", "&Open...\tCtrl+O")},
            kSeparator,
            {IdFilePrintSetup, QT_TRANSLATE_NOOP("Menu", "Printer S&etup...")},
            kSeparator,
            {IdFileMruFirst, QT_TRANSLATE_NOOP("Menu", "Recent files")},
            kSeparator,
            {IdAppExit, QT_TRANSLATE_NOOP("Menu", "&Exit")}}},
          {QT_TRANSLATE_NOOP("Menu", "&View"),
           {{IdViewToolbar, QT_TRANSLATE_NOOP("Menu", "&Tools bar")},
            {IdViewStatusBar, QT_TRANSLATE_NOOP("Menu", "Status bar")}}},
          {QT_TRANSLATE_NOOP("Menu", "&?"),
           {{IdHelpIndex, QT_TRANSLATE_NOOP("Menu", "&Contents")},
            {IdTipOfTheDay, QT_TRANSLATE_NOOP("Menu", "Tip of the day...")},
            kSeparator,
            {IdAppAbout, QT_TRANSLATE_NOOP("Menu", "&About Marelune...")}}}}},
        {MenuBar::Design,
         {viewFileMenu(),
          editMenu(),
          boardMenu(),
          {QT_TRANSLATE_NOOP("Menu", "Components"),
           {{IdOutline, QT_TRANSLATE_NOOP("Menu", "Outline")},
            {IdHull, QT_TRANSLATE_NOOP("Menu", "Hull")},
            {IdThickness, QT_TRANSLATE_NOOP("Menu", "Thickness")},
            {IdSlices, QT_TRANSLATE_NOOP("Menu", "Slices")},
            kSeparator,
            {IdMoveSlice, QT_TRANSLATE_NOOP("Menu", "Move slice")},
            {IdDeleteSlice, QT_TRANSLATE_NOOP("Menu", "Delete slice")},
            {IdAddSlice, QT_TRANSLATE_NOOP("Menu", "Add new slice...")}}},
          {QT_TRANSLATE_NOOP("Menu", "Mode"),
           {{IdZoomMode, QT_TRANSLATE_NOOP("Menu", "Zoom")},
            {IdZoomToFit, QT_TRANSLATE_NOOP("Menu", "Zoom to fit\tHome")},
            {IdRockMode, QT_TRANSLATE_NOOP("Menu", "Rock")},
            {IdSelectMode, QT_TRANSLATE_NOOP("Menu", "Select")},
            {IdMeasureMode, QT_TRANSLATE_NOOP("Menu", "Measure")}}},
          {QT_TRANSLATE_NOOP("Menu", "Display"),
           {unitPopup(),
            kSeparator,
            {IdGrid, QT_TRANSLATE_NOOP("Menu", "Grid")},
            {IdGuidelines, QT_TRANSLATE_NOOP("Menu", "Guidelines")},
            {IdCursorPosition, QT_TRANSLATE_NOOP("Menu", "Cursor position")},
            kSeparator,
            {IdDesignBoxes, QT_TRANSLATE_NOOP("Menu", "Boxes")},
            {IdDecoration, QT_TRANSLATE_NOOP("Menu", "Decoration")},
            kSeparator,
            {IdBackgroundPicture, QT_TRANSLATE_NOOP("Menu", "Background picture...")}}},
          windowsMenu(),
          viewHelpMenu()}},
        {MenuBar::View3d,
         {viewFileMenu(),
          editMenu(),
          boardMenu(),
          {QT_TRANSLATE_NOOP("Menu", "Drawing"),
           {{IdWireMode, QT_TRANSLATE_NOOP("Menu", "Wire mode")},
            {IdBoxes, QT_TRANSLATE_NOOP("Menu", "Boxes")},
            {IdSolidFast, QT_TRANSLATE_NOOP("Menu", "Solid (fast)")},
            {IdSolidSmoothed, QT_TRANSLATE_NOOP("Menu", "Solid (smoothed)")},
            {IdDecoration, QT_TRANSLATE_NOOP("Menu", "Decoration")},
            kSeparator,
            {IdOversampling, QT_TRANSLATE_NOOP("Menu", "Oversampling")},
            kSeparator,
            {IdShapeLines1, QT_TRANSLATE_NOOP("Menu", "Shape lines 1")},
            {IdShapeLines2, QT_TRANSLATE_NOOP("Menu", "Shape lines 2")}}},
          {QT_TRANSLATE_NOOP("Menu", "View"),
           {{IdSideView, QT_TRANSLATE_NOOP("Menu", "Side")},
            {IdRearView, QT_TRANSLATE_NOOP("Menu", "Rear")},
            {IdFrontView, QT_TRANSLATE_NOOP("Menu", "Front")},
            {IdTopView, QT_TRANSLATE_NOOP("Menu", "Top")},
            {IdBottomView, QT_TRANSLATE_NOOP("Menu", "Bottom")},
            {IdPerspectiveView, QT_TRANSLATE_NOOP("Menu", "Perspective")}}},
          {QT_TRANSLATE_NOOP("Menu", "Mode"),
           {{IdZoomMode, QT_TRANSLATE_NOOP("Menu", "Zoom")},
            {IdRotateMode, QT_TRANSLATE_NOOP("Menu", "Rotate")},
            {IdSpotLightMode, QT_TRANSLATE_NOOP("Menu", "Spot light")}}},
          {QT_TRANSLATE_NOOP("Menu", "Display"),
           {{IdAutoCentre, QT_TRANSLATE_NOOP("Menu", "Automatic centring")}, unitPopup()}},
          windowsMenu(),
          viewHelpMenu()}},
        {MenuBar::Plans,
         {viewFileMenu(),
          boardMenu(),
          {QT_TRANSLATE_NOOP("Menu", "Plans"),
           {{IdGeneralPlan, QT_TRANSLATE_NOOP("Menu", "General plan")},
            {IdShapePlans, QT_TRANSLATE_NOOP("Menu", "Shape plans")},
            {IdVolumeCurve, QT_TRANSLATE_NOOP("Menu", "Volume")},
            kSeparator,
            {IdBoardChart, QT_TRANSLATE_NOOP("Menu", "Board chart")}}},
          {QT_TRANSLATE_NOOP("Menu", "Marks"),
           {{IdMarksOutlineProfile, QT_TRANSLATE_NOOP("Menu", "Outline and profile")},
            {IdMarksSlices, QT_TRANSLATE_NOOP("Menu", "Slices")},
            {IdMarksShapeLines, QT_TRANSLATE_NOOP("Menu", "Shape lines")}}},
          {QT_TRANSLATE_NOOP("Menu", "Full scale"),
           {{IdFullScaleSlices, QT_TRANSLATE_NOOP("Menu", "Slices")},
            {IdFullScaleProfile, QT_TRANSLATE_NOOP("Menu", "Profile")},
            {IdFullScaleDevelopedOutline, QT_TRANSLATE_NOOP("Menu", "Developed Outline")},
            {IdFullScaleProjectedOutline, QT_TRANSLATE_NOOP("Menu", "Projected Outline")}}},
          {QT_TRANSLATE_NOOP("Menu", "Display"),
           {{IdZoomMode, QT_TRANSLATE_NOOP("Menu", "Zoom")},
            kSeparator,
            unitPopup(),
            kSeparator,
            {IdFonts, QT_TRANSLATE_NOOP("Menu", "Font...")}}},
          windowsMenu(),
          viewHelpMenu()}},
    };
    return bars;
}

const std::map<MenuBar, std::vector<CommandId>>& toolbars()
{
    static const std::map<MenuBar, std::vector<CommandId>> buttons = {
        {MenuBar::NoBoard,
         {IdFileNew, IdFileOpen, NoCommand,
          IdFilePrint, NoCommand,
          IdProperties, IdView3d, IdDesignMode, IdPlans, NoCommand,
          IdHelpIndex}},
        {MenuBar::Design,
         {IdFileNew, IdFileOpen, IdFileSave, NoCommand,
          IdFilePrintPreview, IdFilePrint, IdDesignUndo, NoCommand,
          IdProperties, IdDesignMode, IdPlans, IdView3d, NoCommand,
          IdSelectMode, IdRockMode, IdZoomMode, IdZoomToFit, IdMeasureMode, IdGrid, IdGuidelines, NoCommand,
          IdOutline, IdHull, IdThickness, IdSlices, NoCommand,
          IdDecoration, IdBoxes, NoCommand,
          IdHelpIndex}},
        {MenuBar::View3d,
         {IdFileNew, IdFileOpen, IdFileSave, NoCommand,
          IdFilePrintPreview, IdFilePrint, NoCommand,
          IdProperties, IdDesignMode, IdPlans, IdView3d, NoCommand,
          IdZoomMode, IdRotateMode, IdSpotLightMode, NoCommand,
          IdWireMode, IdSolidFast, IdSolidSmoothed, IdDecoration, IdBoxes, NoCommand,
          IdOversampling, NoCommand,
          IdShapeLines1, IdShapeLines2, NoCommand,
          IdHelpIndex}},
        {MenuBar::Plans,
         {IdFileNew, IdFileOpen, IdFileSave, NoCommand,
          IdFilePrintPreview, IdFilePrint, NoCommand,
          IdProperties, IdDesignMode, IdPlans, IdView3d, NoCommand,
          IdZoomMode, IdFonts, IdHelpIndex}},
    };
    return buttons;
}

// Theme icon names for the buttons whose meaning is the desktop's usual one.
const std::map<CommandId, const char*>& themeIcons()
{
    static const std::map<CommandId, const char*> names = {
        {IdFileNew, "document-new"},   {IdFileOpen, "document-open"},
        {IdFileSave, "document-save"}, {IdFilePrint, "document-print"},
        {IdFilePrintPreview, "document-print-preview"}, {IdHelpIndex, "help-contents"},
        {IdZoomMode, "zoom-in"},       {IdZoomToFit, "zoom-fit-best"}, {IdDesignUndo, "edit-undo"},
        {IdFonts, "preferences-desktop-font"},
    };
    return names;
}

// Our own icons, drawn for this program: res/icons/<name>.svg.
const std::map<CommandId, const char*>& ownIcons()
{
    static const std::map<CommandId, const char*> names = {
        {IdFileNew, "new"},           {IdFileOpen, "open"},           {IdFileSave, "save"},
        {IdFilePrint, "print"},       {IdFilePrintPreview, "preview"}, {IdHelpIndex, "help"},
        {IdZoomMode, "zoom"},         {IdZoomToFit, "zoomfit"},        {IdDesignUndo, "undo"},
        {IdFonts, "fonts"},
        {IdProperties, "properties"}, {IdDesignMode, "design"},        {IdView3d, "view3d"},
        {IdPlans, "plans"},           {IdSelectMode, "select"},        {IdRockMode, "rock"},
        {IdGrid, "grid"},             {IdGuidelines, "guidelines"},    {IdOutline, "outline"},
        {IdHull, "hull"},             {IdThickness, "thickness"},      {IdSlices, "slices"},
        {IdDecoration, "decoration"}, {IdBoxes, "boxes"},              {IdRotateMode, "rotate"},
        {IdSpotLightMode, "spotlight"}, {IdWireMode, "wire"},          {IdSolidFast, "solid"},
        {IdSolidSmoothed, "smoothed"}, {IdOversampling, "oversampling"}, {IdShapeLines1, "shapelines1"},
        {IdShapeLines2, "shapelines2"}, {IdMeasureMode, "measure"},
    };
    return names;
}

// The prompts and tooltips of the commands added since the string table was drawn up, in the
// table's form: the prompt, then after "\n" the tooltip.
const std::map<CommandId, const char*>& laterPrompts()
{
    static const std::map<CommandId, const char*> prompts = {
        {IdCompareWith, QT_TRANSLATE_NOOP("Command", "Draw another board behind this one, to compare them\nCompare with")},
        {IdCompareWithSaved,
         QT_TRANSLATE_NOOP("Command", "Draw this board as last saved behind it, to see what changed\nCompare with the saved version")},
        {IdStopComparing, QT_TRANSLATE_NOOP("Command", "Stop drawing the board compared with\nStop comparing")},
        {IdBackgroundPicture,
         QT_TRANSLATE_NOOP("Command", "Trace a photo or a scan: show it under the curves, placed by two points\nBackground picture")},
        {IdMeasureMode,
         QT_TRANSLATE_NOOP("Command", "Measure the distance between two points; hold Ctrl to snap\nMeasure")},
        {IdScale, QT_TRANSLATE_NOOP("Command", "Take the board to a new length, width, thickness or volume\nScale")},
    };
    return prompts;
}

// The text with a command's prompt and tooltip. String 32775 holds the delete-slice question
// rather than a prompt, so the summary panel's command has a string of its own.
QString promptString(CommandId id)
{
    if (const auto it = laterPrompts().find(id); it != laterPrompts().end())
        return QCoreApplication::translate("Command", it->second);
    return QString::fromUtf8(loadString(id == IdCartouche ? int(Str::PromptCartouche) : int(id)));
}

void collectIds(const std::vector<MenuItem>& items, std::set<CommandId>& ids)
{
    for (const MenuItem& item : items) {
        if (item.id != NoCommand)
            ids.insert(item.id);
        collectIds(item.items, ids);
    }
}

}  // namespace

const std::vector<MenuItem>& CommandCatalog::menuBar(MenuBar bar)
{
    return menuBars().at(bar);
}

const std::vector<CommandId>& CommandCatalog::toolbarButtons(MenuBar bar)
{
    return toolbars().at(bar);
}

const std::vector<std::pair<CommandId, QList<QKeySequence>>>& CommandCatalog::accelerators()
{
    static const std::vector<std::pair<CommandId, QList<QKeySequence>>> keys = {
        {IdFileNew, {QKeySequence(Qt::CTRL | Qt::Key_N)}},
        {IdFileOpen, {QKeySequence(Qt::CTRL | Qt::Key_O)}},
        {IdFileSave, {QKeySequence(Qt::CTRL | Qt::Key_S)}},
        {IdFilePrint, {QKeySequence(Qt::CTRL | Qt::Key_P)}},
        {IdEditUndo, {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)}},
        {IdEditRedo, {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}},
        {IdEditCut, {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)}},
        {IdEditCopy, {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}},
        {IdEditPaste, {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}},
        {IdZoomToFit, {QKeySequence(Qt::Key_Home)}},
        {IdNextPane, {QKeySequence(Qt::Key_F6)}},
        {IdPreviousPane, {QKeySequence(Qt::SHIFT | Qt::Key_F6)}},
        {IdContextHelp, {QKeySequence(Qt::SHIFT | Qt::Key_F1)}},
        {IdHelp, {QKeySequence(Qt::Key_F1)}},
    };
    return keys;
}

std::vector<CommandId> CommandCatalog::commandIds()
{
    std::set<CommandId> ids;
    for (const auto& [number, bar] : menuBars())
        collectIds(bar, ids);
    for (const auto& [number, buttons] : toolbars())
        ids.insert(buttons.begin(), buttons.end());
    for (const auto& [id, keys] : accelerators())
        ids.insert(id);
    ids.erase(NoCommand);
    return {ids.begin(), ids.end()};
}

QString CommandCatalog::prompt(CommandId id)
{
    return promptString(id).section(QLatin1Char('\n'), 0, 0);
}

QString CommandCatalog::tooltip(CommandId id)
{
    const QString text = promptString(id);
    return text.contains(QLatin1Char('\n')) ? text.section(QLatin1Char('\n'), 1) : QString();
}

QIcon CommandCatalog::icon(CommandId id)
{
    QIcon own;
    if (const auto it = ownIcons().find(id); it != ownIcons().end())
        own = QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(it->second)));
    if (const auto it = themeIcons().find(id); it != themeIcons().end())
        return QIcon::fromTheme(QLatin1String(it->second), own);
    return own;
}

}  // namespace marelune
