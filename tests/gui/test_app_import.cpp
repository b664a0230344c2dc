// Opening a .brd board in the desktop program: it becomes a new, unnamed and modified board whose
// first save asks for a name, and a file that cannot be imported leaves no document behind.
#include "test_app_support.h"

namespace marelune {
namespace {

class ImportTest : public test::AppTest {};

TEST_F(ImportTest, BrdBoardOpensAsANewUnsavedBoard)
{
    ASSERT_TRUE(start());
    const QString brd = copyOfFixture(QStringLiteral("brd/shortboard.brd"), QStringLiteral("shortboard.brd"));
    CMareluneDoc* doc = app->OpenDocumentFile(brd);
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(doc->path().isEmpty());
    EXPECT_EQ(doc->title(), QStringLiteral("Untitled"));
    EXPECT_TRUE(doc->isModified());
    EXPECT_GT(doc->board().getVolume(), 0);

    const QString saved = folder.filePath(QStringLiteral("shortboard.mrl"));
    prompts.fileNames = {saved};
    ASSERT_TRUE(doc->save(nullptr));
    EXPECT_EQ(prompts.proposedNames.size(), 1u) << "the first save asks for a name";
    EXPECT_EQ(doc->path(), saved);
    EXPECT_FALSE(doc->isModified());
}

TEST_F(ImportTest, BrdThatCannotBeImportedLeavesNoDocument)
{
    ASSERT_TRUE(start());
    const QString brd = copyOfFixture(QStringLiteral("brd/encrypted.brd"), QStringLiteral("encrypted.brd"));
    EXPECT_EQ(app->OpenDocumentFile(brd), nullptr);
    EXPECT_TRUE(app->documents().isEmpty());
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains(QStringLiteral("encrypted board files cannot be read")));
}

}  // namespace
}  // namespace marelune
