// Autosave and recovery: a session killed in the middle of an edit leaves a copy from which the
// next start recovers the edited board, never touching the board's own file; the copies follow
// the board's saved state; and each answer to the recovery question does what it says.
#include "test_app_support.h"

#include "app/AutoSave.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace marelune {
namespace {

using Answer = UserPrompts::Answer;

class RecoveryTest : public test::AppTest {
protected:
    QString recoveryFolder() const { return folder.filePath(QStringLiteral("recovery")); }
    QStringList copies() const
    {
        return QDir(recoveryFolder()).entryList({QStringLiteral("*.mrl"), QStringLiteral("*.path")}, QDir::Files);
    }
    // A copy left by a session that no longer runs, of the board whose own file is `original`.
    void leaveOrphan(const QString& original)
    {
        QDir().mkpath(recoveryFolder());
        QFile::copy(QStringLiteral(MARELUNE_TEST_DATA "/gun_v41.mrl"), recoveryFolder() + QStringLiteral("/ended-1.mrl"));
        QFile path(recoveryFolder() + QStringLiteral("/ended-1.path"));
        ASSERT_TRUE(path.open(QIODevice::WriteOnly));
        path.write(original.toUtf8());
    }
    static QByteArray bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(RecoveryTest, BoardOfAKilledSessionIsRecoveredAsEdited)
{
    const QString board = copyOfFixture(QStringLiteral("template.mrl"), QStringLiteral("board.mrl"));
    const QByteArray saved = bytes(board);

    QProcess session;
    session.start(QStringLiteral(MARELUNE_KILLED_SESSION), {recoveryFolder(), board});
    QByteArray output;
    while (!output.contains("saved") && session.waitForReadyRead(60000))
        output += session.readAllStandardOutput();
    ASSERT_TRUE(output.contains("saved")) << session.readAllStandardError().toStdString();
    session.kill();  // SIGKILL: nothing is cleaned up
    ASSERT_TRUE(session.waitForFinished(10000));

    prompts.answers = {Answer::Yes};
    ASSERT_TRUE(start());
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_TRUE(prompts.questions[0].contains(board));
    ASSERT_EQ(app->documents().size(), 1);
    CMareluneDoc& doc = *app->documents().front();
    EXPECT_DOUBLE_EQ(doc.board().getScoop(), 15);
    EXPECT_TRUE(doc.isModified());
    EXPECT_EQ(doc.path(), board);  // Save goes to the board's own file
    EXPECT_EQ(bytes(board), saved);  // which the copies never touched
}

TEST_F(RecoveryTest, CopyIsKeptWhileTheBoardIsUnsavedAndGoesWithASaveOrAClose)
{
    ASSERT_TRUE(start({copyOfFixture(QStringLiteral("gun_v41.mrl"))}));
    CMareluneDoc& doc = *app->documents().front();
    AutoSave& autoSave = *app->autoSave();

    autoSave.saveNow();
    EXPECT_TRUE(copies().isEmpty()) << "an unmodified board needs no copy";
    modify(doc);
    autoSave.saveNow();
    EXPECT_EQ(copies().size(), 2);
    ASSERT_TRUE(doc.save(nullptr));
    EXPECT_TRUE(copies().isEmpty()) << "saved";

    modify(doc);
    autoSave.saveNow();
    EXPECT_EQ(copies().size(), 2);
    prompts.answers = {Answer::No};
    ASSERT_TRUE(closeFrame(activeChild()));
    EXPECT_TRUE(copies().isEmpty()) << "closed without saving";
}

TEST_F(RecoveryTest, EachAnswerToTheRecoveryQuestion)
{
    struct Case {
        const char* what;
        Answer answer;
        int documents;
        bool copyKept;
    };
    const Case cases[] = {
        {"recover", Answer::Yes, 1, false},
        {"discard", Answer::No, 0, false},
        {"decide later", Answer::Cancel, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        prompts.questions.clear();
        leaveOrphan(QString());
        prompts.answers = {c.answer};
        ASSERT_TRUE(start());
        EXPECT_EQ(prompts.questions.size(), 1u);
        EXPECT_EQ(app->documents().size(), c.documents);
        EXPECT_EQ(QFileInfo::exists(recoveryFolder() + QStringLiteral("/ended-1.mrl")), c.copyKept);
    }
}

TEST_F(RecoveryTest, CopyOlderThanTheSavedBoardIsDroppedWithoutAsking)
{
    const QString board = copyOfFixture(QStringLiteral("template.mrl"), QStringLiteral("board.mrl"));
    leaveOrphan(board);
    QFile copy(recoveryFolder() + QStringLiteral("/ended-1.mrl"));
    ASSERT_TRUE(copy.open(QIODevice::ReadWrite));
    ASSERT_TRUE(copy.setFileTime(QDateTime::currentDateTime().addSecs(-600), QFileDevice::FileModificationTime));
    copy.close();
    ASSERT_TRUE(start());
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_TRUE(copies().isEmpty());
}

}  // namespace
}  // namespace marelune
