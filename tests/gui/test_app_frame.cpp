// The main window: the menu bar and toolbar of each view kind, command prompts and states,
// routing to the views, the summary panel, the unit switch and dropped files.
#include "test_app_support.h"

#include "app/CDlgCartouche.h"
#include "app/CommandCatalog.h"
#include "app/RecentFileList.h"
#include "board/Composant.h"
#include "units/Mesure.h"
#include "views/CommandIds.h"
#include "views/Vue2d.h"
#include "views/Vue3d.h"

#include <QAction>
#include <QDropEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QToolBar>
#include <QUrl>

namespace marelune::test {
namespace {

using Frame = AppTest;

// Collects the top-level menu titles in their menu bar order, keeping the '&' mnemonic markers, so
// the tests compare the exact bar that is shown.
QStringList menuTitles(QMainWindow& window)
{
    QStringList titles;
    for (QAction* action : window.menuBar()->actions())
        titles << action->text();
    return titles;
}

// A toolbar's buttons as command numbers, 0 for a separator.
std::vector<CommandId> buttonsOf(const QToolBar& bar)
{
    std::vector<CommandId> ids;
    for (QAction* action : bar.actions())
        ids.push_back(action->isSeparator() ? CommandId::None : action->data().value<CommandId>());
    return ids;
}

TEST_F(Frame, EachViewKindHasItsMenuBar)
{
    ASSERT_TRUE(start());
    // With no board open, only the three menus of the board-less bar are present.
    EXPECT_EQ(menuTitles(frame()), (QStringList{"&File", "&View", "&?"}));

    // A board opened here comes up in its 3D view, so the titles below are those of that view's
    // menu bar.
    CMareluneDoc* doc = app->OpenDocumentFile(copyOfFixture("gun_v41.mrl"));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(menuTitles(frame()),
              (QStringList{"&File", "&Edit", "Board", "Drawing", "View", "Mode", "Display", "&Windows", "&?"}));

    // Switching to the design mode opens a 2D view, and both the menu bar and the toolbar follow
    // the newly active view.
    frame().action(CommandId::DesignMode)->trigger();
    EXPECT_NE(qobject_cast<Vue2d*>(activeChild()->view()), nullptr);
    EXPECT_EQ(frame().shownMenuBar(), MenuBar::Design);
    EXPECT_EQ(frame().shownToolbar(), MenuBar::Design);
    EXPECT_EQ(menuTitles(frame()),
              (QStringList{"&File", "&Edit", "Board", "Components", "Mode", "Display", "&Windows", "&?"}));
    // One action per command; its text is the one of the menu bar shown.
    EXPECT_EQ(frame().action(CommandId::Decoration)->text(), QStringLiteral("Decoration"));
    EXPECT_EQ(frame().action(CommandId::ViewToolbar)->text(), QStringLiteral("&Tool bar"));
}

TEST_F(Frame, ToolbarsFollowTheActiveView)
{
    ASSERT_TRUE(start());
    // Even before any board is open, each kind's toolbar holds exactly the catalogue's buttons in
    // the catalogue's order; int(bar) names the failing kind.
    for (const MenuBar bar : CommandCatalog::kMenuBars)
        EXPECT_EQ(buttonsOf(*frame().toolbar(bar)), CommandCatalog::toolbarButtons(bar)) << int(bar);

    CMareluneDoc* doc = app->OpenDocumentFile(copyOfFixture("gun_v41.mrl"));
    ASSERT_NE(doc, nullptr);
    frame().action(CommandId::DesignMode)->trigger();
    // The design mode added a second child window beside the 3D one.
    ASSERT_EQ(frame().childFrames().size(), 2);

    // Back to the 3D view: the existing window is activated, none is added.
    frame().action(CommandId::View3d)->trigger();
    EXPECT_EQ(frame().childFrames().size(), 2);
    EXPECT_NE(qobject_cast<Vue3d*>(activeChild()->view()), nullptr);
    EXPECT_EQ(frame().shownToolbar(), MenuBar::View3d);
    // Only the toolbar of the active view's kind is visible; every other one is hidden.
    for (const MenuBar bar : CommandCatalog::kMenuBars)
        EXPECT_EQ(frame().toolbar(bar)->isVisible(), bar == MenuBar::View3d) << int(bar);

    // The toolbar command toggles the shown toolbar off, and its reported checked state follows
    // the visibility.
    frame().action(CommandId::ViewToolbar)->trigger();
    EXPECT_FALSE(frame().toolbar(MenuBar::View3d)->isVisible());
    EXPECT_FALSE(frame().commandState(CommandId::ViewToolbar).checked);
}

TEST_F(Frame, ActionsCarryTheirPromptTooltipAndKeys)
{
    ASSERT_TRUE(start());
    struct Case {
        CommandId id;
        const char* prompt;
        const char* tooltip;
    };
    // Prompts are compared exactly, so the trailing space of the ShapeLines2 prompt is part of the
    // expectation; an empty tooltip means only the prompt is checked.
    const Case cases[] = {
        {CommandId::WireMode, "Wire view", "Wire"},
        {CommandId::FileOpen, "Open existing file", "Open"},
        {CommandId::ShapeLines2, "Second shape lines ", "Shape line 2"},
        {CommandId::GeneralPlan, "General view of the board", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(frame().action(c.id)->statusTip(), QString::fromUtf8(c.prompt)) << commandNumber(c.id);
        // Skips the tooltip check when the case's tooltip string is empty, as for GeneralPlan.
        if (*c.tooltip) {
            EXPECT_EQ(frame().action(c.id)->toolTip(), QString::fromUtf8(c.tooltip)) << commandNumber(c.id);
        }
    }
    // The summary panel's command has a prompt of its own, not the delete-slice question.
    EXPECT_FALSE(frame().action(CommandId::Cartouche)->statusTip().contains(QStringLiteral("delete")));
    EXPECT_EQ(frame().action(CommandId::FileNew)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    // Undo has two shortcuts, and the list comparison also fixes their order.
    EXPECT_EQ(frame().action(CommandId::EditUndo)->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)}));
    // These commands are expected to show a picture on their buttons.
    for (CommandId id : {CommandId::FileNew, CommandId::FileOpen, CommandId::FileSave, CommandId::View3d,
                         CommandId::WireMode, CommandId::Outline})
        EXPECT_FALSE(frame().action(id)->icon().isNull()) << commandNumber(id);
}

TEST_F(Frame, ACommandNobodyAnswersIsDisabled)
{
    ASSERT_TRUE(start());
    // Enabled states are only recomputed by this call, so it has to run before isEnabled is read.
    frame().updateCommandStates();
    EXPECT_TRUE(frame().action(CommandId::FileNew)->isEnabled());
    EXPECT_TRUE(frame().action(CommandId::AppExit)->isEnabled());
    EXPECT_FALSE(frame().action(CommandId::FileSave)->isEnabled());  // no board open
    EXPECT_FALSE(frame().action(CommandId::Export)->isEnabled());
    // Routing reports false when no handler takes the command, which is the same condition that
    // left it disabled.
    EXPECT_FALSE(frame().routeCommand(CommandId::Export));

    ASSERT_NE(app->OpenDocumentFile(copyOfFixture("gun_v41.mrl")), nullptr);
    // Recomputed after the board opens, so that the new document's handlers are asked.
    frame().updateCommandStates();
    EXPECT_TRUE(frame().action(CommandId::FileSave)->isEnabled());
    EXPECT_TRUE(frame().action(CommandId::Export)->isEnabled());  // answered once a board is open
    // Even with a board open, this command stays disabled in the 3D view.
    EXPECT_FALSE(frame().action(CommandId::DesignBoxes)->isEnabled());
    // The view-kind commands are checked according to the kind of the active view: 3D here, not
    // design.
    EXPECT_TRUE(frame().action(CommandId::View3d)->isChecked());
    EXPECT_FALSE(frame().action(CommandId::DesignMode)->isChecked());
}

TEST_F(Frame, TheSummaryPanelComesBackWithTheNextChange)
{
    ASSERT_TRUE(start());
    CMareluneDoc* doc = app->OpenDocumentFile(copyOfFixture("gun_v41.mrl"));
    ASSERT_NE(doc, nullptr);
    ASSERT_NE(app->cartouche(), nullptr);
    frame().updateCommandStates();
    EXPECT_TRUE(frame().action(CommandId::Cartouche)->isChecked());

    app->cartouche()->close();
    // close() only schedules the deletion; running the posted DeferredDelete events destroys the
    // panel so that cartouche() reads null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app->cartouche(), nullptr);
    frame().updateCommandStates();
    EXPECT_FALSE(frame().action(CommandId::Cartouche)->isChecked());

    // A change to the board brings the panel back, filled in from the board, with its name field
    // holding the board's name.
    doc->OnBoardChanged(Composant::Outline);
    ASSERT_NE(app->cartouche(), nullptr);
    EXPECT_EQ(app->cartouche()->text(CDlgCartouche::Field::Name), QString::fromStdString(doc->board().getNom()));

    app->cartouche()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Triggering the panel's command is the other way to reopen it after a close.
    frame().action(CommandId::Cartouche)->trigger();
    EXPECT_NE(app->cartouche(), nullptr);
}

TEST_F(Frame, SwitchingUnitsChangesTheStatusBarAndTheSummaryPanel)
{
    // A stored 1 is the centimetre system, as the last case's stored value shows.
    settings->values["Systeme"] = 1;
    ASSERT_TRUE(start());
    CMareluneDoc* doc = app->OpenDocumentFile(copyOfFixture("gun_v41.mrl"));
    ASSERT_NE(doc, nullptr);
    frame().action(CommandId::DesignMode)->trigger();
    auto* view = qobject_cast<Vue2d*>(activeChild()->view());
    ASSERT_NE(view, nullptr);
    const double length = doc->board().getLongueur();
    // The viewport's centre, where the mouse is moved so that the status panes show a position.
    const QPoint middle(view->viewport()->width() / 2, view->viewport()->height() / 2);

    struct Case {
        CommandId command;
        const char* label;
        std::string panelLength;
        QString station;  // of the hull height, in the panel's language and units
        int stored;       // the "Systeme" setting
    };
    // Each case switches to a unit different from the one before. The station caption is the same
    // height in three units: 1500 mm = 150 cm = 59.06 in, which is 4'11".
    const Case cases[] = {
        {CommandId::UnitMillimetre, "mm",
         Mesure(length).format(1, StyleMesure::Normal, SystemeMesure::Mm), "at 1500 mm", 2},
        {CommandId::UnitFoot, "Ft",
         Mesure(length).format(1, StyleMesure::Normal, SystemeMesure::PiedsPouces), "at 4'11\"", 3},
        {CommandId::UnitCentimetre, "cm",
         Mesure(length).format(1, StyleMesure::Normal, SystemeMesure::Cm), "at 150 cm", 1},
    };
    for (const Case& c : cases) {
        frame().action(c.command)->trigger();
        // Moving the mouse refreshes the coordinate pane in the newly chosen unit.
        moveMouse(*view, middle);
        // Pane 1 holds the unit's label, and pane 2 the cursor's X coordinate.
        EXPECT_EQ(frame().statusPane(1), QString::fromUtf8(c.label)) << c.label;
        EXPECT_TRUE(frame().statusPane(2).startsWith(QStringLiteral("X: "))) << c.label;
        ASSERT_NE(app->cartouche(), nullptr);
        EXPECT_EQ(app->cartouche()->text(CDlgCartouche::Field::Length), QString::fromStdString(c.panelLength))
            << c.label;
        EXPECT_EQ(app->cartouche()->text(CDlgCartouche::Field::StationCaption), c.station);
        EXPECT_TRUE(frame().action(c.command)->isChecked()) << c.label;
        // Every switch also rewrites the stored setting, with 2 for mm, 3 for feet and 1 for cm.
        EXPECT_EQ(settings->values["Systeme"], c.stored) << c.label;
    }
}

TEST_F(Frame, ABoardFileDroppedOnTheWindowOpens)
{
    ASSERT_TRUE(start());
    const QString path = copyOfFixture("minimal_v3.mrl");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    // A drop goes to the window that accepted the drag's entry.
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The window has to accept the drag's entry first, or the drop that follows is not delivered
    // to it.
    QApplication::sendEvent(&frame(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&frame(), &drop);

    // The dropped file opens as the single document, keeping the path it was dropped from.
    ASSERT_EQ(app->documents().size(), 1);
    EXPECT_EQ(app->documents().front()->path(), path);
}

TEST_F(Frame, TheFileMenuOffersTheRecentBoards)
{
    ASSERT_TRUE(start());
    const QString first = copyOfFixture("gun_v41.mrl");
    const QString second = copyOfFixture("minimal_v3.mrl");
    ASSERT_NE(app->OpenDocumentFile(first), nullptr);
    ASSERT_NE(app->OpenDocumentFile(second), nullptr);
    // Both windows are closed, so the recent list is all that is left of the two boards.
    for (CChildFrame* child : frame().childFrames())
        ASSERT_TRUE(closeFrame(child));

    // The File menu is the first one on the bar.
    QMenu* file = frame().menuBar()->actions().front()->menu();
    QStringList recent;
    for (QAction* action : file->actions())
        if (action->isVisible() && action->text().startsWith(QLatin1Char('&')) && action->text()[1].isDigit())
            recent << action->text();
    // The board opened last comes first.
    EXPECT_EQ(recent, (QStringList{"&1 minimal_v3.mrl", "&2 gun_v41.mrl"}));

    // A recent board that has gone away is dropped from the list.
    QFile::remove(first);
    // Triggers the entry of the board whose file was just removed.
    for (QAction* action : file->actions())
        if (action->text() == QStringLiteral("&2 gun_v41.mrl"))
            action->trigger();
    // The missing board opens no document, and its entry is removed, leaving one file in the list.
    EXPECT_TRUE(app->documents().isEmpty());
    EXPECT_EQ(app->recentFiles().files().size(), 1);
}

}  // namespace
}  // namespace marelune::test
