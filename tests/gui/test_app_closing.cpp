// Closing boards and quitting: the save question, its three answers, and Quit stopping at a
// board whose closing was refused.
#include "test_app_support.h"
#include "support/BoardTestAccess.h"

#include "views/CommandIds.h"

#include <QAction>

namespace marelune::test {
namespace {

using Closing = AppTest;
using Answer = UserPrompts::Answer;

// Reads the whole file as bytes. A file that cannot be opened reads as empty, so the tests judge a
// save only by whether these bytes changed.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Closing the only view of an unmodified board asks no question and removes the document. The
// frame then falls back to the no-board menu bar and toolbar.
TEST_F(Closing, AnUnmodifiedBoardClosesWithoutAQuestion)
{
    ASSERT_TRUE(start());
    ASSERT_NE(app->OpenDocumentFile(copyOfFixture("gun_v41.mrl")), nullptr);
    EXPECT_TRUE(closeFrame(activeChild()));
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_TRUE(app->documents().isEmpty());
    EXPECT_EQ(frame().shownMenuBar(), MenuBar::NoBoard);
    EXPECT_EQ(frame().shownToolbar(), MenuBar::NoBoard) << "no view's buttons are left without a view";
    // Runs deletions that are still queued, so anything only marked for deletion is gone before
    // the summary panel is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app->cartouche(), nullptr) << "no summary panel is left with no board to show";
}

TEST_F(Closing, AModifiedBoardAsksAndFollowsTheAnswer)
{
    // Each answer to the save question, with whether the frame closes and whether the file on disk
    // changes. Cancel keeps the board open and unsaved, No closes it unsaved, and Yes saves it and
    // closes it.
    struct Case {
        Answer answer;
        bool closes;
        bool saved;
    };
    const Case cases[] = {{Answer::Cancel, false, false}, {Answer::No, true, false}, {Answer::Yes, true, true}};
    ASSERT_TRUE(start());
    for (const Case& c : cases) {
        const QString path = copyOfFixture("gun_v41.mrl");
        // The bytes are kept before the board is opened, so the saved flag can be judged by
        // comparing the file against them afterwards.
        const QByteArray before = contents(path);
        CMareluneDoc* doc = app->OpenDocumentFile(path);
        ASSERT_NE(doc, nullptr);
        modify(*doc);
        // Earlier questions are cleared so that this round counts exactly one. The queue of
        // answers holds the single reply the prompt gives.
        prompts.questions.clear();
        prompts.answers = {c.answer};

        EXPECT_EQ(closeFrame(activeChild()), c.closes) << int(c.answer);
        ASSERT_EQ(prompts.questions.size(), 1u);
        // The question text is matched exactly, including its doubled space and the space before
        // the question mark.
        EXPECT_EQ(prompts.questions[0], QStringLiteral("Board  %1 has changed.\n Do you want to save it ?").arg(path));
        EXPECT_EQ(app->documents().contains(doc), !c.closes) << int(c.answer);
        EXPECT_EQ(contents(path) != before, c.saved) << int(c.answer);
        // After Cancel the board is still in the active frame. Clearing its modified flag through
        // the test access lets the next close go through without a question, so the next round
        // starts with no board open.
        if (!c.closes) {
            EXPECT_EQ(activeChild()->document(), doc);
            BoardTestAccess::modified(doc->editedBoard()) = false;
            ASSERT_TRUE(closeFrame(activeChild()));
        }
    }
}

// Design mode opens a second child frame on the same document. Closing the first of the two views
// of a modified board asks nothing. Only closing the last view asks, and Cancel there refuses the
// close.
TEST_F(Closing, OnlyTheLastViewOfABoardAsks)
{
    ASSERT_TRUE(start());
    CMareluneDoc* doc = app->OpenDocumentFile(copyOfFixture("gun_v41.mrl"));
    ASSERT_NE(doc, nullptr);
    frame().action(CommandId::DesignMode)->trigger();
    ASSERT_EQ(frame().childFrames().size(), 2);
    modify(*doc);

    EXPECT_TRUE(closeFrame(activeChild()));
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_TRUE(app->documents().contains(doc));

    prompts.answers = {Answer::Cancel};
    EXPECT_FALSE(closeFrame(activeChild()));
    EXPECT_EQ(prompts.questions.size(), 1u);
}

// No file name is queued, so the dialog that follows Yes returns none and counts as cancelled.
// Close fails after one proposed name. The second Yes answers the question asked again when Quit
// reaches the board.
TEST_F(Closing, YesOnAnUntitledBoardThenCancellingTheFileDialogKeepsItOpen)
{
    ASSERT_TRUE(start());
    CMareluneDoc* doc = app->OnFileNew();
    ASSERT_NE(doc, nullptr);
    modify(*doc);
    prompts.answers = {Answer::Yes, Answer::Yes};  // the file dialogs are cancelled

    EXPECT_FALSE(closeFrame(activeChild()));
    EXPECT_EQ(prompts.proposedNames.size(), 1u);
    EXPECT_TRUE(app->documents().contains(doc));

    // Quit then stops with that board still open.
    EXPECT_FALSE(frame().close());
    EXPECT_TRUE(frame().isVisible());
    EXPECT_TRUE(app->documents().contains(doc));
}

// With a name queued, Yes writes the untitled board there and the close succeeds. The written text
// holds the "(changed)" mark that the modified board carries.
TEST_F(Closing, YesSavesAnUntitledBoardUnderTheNameChosen)
{
    ASSERT_TRUE(start());
    CMareluneDoc* doc = app->OnFileNew();
    ASSERT_NE(doc, nullptr);
    modify(*doc);
    const QString target = folder.filePath(QStringLiteral("kept.mrl"));
    prompts.answers = {Answer::Yes};
    prompts.fileNames = {target};

    EXPECT_TRUE(closeFrame(activeChild()));
    EXPECT_TRUE(contents(target).contains("(changed)"));
    EXPECT_TRUE(app->documents().isEmpty());
}

// Two targets are tried: one in a folder that does not exist, and one with the .wrl name. Both
// leave the document open and still modified. Clearing the flag then lets each round's frame close
// before the next round.
TEST_F(Closing, ASaveThatFailsOrOnlyExportsKeepsTheBoardOpen)
{
    ASSERT_TRUE(start());
    const QString unwritable = folder.filePath(QStringLiteral("no-such-folder/board.mrl"));
    // A VRML model cannot be read back as a board: closing after writing one would lose it.
    const QString model = folder.filePath(QStringLiteral("board.wrl"));
    for (const QString& target : {unwritable, model}) {
        CMareluneDoc* doc = app->OnFileNew();
        ASSERT_NE(doc, nullptr);
        modify(*doc);
        prompts.answers = {Answer::Yes};
        prompts.fileNames = {target};

        EXPECT_FALSE(closeFrame(activeChild())) << target.toStdString();
        EXPECT_TRUE(app->documents().contains(doc));
        EXPECT_TRUE(doc->isModified());
        BoardTestAccess::modified(doc->editedBoard()) = false;
        ASSERT_TRUE(closeFrame(activeChild()));
    }
    // Only the first message is checked. It is the error for the unwritable target, which was
    // tried first.
    ASSERT_FALSE(prompts.messages.empty());
    EXPECT_EQ(prompts.messages[0].icon, UserPrompts::Icon::Error);
    EXPECT_EQ(prompts.messages[0].text, QStringLiteral("File %1 missing or protected").arg(unwritable));
}

// Three boards are open and only the first is modified. Quit closes the two unmodified ones
// without a question and stops at the one whose question gets Cancel.
TEST_F(Closing, QuitClosesTheBoardsAndStopsAtOneThatRefuses)
{
    ASSERT_TRUE(start());
    CMareluneDoc* refusing = app->OpenDocumentFile(copyOfFixture("gun_v41.mrl"));
    ASSERT_NE(refusing, nullptr);
    modify(*refusing);
    ASSERT_NE(app->OpenDocumentFile(copyOfFixture("minimal_v3.mrl")), nullptr);
    ASSERT_NE(app->OpenDocumentFile(copyOfFixture("windsurf_v4.mrl")), nullptr);
    prompts.answers = {Answer::Cancel};

    frame().action(CommandId::AppExit)->trigger();
    // Runs queued deletions so that the closed boards' frames are really gone before counting what
    // is left.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(frame().isVisible());
    ASSERT_EQ(app->documents().size(), 1);
    EXPECT_EQ(app->documents().front(), refusing);
    EXPECT_EQ(prompts.questions.size(), 1u);

    // Once the board may go, Quit closes everything.
    prompts.answers = {Answer::No};
    // With No as the answer, the remaining board may close, so Quit goes through and hides the
    // main window.
    frame().action(CommandId::AppExit)->trigger();
    EXPECT_FALSE(frame().isVisible());
    EXPECT_TRUE(app->documents().isEmpty());
}

}  // namespace
}  // namespace marelune::test
