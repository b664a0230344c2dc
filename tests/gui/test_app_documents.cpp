// Boards as documents: New from the template, Open with its errors, Save and Save as.
#include "test_app_support.h"

#include "io/BoardFileWriter.h"
#include "app/CDlgCartouche.h"
#include "app/RecentFileList.h"
#include "views/CommandIds.h"
#include "views/Vue3d.h"

#include <QAction>
#include <QFileInfo>
#include <QRegularExpression>

#include <sstream>

namespace marelune::test {
namespace {

using Documents = AppTest;

// The board as its file would hold it; a value that rounds to zero is the same board whichever
// side of zero it came from.
std::string boardText(const PlancheStd& board)
{
    // Writes the board as file text and rewrites a negative zero such as "-0.00" as " 0.00". The
    // space keeps the width of the text. A value like "-0.001" does not match, because the zeros
    // must end at a word boundary.
    std::ostringstream out;
    BoardFileWriter::write(out, board);
    QString text = QString::fromLatin1(out.str());
    text.replace(QRegularExpression(QStringLiteral("-(0\\.0+)\\b")), QStringLiteral(" \\1"));
    return text.toStdString();
}

// A file that cannot be opened reads as empty bytes.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// New loads the template board untitled and unmodified in a 3D view. The "[*]" in the frame title
// is where Qt shows the modified mark. A board that has no file is not added to the recent list.
TEST_F(Documents, NewShowsTheTemplateBoardUntitledInA3dView)
{
    ASSERT_TRUE(start());
    frame().action(CommandId::FileNew)->trigger();

    ASSERT_EQ(app->documents().size(), 1);
    CMareluneDoc& doc = *app->documents().front();
    EXPECT_TRUE(doc.path().isEmpty());
    EXPECT_EQ(doc.title(), QStringLiteral("Untitled"));
    EXPECT_EQ(doc.board().getNom(), "Shortboard 6'0");
    EXPECT_FALSE(doc.isModified());
    EXPECT_GT(doc.board().getVolume(), 0);
    ASSERT_NE(activeChild(), nullptr);
    EXPECT_NE(qobject_cast<Vue3d*>(activeChild()->view()), nullptr);
    EXPECT_EQ(activeChild()->windowTitle(), QStringLiteral("Untitled[*]"));
    ASSERT_NE(app->cartouche(), nullptr);
    EXPECT_EQ(app->cartouche()->text(CDlgCartouche::Field::Name), QStringLiteral("Shortboard 6'0"));
    EXPECT_TRUE(app->recentFiles().files().isEmpty());
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(Documents, NewWithoutItsTemplateSaysSoAndLeavesNoDocument)
{
    ASSERT_TRUE(start());
    const QString missing = folder.filePath(QStringLiteral("no-template.mrl"));
    // The template path points at a file that does not exist, so New must fail with the usual
    // missing-file error and leave no frame behind.
    app->setTemplatePath(missing);
    frame().action(CommandId::FileNew)->trigger();

    EXPECT_TRUE(app->documents().isEmpty());
    EXPECT_TRUE(frame().childFrames().isEmpty());
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].icon, UserPrompts::Icon::Error);
    EXPECT_EQ(prompts.messages[0].text, QStringLiteral("File %1 missing or protected").arg(missing));
}

TEST_F(Documents, EveryGoodBoardFileOpensTitledAndListedAsRecent)
{
    ASSERT_TRUE(start());
    const char* fixtures[] = {"gun_v41.mrl", "minimal_v3.mrl", "retrofish_v1.mrl", "windsurf_v4.mrl", "template.mrl"};
    for (const char* name : fixtures) {
        const QString path = copyOfFixture(QString::fromLatin1(name));
        // The open dialog returns the queued name, so the Open command reads this copy. Each board
        // opened goes to the front of the recent list under its canonical path.
        prompts.fileNames.push_back(path);
        frame().action(CommandId::FileOpen)->trigger();
        ASSERT_FALSE(app->documents().isEmpty()) << name;
        CMareluneDoc& doc = *app->documents().back();
        EXPECT_EQ(doc.path(), path) << name;
        EXPECT_EQ(doc.viewKind, ViewKind::View3d) << name;
        EXPECT_TRUE(doc.board().isLoaded()) << name;
        EXPECT_GT(doc.board().getVolume(), 0) << name;
        EXPECT_EQ(activeChild()->document(), &doc) << name;
        EXPECT_EQ(frame().windowTitle(), QStringLiteral("Marelune - ") + QString::fromLatin1(name));
        EXPECT_EQ(app->recentFiles().files().value(0), RecentFileList::canonical(path)) << name;
    }
    EXPECT_EQ(app->documents().size(), 5);
    // The windsurf board's decoration image is not there: the shaper is told, and it opens.
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].icon, UserPrompts::Icon::Information);
    EXPECT_EQ(prompts.messages[0].text,
              QStringLiteral("Image file of decoration not found : %1").arg(folder.filePath(QStringLiteral("voile.bmp"))));
}

// Opening a path that is already open returns the same document and activates its frame. It adds
// no document and no frame, and it keeps the unsaved edits.
TEST_F(Documents, OpeningABoardAlreadyOpenOnlyActivatesIt)
{
    ASSERT_TRUE(start());
    const QString gun = copyOfFixture("gun_v41.mrl");
    CMareluneDoc* first = app->OpenDocumentFile(gun);
    ASSERT_NE(first, nullptr);
    modify(*first);
    app->OpenDocumentFile(copyOfFixture("minimal_v3.mrl"));
    ASSERT_NE(activeChild()->document(), first);

    EXPECT_EQ(app->OpenDocumentFile(gun), first);
    EXPECT_EQ(app->documents().size(), 2);
    EXPECT_EQ(frame().childFrames().size(), 2);
    EXPECT_EQ(activeChild()->document(), first);
    EXPECT_TRUE(first->isModified());  // not read again over the shaper's changes
}

TEST_F(Documents, ABadFileIsReportedWithItsLineAndCreatesNoDocument)
{
    ASSERT_TRUE(start());
    const char* fixtures[] = {"bad-number.mrl", "truncated.mrl", "too-many-slices.mrl", "bad-scene.mrl"};
    for (const char* name : fixtures) {
        prompts.messages.clear();
        // Each bad file is copied from the "bad" fixture folder under its own name. The line
        // number between the start and end of the message is not checked.
        const QString path = copyOfFixture(QStringLiteral("bad/") + QString::fromLatin1(name), QString::fromLatin1(name));
        EXPECT_EQ(app->OpenDocumentFile(path), nullptr) << name;
        ASSERT_EQ(prompts.messages.size(), 1u) << name;
        EXPECT_EQ(prompts.messages[0].icon, UserPrompts::Icon::Error);
        EXPECT_TRUE(prompts.messages[0].text.startsWith(QStringLiteral("File %1 : line ").arg(path)))
            << prompts.messages[0].text.toStdString();
        EXPECT_TRUE(prompts.messages[0].text.endsWith(QStringLiteral(" not valid")));
    }
    EXPECT_TRUE(app->documents().isEmpty());
    EXPECT_TRUE(frame().childFrames().isEmpty());
    EXPECT_TRUE(app->recentFiles().files().isEmpty());
}

// Save as proposes the board's base name without its extension. It then takes the new path, clears
// the modified flag and puts the copy first in the recent list.
TEST_F(Documents, SaveAsThenReopenGivesTheSameBoard)
{
    ASSERT_TRUE(start());
    CMareluneDoc* doc = app->OpenDocumentFile(copyOfFixture("windsurf_v4.mrl"));
    ASSERT_NE(doc, nullptr);
    modify(*doc);
    const QString copy = folder.filePath(QStringLiteral("copy.mrl"));
    prompts.fileNames.push_back(copy);

    frame().action(CommandId::FileSaveAs)->trigger();

    ASSERT_EQ(prompts.proposedNames.size(), 1u);
    EXPECT_EQ(prompts.proposedNames[0], QStringLiteral("windsurf_v4"));
    EXPECT_EQ(doc->path(), copy);
    EXPECT_FALSE(doc->isModified());
    EXPECT_EQ(activeChild()->windowTitle(), QStringLiteral("copy.mrl[*]"));
    EXPECT_EQ(app->recentFiles().files().value(0), RecentFileList::canonical(copy));

    prompts.messages.clear();
    // A standalone document reads the written copy, so the two boards can be compared through
    // their file text, scene and volume.
    CMareluneDoc reopened(*app);
    ASSERT_TRUE(reopened.OnOpenDocument(copy));
    EXPECT_EQ(boardText(reopened.board()), boardText(doc->board()));
    EXPECT_EQ(reopened.scene().background, doc->scene().background);
    EXPECT_EQ(reopened.scene().eclairage.position, doc->scene().eclairage.position);
    // The file keeps two decimals: the volume computed again agrees to a fraction of a percent.
    EXPECT_NEAR(reopened.board().getVolume(), doc->board().getVolume(), doc->board().getVolume() * 0.002);
    EXPECT_FALSE(reopened.isModified());
}

// Save on an untitled board opens the name dialog with an empty proposal.
TEST_F(Documents, SaveOfAnUntitledBoardAsksForAName)
{
    ASSERT_TRUE(start());
    CMareluneDoc* doc = app->OnFileNew();
    ASSERT_NE(doc, nullptr);
    const QString target = folder.filePath(QStringLiteral("my board.mrl"));
    prompts.fileNames.push_back(target);

    frame().action(CommandId::FileSave)->trigger();

    ASSERT_EQ(prompts.proposedNames.size(), 1u);
    EXPECT_TRUE(prompts.proposedNames[0].isEmpty());
    EXPECT_EQ(doc->path(), target);
    EXPECT_TRUE(QFileInfo::exists(target));
    EXPECT_EQ(activeChild()->windowTitle(), QStringLiteral("my board.mrl[*]"));

    // Saved once, Save writes to the same file without asking.
    modify(*doc);
    // Once the board has a path, Save writes without a dialog, so the count of proposed names
    // stays at one.
    frame().action(CommandId::FileSave)->trigger();
    EXPECT_EQ(prompts.proposedNames.size(), 1u);
    EXPECT_FALSE(doc->isModified());
    EXPECT_TRUE(contents(target).contains("(changed)"));
}

// A save to a folder that does not exist reports the path. It keeps the document's old path and
// its modified flag, and it leaves the old file's bytes untouched.
TEST_F(Documents, AFailedSaveKeepsTheBoardUnsavedAndThePreviousFile)
{
    ASSERT_TRUE(start());
    const QString path = copyOfFixture("gun_v41.mrl");
    const QByteArray before = contents(path);
    CMareluneDoc* doc = app->OpenDocumentFile(path);
    ASSERT_NE(doc, nullptr);
    modify(*doc);

    const QString unwritable = folder.filePath(QStringLiteral("no-such-folder/gun.mrl"));
    prompts.fileNames.push_back(unwritable);
    EXPECT_FALSE(doc->saveAs(nullptr));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, QStringLiteral("File %1 missing or protected").arg(unwritable));
    EXPECT_EQ(doc->path(), path);
    EXPECT_TRUE(doc->isModified());
    EXPECT_EQ(contents(path), before);
}

// Saving under a .wrl name changes neither the document's path nor its title nor its modified
// flag. The recent list still starts with the original board.
TEST_F(Documents, SaveAsVrmlLeavesTheDocumentAsItWas)
{
    ASSERT_TRUE(start());
    const QString path = copyOfFixture("gun_v41.mrl");
    CMareluneDoc* doc = app->OpenDocumentFile(path);
    ASSERT_NE(doc, nullptr);
    modify(*doc);
    prompts.fileNames.push_back(folder.filePath(QStringLiteral("gun.wrl")));

    doc->saveAs(nullptr);

    // Whether this build writes the model or says it cannot, the board stays the document's.
    EXPECT_EQ(doc->path(), path);
    EXPECT_EQ(doc->title(), QStringLiteral("gun_v41.mrl"));
    EXPECT_TRUE(doc->isModified());
    EXPECT_EQ(app->recentFiles().files().value(0), RecentFileList::canonical(path));
}

}  // namespace
}  // namespace marelune::test
