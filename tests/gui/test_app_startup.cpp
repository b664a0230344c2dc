// Starting the program: the settings it reads and writes, the empty main window it shows, and
// the board named on the command line.
#include "test_app_support.h"

#include "views/CommandIds.h"
#include "views/Vue3d.h"

#include <QLabel>
#include <QStatusBar>
#include <QToolBar>

namespace marelune::test {
namespace {

using Startup = AppTest;

TEST_F(Startup, AFirstStartOpensNoBoardShowsTheEmptyFrameAndUsesFeetAndInches)
{
    // Centimetres are set before the start, so the switch to feet and inches seen afterwards can
    // only come from the start itself.
    setSystemeCourant(SystemeMesure::Cm);
    ASSERT_TRUE(start());

    EXPECT_TRUE(app->documents().isEmpty());
    EXPECT_TRUE(frame().childFrames().isEmpty());
    EXPECT_TRUE(frame().isVisible());
    EXPECT_EQ(frame().windowTitle(), QStringLiteral("Marelune"));
    EXPECT_EQ(frame().shownMenuBar(), MenuBar::NoBoard);
    EXPECT_EQ(frame().shownToolbar(), MenuBar::NoBoard);
    for (const MenuBar bar : {MenuBar::Design, MenuBar::View3d, MenuBar::Plans})
        EXPECT_FALSE(frame().toolbar(bar)->isVisible()) << int(bar);
    // With no stored system, a first start uses feet and inches.
    EXPECT_EQ(systemeCourant(), SystemeMesure::PiedsPouces);
    // The first start shows tips, so the counter starts at 1 and is stored as 1.
    EXPECT_EQ(app->tipCounter(), 1);
    EXPECT_EQ(settings->values["Compteur"], 1);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(Startup, TheTipCounterCountsOnlyStartsThatShowTips)
{
    struct Case {
        int astuces;  // -1: never stored
        int compteur;
        int expectedCounter;
        int expectedStored;
    };
    // No stored values gives 1 and stores 1; tips on with a count of 5 gives 6 and stores 6; tips
    // off gives a counter of 0 and leaves the stored 5 unchanged.
    const Case cases[] = {{-1, -1, 1, 1}, {1, 5, 6, 6}, {0, 5, 0, 5}};
    for (const Case& c : cases) {
        // Rebuilds the application and its in-memory settings, so each case starts from stores of
        // its own.
        TearDown();
        SetUp();
        // A negative value in a case leaves that key out of the store altogether.
        if (c.astuces >= 0)
            settings->values["Astuces"] = c.astuces;
        if (c.compteur >= 0)
            settings->values["Compteur"] = c.compteur;
        ASSERT_TRUE(start());
        EXPECT_EQ(app->tipCounter(), c.expectedCounter) << c.astuces << " " << c.compteur;
        EXPECT_EQ(settings->values["Compteur"], c.expectedStored) << c.astuces << " " << c.compteur;
    }
}

TEST_F(Startup, TheStoredMeasurementSystemIsTakenBack)
{
    // A stored 2 stands for millimetres.
    settings->values["Systeme"] = 2;
    ASSERT_TRUE(start());
    EXPECT_EQ(systemeCourant(), SystemeMesure::Mm);
}

TEST_F(Startup, TheStatusBarHasFourPanesOfTheirWidthsAndOneForDifferencesWhenComparing)
{
    ASSERT_TRUE(start());
    // Only direct children count, so labels nested inside other widgets are not taken as panes.
    const QList<QLabel*> panes = frame().statusBar()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(panes.size(), 5);
    // Minimum widths of the first four panes in pixels; the fifth pane has none to check.
    const int widths[] = {20, 54, 50, 50};
    for (int i = 0; i < 4; ++i)
        EXPECT_GE(panes[i]->width(), widths[i]) << i;
    frame().setStatusPane(2, QStringLiteral("X: 12.5"));
    EXPECT_EQ(frame().statusPane(2), QStringLiteral("X: 12.5"));
    // The fifth pane, set through index 5, stays hidden while it is empty and shows only when it
    // is given text.
    EXPECT_TRUE(panes[4]->isHidden()) << "nothing to compare";
    frame().setStatusPane(5, QStringLiteral("Minus other.mrl: width +1.00"));
    EXPECT_FALSE(panes[4]->isHidden());
    frame().setStatusPane(5, QString());
    EXPECT_TRUE(panes[4]->isHidden());
}

TEST_F(Startup, ABoardNamedOnTheCommandLineOpensInA3dView)
{
    const QString path = copyOfFixture("gun_v41.mrl");
    ASSERT_TRUE(start({path}));
    ASSERT_EQ(app->documents().size(), 1);
    EXPECT_EQ(app->documents().front()->path(), path);
    ASSERT_NE(activeChild(), nullptr);
    EXPECT_NE(qobject_cast<Vue3d*>(activeChild()->view()), nullptr);
    EXPECT_EQ(frame().shownMenuBar(), MenuBar::View3d);
    EXPECT_EQ(frame().shownToolbar(), MenuBar::View3d);
    // Once a board is open, the title adds the file name after the program's name.
    EXPECT_EQ(frame().windowTitle(), QStringLiteral("Marelune - gun_v41.mrl"));
}

TEST_F(Startup, ABoardOnTheCommandLineThatCannotBeOpenedEndsTheProgram)
{
    // A missing file makes the start return false, with a single error message and no document
    // left open.
    EXPECT_FALSE(start({folder.filePath(QStringLiteral("missing.mrl"))}));
    EXPECT_TRUE(app->documents().isEmpty());
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].icon, UserPrompts::Icon::Error);
}

}  // namespace
}  // namespace marelune::test
