// Board > Scale...: the dimensions kept in proportion while one is typed, a volume reached by the
// width and thickness (the fields it decides greyed), a typed length that is no length refused,
// and the board taking the scaled shape as one step of the history, which the panel follows.
#include "test_app_support.h"

#include "app/CDlgScale.h"
#include "io/BoardFile.h"
#include "io/BoardSession.h"
#include "views/LengthField.h"

#include <QCheckBox>
#include <QDoubleSpinBox>

namespace marelune::test {
namespace {

using ScaleDialog = ViewTest;

TEST_F(ScaleDialog, KeptProportionsFollowTheDimensionTyped)
{
    const PlancheStd& board = doc->board();
    CDlgScale dialog(board, prompts);
    dialog.keepProportions()->setChecked(true);
    dialog.lengthField()->setCm(board.getLongueur() * 1.1);
    emit dialog.lengthField()->editingFinished();
    EXPECT_NEAR(dialog.widthField()->cm(), board.getLargeur() * 1.1, 0.01);
    EXPECT_NEAR(dialog.thicknessField()->cm(), board.getEpaisseur() * 1.1, 0.01);
    dialog.accept();
    ASSERT_TRUE(dialog.result());
    EXPECT_NEAR(dialog.result()->longueur, board.getLongueur() * 1.1, 0.01);
    EXPECT_NEAR(dialog.result()->epaisseur, board.getEpaisseur() * 1.1, 0.01);
}

TEST_F(ScaleDialog, AVolumeIsReachedAndTheBoardTakesIt)
{
    PlancheStd& board = doc->editedBoard();
    const double width = board.getLargeur();
    const double litres = board.getVolume() * 0.001 * 1.1;
    CDlgScale dialog(board, prompts);
    dialog.volumeTarget()->setChecked(true);
    EXPECT_FALSE(dialog.widthField()->isEnabled());
    EXPECT_FALSE(dialog.thicknessField()->isEnabled());
    EXPECT_TRUE(dialog.lengthField()->isEnabled());
    dialog.volume()->setValue(litres);
    dialog.accept();
    ASSERT_TRUE(dialog.result());

    const int refreshes = host.cartoucheRefreshes;
    const std::string original = BoardFile::text(board, doc->scene());
    doc->takeScaledShape(*dialog.result());
    EXPECT_NEAR(board.getVolume() * 0.001, litres, 0.05);
    EXPECT_GT(board.getLargeur(), width);
    EXPECT_TRUE(board.isModified());
    EXPECT_GT(host.cartoucheRefreshes, refreshes);

    ASSERT_EQ(doc->session().undoKind(), EditKind::Scale);
    doc->undo();
    EXPECT_EQ(BoardFile::text(board, doc->scene()), original);
}

TEST_F(ScaleDialog, ALengthThatIsNoLengthIsRefused)
{
    CDlgScale dialog(doc->board(), prompts);
    for (const QString& typed : {QStringLiteral("long"), QStringLiteral("-20")}) {
        dialog.lengthField()->setText(typed);
        dialog.accept();
        EXPECT_FALSE(dialog.result()) << typed.toStdString();
    }
    EXPECT_EQ(prompts.messages.size(), 2u);
}

}  // namespace
}  // namespace marelune::test
