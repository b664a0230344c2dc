// The main window's windows: the summary panel shown and hidden from the Board menu, docked
// beside the boards' windows and gone with no board open; the Windows menu's list of open
// windows, Arrange Icons and F6 / Shift+F6; the design window's title; zoom to fit offered in
// the design view's menu, toolbar and keys; the open dialog's first filter.
#include "test_app_support.h"

#include "app/CDlgCartouche.h"
#include "app/CommandCatalog.h"
#include "board/Composant.h"
#include "views/CommandIds.h"
#include "views/Vue2d.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

namespace marelune::test {
namespace {

using Windows = AppTest;

void processDeletions()
{
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The popup of the menu bar shown whose title is `title`.
QMenu* popup(CMainFrame& frame, const QString& title)
{
    for (QAction* action : frame.menuBar()->actions())
        if (action->text() == title)
            return action->menu();
    return nullptr;
}

// The entries the Windows menu lists for the open windows, as it shows them.
QStringList listedWindows(CMainFrame& frame)
{
    QMenu* menu = popup(frame, QStringLiteral("&Windows"));
    if (!menu)
        return {};
    emit menu->aboutToShow();
    QStringList entries;
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && action->data().isNull() && action->isCheckable())
            entries << action->text() + (action->isChecked() ? QStringLiteral(" (active)") : QString());
    return entries;
}

TEST_F(Windows, CartoucheShowsAndHidesTheSummaryPanelBesideTheBoards)
{
    ASSERT_TRUE(start());
    frame().resize(1200, 800);
    CMareluneDoc* doc = app->OpenDocumentFile(copyOfFixture("gun_v41.mrl"));
    ASSERT_NE(doc, nullptr);
    ASSERT_NE(app->cartouche(), nullptr);
    frame().updateCommandStates();
    EXPECT_TRUE(frame().action(CommandId::Cartouche)->isChecked());
    // Docked at the window's right edge: the boards' window area ends where the panel begins.
    EXPECT_EQ(frame().dockWidgetArea(app->cartouche()), Qt::RightDockWidgetArea);
    EXPECT_FALSE(app->cartouche()->isFloating());
    const QRect panel(app->cartouche()->mapTo(&frame(), QPoint()), app->cartouche()->size());
    const QRect area(frame().mdiArea()->mapTo(&frame(), QPoint()), frame().mdiArea()->size());
    EXPECT_FALSE(panel.intersects(area));

    frame().action(CommandId::Cartouche)->trigger();
    processDeletions();
    EXPECT_EQ(app->cartouche(), nullptr);
    EXPECT_FALSE(frame().action(CommandId::Cartouche)->isChecked());
    // Hidden with the command, it stays hidden while the board changes and views take the focus.
    doc->OnBoardChanged(Composant::Outline);
    app->ShowView(*doc, ViewKind::Design);
    EXPECT_EQ(app->cartouche(), nullptr);

    frame().action(CommandId::Cartouche)->trigger();
    ASSERT_NE(app->cartouche(), nullptr);
    EXPECT_TRUE(frame().action(CommandId::Cartouche)->isChecked());
    EXPECT_EQ(app->cartouche()->text(CDlgCartouche::Field::Name), QString::fromStdString(doc->board().getNom()));
}

TEST_F(Windows, NoSummaryPanelStaysWithNoBoardOpen)
{
    ASSERT_TRUE(start());
    ASSERT_NE(app->OpenDocumentFile(copyOfFixture("gun_v41.mrl")), nullptr);
    ASSERT_NE(app->cartouche(), nullptr);
    for (CChildFrame* child : frame().childFrames())
        ASSERT_TRUE(closeFrame(child));
    processDeletions();
    EXPECT_EQ(app->cartouche(), nullptr);

    ASSERT_NE(app->OpenDocumentFile(copyOfFixture("minimal_v3.mrl")), nullptr);
    ASSERT_NE(app->cartouche(), nullptr);
    EXPECT_EQ(app->cartouche()->text(CDlgCartouche::Field::Name),
              QString::fromStdString(app->documents().front()->board().getNom()));
}

TEST_F(Windows, TheWindowsMenuListsTheOpenWindowsAndF6GoesRoundThem)
{
    ASSERT_TRUE(start());
    CMareluneDoc* gun = app->OpenDocumentFile(copyOfFixture("gun_v41.mrl"));
    ASSERT_NE(gun, nullptr);
    ASSERT_NE(app->OpenDocumentFile(copyOfFixture("minimal_v3.mrl")), nullptr);
    app->ShowView(*gun, ViewKind::Design);
    EXPECT_EQ(listedWindows(frame()), (QStringList{"&1 gun_v41.mrl", "&2 minimal_v3.mrl",
                                                   "&3 gun_v41.mrl - Design: Outline (active)"}));

    // Choosing an entry activates its window.
    QMenu* menu = popup(frame(), QStringLiteral("&Windows"));
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions())
        if (action->text() == QStringLiteral("&2 minimal_v3.mrl"))
            action->trigger();
    ASSERT_NE(activeChild(), nullptr);
    EXPECT_EQ(activeChild()->windowTitle(), QStringLiteral("minimal_v3.mrl[*]"));

    // F6 goes to the next window in the order they were opened, Shift+F6 to the one before.
    QApplication::setActiveWindow(&frame());
    frame().updateCommandStates();
    const QList<CChildFrame*> frames = frame().childFrames();
    struct Step {
        Qt::KeyboardModifiers modifiers;
        int expected;
    };
    const Step steps[] = {{Qt::NoModifier, 2}, {Qt::NoModifier, 0}, {Qt::ShiftModifier, 2}, {Qt::ShiftModifier, 1}};
    for (const Step& step : steps) {
        QTest::keyClick(activeChild()->view(), Qt::Key_F6, step.modifiers);
        EXPECT_EQ(activeChild(), frames[step.expected]);
    }
}

TEST_F(Windows, ArrangeIconsLinesUpTheMinimisedWindowsWhenThereAreAny)
{
    ASSERT_TRUE(start());
    CMareluneDoc* doc = app->OpenDocumentFile(copyOfFixture("gun_v41.mrl"));
    ASSERT_NE(doc, nullptr);
    app->ShowView(*doc, ViewKind::Design);
    app->ShowView(*doc, ViewKind::Plans);
    frame().updateCommandStates();
    EXPECT_FALSE(frame().action(CommandId::WindowArrange)->isEnabled()) << "no window is minimised";

    const QList<CChildFrame*> frames = frame().childFrames();
    frames[0]->showMinimized();
    frames[1]->showMinimized();
    frames[0]->move(300, 50);
    frames[1]->move(40, 200);
    frame().updateCommandStates();
    ASSERT_TRUE(frame().action(CommandId::WindowArrange)->isEnabled());
    frame().action(CommandId::WindowArrange)->trigger();
    const int bottom = frame().mdiArea()->viewport()->height();
    EXPECT_EQ(frames[0]->geometry().topLeft(), QPoint(0, bottom - frames[0]->height()));
    EXPECT_EQ(frames[1]->geometry().topLeft(), QPoint(frames[0]->width(), bottom - frames[1]->height()));
    EXPECT_FALSE(frames[2]->isMinimized());
}

TEST_F(Windows, TheDesignWindowNamesTheBoardAndTheComponent)
{
    ASSERT_TRUE(start());
    CMareluneDoc* doc = app->OpenDocumentFile(copyOfFixture("gun_v41.mrl"));
    ASSERT_NE(doc, nullptr);
    app->ShowView(*doc, ViewKind::Design);
    EXPECT_EQ(activeChild()->windowTitle(), QStringLiteral("gun_v41.mrl[*] - Design: Outline"));
    frame().action(CommandId::Hull)->trigger();
    EXPECT_EQ(activeChild()->windowTitle(), QStringLiteral("gun_v41.mrl[*] - Design: Hull"));
    modify(*doc);
    doc->OnBoardChanged(ChangeMask());
    EXPECT_TRUE(activeChild()->isWindowModified());
    EXPECT_EQ(activeChild()->windowTitle(), QStringLiteral("gun_v41.mrl[*] - Design: Hull"));
    app->ShowView(*doc, ViewKind::View3d);
    EXPECT_EQ(activeChild()->windowTitle(), QStringLiteral("gun_v41.mrl[*]"));
}

TEST_F(Windows, ZoomToFitIsInTheDesignMenuToolbarAndKeys)
{
    ASSERT_TRUE(start());
    CMareluneDoc* doc = app->OpenDocumentFile(copyOfFixture("gun_v41.mrl"));
    ASSERT_NE(doc, nullptr);
    frame().updateCommandStates();
    EXPECT_FALSE(frame().action(CommandId::ZoomToFit)->isEnabled()) << "the 3D view has its own centring";

    app->ShowView(*doc, ViewKind::Design);
    auto* view = qobject_cast<Vue2d*>(activeChild()->view());
    ASSERT_NE(view, nullptr);
    QAction* fit = frame().action(CommandId::ZoomToFit);
    frame().updateCommandStates();
    EXPECT_TRUE(fit->isEnabled());
    EXPECT_EQ(fit->shortcut(), QKeySequence(Qt::Key_Home));
    EXPECT_TRUE(frame().toolbar(MenuBar::Design)->actions().contains(fit));
    EXPECT_TRUE(popup(frame(), QStringLiteral("Mode"))->actions().contains(fit));

    fit->trigger();
    const double fitted = view->camera().transform.scale;
    view->onCommand(CommandId::ZoomMode);
    click(*view, QPoint(50, 50));
    ASSERT_GT(view->camera().transform.scale, fitted);
    QApplication::setActiveWindow(&frame());
    QTest::keyClick(view, Qt::Key_Home);
    // The same fit, but for the room the scroll bars take (the curvature line reaches beyond the
    // window, and the bars are there or not depending on the zoom the fit is made from).
    EXPECT_NEAR(view->camera().transform.scale, fitted, 0.03 * fitted);
}

TEST_F(Windows, TheOpenDialogOffersEveryBoardTheProgramReadsFirst)
{
    ASSERT_TRUE(start());
    frame().action(CommandId::FileOpen)->trigger();
    ASSERT_EQ(prompts.openFilters.size(), 1u);
    const QStringList filters = UserPrompts::dialogFilter(prompts.openFilters.front()).split(QStringLiteral(";;"));
    ASSERT_GE(filters.size(), 3);
    EXPECT_EQ(filters[0], QStringLiteral("All boards (*.mrl *.brd)"));
    EXPECT_EQ(filters[1], QStringLiteral("Marelune files (*.mrl)"));
}

}  // namespace
}  // namespace marelune::test
