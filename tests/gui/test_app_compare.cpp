// Comparing boards from the menus: Compare with... another board, Compare with the saved version
// after an edit, Stop comparing, each enabled when it can act, and the summary panel with its
// More part and both boards' numbers side by side.
#include "test_app_support.h"

#include "app/CDlgCartouche.h"
#include "board/BoardSummary.h"
#include "views/CommandIds.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

namespace marelune::test {
namespace {

using Comparing = AppTest;

// The text the board summary gives for a key, formatted and with its padding trimmed. This is what
// the panel is expected to display for that key.
QString shown(const PlancheStd& board, std::string_view key)
{
    return QString::fromStdString(BoardSummary::of(board).at(key).formatted()).trimmed();
}

// A new board cannot be compared with a saved version. An opened board whose width has been edited
// can, and Stop comparing then removes the comparison again.
TEST_F(Comparing, TheSavedVersionComesBackBesideTheEditedBoard)
{
    ASSERT_TRUE(start());
    frame().action(CommandId::FileNew)->trigger();
    EXPECT_FALSE(frame().commandState(CommandId::CompareWithSaved).enabled) << "a new board has no saved version";
    EXPECT_FALSE(frame().commandState(CommandId::StopComparing).enabled);

    CMareluneDoc* doc = app->OpenDocumentFile(copyOfFixture("retrofish_v1.mrl"));
    ASSERT_NE(doc, nullptr);
    const PlancheStd& board = doc->board();
    const double saved = board.getLargeur();
    // The width is raised by 4 and every change is reported, so the document takes the edit. The
    // file still holds the old width, which is kept in saved.
    doc->editedBoard().setLargeur(saved + 4);
    doc->OnBoardChanged(ChangeMask::everything());

    ASSERT_TRUE(frame().commandState(CommandId::CompareWithSaved).enabled);
    // The compared board is read back from the file, so its width is the old one. Its name is the
    // file name without the folder.
    frame().action(CommandId::CompareWithSaved)->trigger();
    ASSERT_NE(doc->comparedBoard(), nullptr);
    EXPECT_DOUBLE_EQ(doc->comparedBoard()->getLargeur(), saved);
    EXPECT_EQ(doc->comparedName(), QStringLiteral("retrofish_v1.mrl"));
    EXPECT_TRUE(board.isModified()) << "comparing changes nothing of the board";

    CDlgCartouche* panel = app->cartouche();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->comparison()->isHidden());
    EXPECT_TRUE(panel->comparison()->title().contains(QStringLiteral("retrofish_v1.mrl")));
    // The false column shows the edited board and the true column the compared one. The widened
    // value makes the two columns differ.
    EXPECT_EQ(panel->comparedText("largeur", false), shown(board, "largeur"));
    EXPECT_EQ(panel->comparedText("largeur", true), shown(*doc->comparedBoard(), "largeur"));
    EXPECT_NE(panel->comparedText("largeur", false), panel->comparedText("largeur", true));
    EXPECT_EQ(panel->comparedText("volume", true), shown(*doc->comparedBoard(), "volume"));

    ASSERT_TRUE(frame().commandState(CommandId::StopComparing).enabled);
    // Stopping drops the compared board, hides the comparison group and disables the command until
    // something is compared again.
    frame().action(CommandId::StopComparing)->trigger();
    EXPECT_EQ(doc->comparedBoard(), nullptr);
    EXPECT_TRUE(panel->comparison()->isHidden());
    EXPECT_FALSE(frame().commandState(CommandId::StopComparing).enabled);
}

TEST_F(Comparing, CompareWithReadsTheBoardChosenAndACancelChangesNothing)
{
    ASSERT_TRUE(start());
    CMareluneDoc* doc = app->OpenDocumentFile(copyOfFixture("gun_v41.mrl"));
    ASSERT_NE(doc, nullptr);
    // No file name is queued, so the open dialog counts as cancelled and nothing is compared.
    frame().action(CommandId::CompareWith)->trigger();  // cancelled: no name
    EXPECT_EQ(doc->comparedBoard(), nullptr);

    // Read straight from the test data folder without making a copy. An empty message list shows
    // the board was read without any complaint.
    prompts.fileNames.push_back(QStringLiteral(MARELUNE_TEST_DATA "/windsurf_v4.mrl"));
    frame().action(CommandId::CompareWith)->trigger();
    ASSERT_NE(doc->comparedBoard(), nullptr);
    EXPECT_EQ(doc->comparedBoard()->getNom(), "Freeride 250");
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(Comparing, ThePanelsMorePartShowsTheShapesFurtherNumbers)
{
    ASSERT_TRUE(start());
    CMareluneDoc* doc = app->OpenDocumentFile(copyOfFixture("gun_v41.mrl"));
    ASSERT_NE(doc, nullptr);
    CDlgCartouche* panel = app->cartouche();
    ASSERT_NE(panel, nullptr);
    // The More part is found as the parent widget of one of its labels, which is named by key.
    QWidget* more = panel->findChild<QLabel*>(QStringLiteral("more-planArea"))->parentWidget();
    EXPECT_TRUE(more->isHidden());
    // The same button toggles the More part both open and shut.
    panel->moreButton()->click();
    EXPECT_FALSE(more->isHidden());
    for (const std::string_view key : {"planArea", "planAreaCentre", "volumeCentre", "surfaceArea", "bottomOverCurve"})
        EXPECT_EQ(panel->moreText(key), shown(doc->board(), key)) << key;
    panel->moreButton()->click();
    EXPECT_TRUE(more->isHidden());
}

}  // namespace
}  // namespace marelune::test
