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
    return {"Measure unit", {{IdUnitCentimetre, "Centimeter"}, {IdUnitMillimetre, "Millimeter"}, {IdUnitFoot, "Foot"}}};
}

// The File, Board, Windows and ? menus of a view: the same for the three kinds.
MenuItem viewFileMenu()
{
    return {"&File", {{IdFileNew, "&New\tCtrl+N"}, {IdFileOpen, "&Open...\tCtrl+O"}, {IdFileSave, "Save"},
                         {IdFileSaveAs, "Save as..."}, kSeparator, {IdExport, "Export..."}, {IdExportPdf, "Export to PDF..."}, kSeparator,
                         {IdCompareWith, QT_TRANSLATE_NOOP("Menu", "Compare with...")},
                         {IdCompareWithSaved, QT_TRANSLATE_NOOP("Menu", "Compare with the saved version")},
                         {IdStopComparing, QT_TRANSLATE_NOOP("Menu", "Stop comparing")}, kSeparator,
                         {IdFilePrintPreview, "Print preview..."}, {IdFilePrint, "Print"},
                         {IdFilePrintSetup, "Setup printer"}, kSeparator, {IdFileMruFirst, "Fichier récent"},
                         kSeparator, {IdAppExit, "&Exit"}}};
}

// Undo and Redo of the board's editing history, in the design and 3D views alike.
MenuItem editMenu()
{
    return {"&Edit", {{IdEditUndo, "Undo"}, {IdEditRedo, "Redo"}}};
}

MenuItem boardMenu()
{
    return {"Board", {{IdProperties, "Properties"}, {IdScale, QT_TRANSLATE_NOOP("Menu", "Scale...")},
                         {IdDesignMode, "Design mode"}, {IdView3d, "3d View"}, {IdPlans, "Plans"},
                         {IdCartouche, "Cartouche"}}};
}

MenuItem windowsMenu()
{
    return {"&Windows", {{IdViewToolbar, "&Tool bar"}, {IdViewStatusBar, "Status bar"}, kSeparator,
                            {IdWindowCascade, "&Cascade"}, {IdWindowTile, "&Tile"},
                            {IdWindowArrange, "&Arrange &Icons"}}};
}

MenuItem viewHelpMenu()
{
    return {"&?", {{IdHelpIndex, "&Contents"}, {IdTipOfTheDay, "Tip of the day"}, kSeparator,
                      {IdAppAbout, "&About Marelune."}}};
}

const std::map<MenuBar, std::vector<MenuItem>>& menuBars()
{
    static const std::map<MenuBar, std::vector<MenuItem>> bars = {
        {MenuBar::NoBoard,
         {{"&File", {{IdFileNew, "&New\tCtrl+N"}, {IdFileOpen, "&Open...\tCtrl+O"}, kSeparator,
                        {IdFilePrintSetup, "Printer S&etup..."}, kSeparator, {IdFileMruFirst, "Fichier récent"},
                        kSeparator, {IdAppExit, "&Exit"}}},
          {"&View", {{IdViewToolbar, "&Tools bar"}, {IdViewStatusBar, "Status bar"}}},
          {"&?", {{IdHelpIndex, "&Contents"}, {IdTipOfTheDay, "Tip of the day..."}, kSeparator,
                     {IdAppAbout, "&About Marelune..."}}}}},
        {MenuBar::Design,
         {viewFileMenu(), editMenu(), boardMenu(),
          {"Componants", {{IdOutline, "Outline"}, {IdHull, "Hull"}, {IdThickness, "Thickness"}, {IdSlices, "Slices"},
                             kSeparator, {IdMoveSlice, "Move slice"}, {IdDeleteSlice, "Delete slice"},
                             {IdAddSlice, "Add new slice..."}}},
          {"Mode", {{IdZoomMode, "Zoom"}, {IdRockMode, "Rock"}, {IdSelectMode, "Select"},
                       {IdMeasureMode, QT_TRANSLATE_NOOP("Menu", "Measure")}}},
          {"Display", {unitPopup(), kSeparator, {IdGrid, "Grid"}, {IdGuidelines, "Guidelines"},
                          {IdCursorPosition, "Cursor position"}, kSeparator, {IdDesignBoxes, "Boxes"},
                          {IdDecoration, "Decoration"}, kSeparator,
                          {IdBackgroundPicture, QT_TRANSLATE_NOOP("Menu", "Background picture...")}}},
          windowsMenu(), viewHelpMenu()}},
        {MenuBar::View3d,
         {viewFileMenu(), editMenu(), boardMenu(),
          {"Drawing", {{IdWireMode, "Wire mode"}, {IdBoxes, "Boxes"}, {IdSolidFast, "Solid (fast)"},
                          {IdSolidSmoothed, "Solid (smoothed)"}, {IdDecoration, "Decoration"}, kSeparator,
                          {IdOversampling, "Oversampling"}, kSeparator, {IdShapeLines1, "Shape lines 1"},
                          {IdShapeLines2, "Shape lines 2"}}},
          {"View", {{IdSideView, "Side"}, {IdRearView, "Rear"}, {IdFrontView, "Front"}, {IdTopView, "Top"},
                       {IdBottomView, "Bottom"}, {IdPerspectiveView, "Perspective"}}},
          {"Mode", {{IdZoomMode, "Zoom"}, {IdRotateMode, "Rotate"}, {IdSpotLightMode, "Spot light"}}},
          {"Display", {{IdAutoCentre, "Automatic centring"}, unitPopup()}},
          windowsMenu(), viewHelpMenu()}},
        {MenuBar::Plans,
         {viewFileMenu(), boardMenu(),
          {"Plans", {{IdGeneralPlan, "General plan"}, {IdShapePlans, "Shape plans"}, {IdVolumeCurve, "Volume"},
                        kSeparator, {IdBoardChart, "Board chart"}}},
          {"Marks", {{IdMarksOutlineProfile, "Outline and profile"}, {IdMarksSlices, "Slices"},
                        {IdMarksShapeLines, "Shape lines"}}},
          {"Full scale", {{IdFullScaleSlices, "Slices"}, {IdFullScaleProfile, "Profile"},
                             {IdFullScaleDevelopedOutline, "Developed Outline"},
                             {IdFullScaleProjectedOutline, "Projected Outline"}}},
          {"Display", {{IdZoomMode, "Zoom"}, kSeparator, unitPopup(), kSeparator, {IdFonts, "Font..."}}},
          windowsMenu(), viewHelpMenu()}},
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
          IdSelectMode, IdRockMode, IdZoomMode, IdMeasureMode, IdGrid, IdGuidelines, NoCommand,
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
        {IdZoomMode, "zoom-in"},       {IdDesignUndo, "edit-undo"},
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
        {IdZoomMode, "zoom"},         {IdDesignUndo, "undo"},          {IdFonts, "fonts"},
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
