// The help window: links between help pages open in it, a single click on a contents entry
// opens its page, and the pictures are shown at their own size, so that their thin curves are
// not thinned into dashes by scaling.
#include "test_app_support.h"

#include "app/CHelpWindow.h"
#include "app/HelpBrowser.h"
#include "views/CommandIds.h"

#include <QAction>
#include <QHelpContentWidget>
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace marelune::test {
namespace {

using Help = AppTest;

// The help window opened at `topic`, ready to be clicked.
CHelpWindow* openHelpAt(CMainFrame& frame, const QString& topic)
{
    // Asks the frame to open its help and then fetches the window it made; the caller gets nullptr
    // if no window exists or the window reports itself invalid.
    frame.openHelp(topic);
    CHelpWindow* help = frame.helpWindow();
    if (!help || !help->isValid())
        return nullptr;
    // Gives the window a fixed size and lets the layout run, so link and entry positions are
    // settled before anything is clicked.
    help->resize(1000, 700);
    QApplication::processEvents();
    return help;
}

// The middle of the first link to `href` on the page shown, in the browser's viewport.
QPoint linkPosition(HelpBrowser& browser, const QString& href)
{
    // Walks every block and text fragment of the page, matching the anchor exactly, fragment part
    // included, for example "conception2.htm#carene".
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorHref() == href) {
                QTextCursor cursor(browser.document());
                // Aims at the middle character of the link's fragment, so the click lands on the
                // link and not on its edge.
                cursor.setPosition(it.fragment().position() + it.fragment().length() / 2);
                return browser.cursorRect(cursor).center();
            }
    // Returned when no link matches; callers treat a negative x as not found.
    return {-1, -1};
}

TEST_F(Help, ALinkInAPageOpensTheLinkedPageInTheHelpWindow)
{
    ASSERT_TRUE(start());
    CHelpWindow* help = openHelpAt(frame(), QStringLiteral("html\\demarrage.htm"));
    ASSERT_NE(help, nullptr);
    auto* browser = help->findChild<HelpBrowser*>();
    ASSERT_NE(browser, nullptr);
    for (const char* href : {"vue3d.htm", "conception2.htm#carene"}) {
        // Each click leaves the start page, so the start page is shown again before the next link
        // is looked for.
        help->showTopic(QStringLiteral("html\\demarrage.htm"));
        const QPoint at = linkPosition(*browser, QString::fromLatin1(href));
        ASSERT_GE(at.x(), 0) << href;
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        // The expected page is the help folder's page, including any #fragment of the link.
        EXPECT_EQ(help->currentPage(), CHelpWindow::urlOf(QStringLiteral("html/") + QString::fromLatin1(href)));
    }
}

TEST_F(Help, ASingleClickOnAContentsEntryOpensItsPage)
{
    ASSERT_TRUE(start());
    CHelpWindow* help = openHelpAt(frame(), QStringLiteral("html\\demarrage.htm"));
    ASSERT_NE(help, nullptr);
    auto* contents = help->findChild<QHelpContentWidget*>();
    ASSERT_NE(contents, nullptr);
    QAbstractItemModel* model = contents->model();
    // The contents model fills in asynchronously, so the test waits until it has a first row.
    ASSERT_TRUE(QTest::qWaitFor([model] { return model->rowCount() > 0; }));
    const QModelIndex start = model->index(0, 0);
    // The tree is expanded so the child entries have on-screen rectangles that can be clicked.
    contents->expandAll();
    QModelIndex threeD;
    for (int row = 0; row < model->rowCount(start); ++row)
        if (model->index(row, 0, start).data().toString() == QStringLiteral("The 3D view"))
            threeD = model->index(row, 0, start);
    ASSERT_TRUE(threeD.isValid());
    // A single press-and-release on the centre of the entry, with no double click.
    QTest::mouseClick(contents->viewport(), Qt::LeftButton, Qt::NoModifier, contents->visualRect(threeD).center());
    EXPECT_EQ(help->currentPage(), CHelpWindow::urlOf(QStringLiteral("html\\vue3d.htm")));
}

TEST_F(Help, ThePicturesAreShownAtTheirOwnSize)
{
    ASSERT_TRUE(start());
    CHelpWindow* help = openHelpAt(frame(), QStringLiteral("html\\demarrage.htm"));
    ASSERT_NE(help, nullptr);
    auto* browser = help->findChild<HelpBrowser*>();
    int pictures = 0;
    for (const char* page : {"html\\conception2.htm", "html\\vue3d.htm", "html\\proprietes.htm"}) {
        help->showTopic(QString::fromLatin1(page));
        for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (!format.isImageFormat())
                    continue;
                const QTextImageFormat image = format.toImageFormat();
                // Image names are relative to the page, so they are resolved against the page's
                // source before loading.
                const QUrl url = browser->source().resolved(QUrl(image.name()));
                // The picture is loaded through the browser itself, the same way it is loaded for
                // display.
                const QByteArray bytes = browser->loadResource(QTextDocument::ImageResource, url).toByteArray();
                const QImage picture = QImage::fromData(bytes);
                ASSERT_FALSE(picture.isNull()) << image.name().toStdString();
                // A width of zero or less means the page sets no width, so the picture is shown at
                // its natural width; a set width has to equal that width.
                const double shownWidth = image.width() > 0 ? image.width() : picture.width();
                EXPECT_EQ(shownWidth, picture.width()) << image.name().toStdString();
                ++pictures;
            }
    }
    // Requires at least six pictures over the three pages, so the size check cannot pass with none
    // found.
    EXPECT_GE(pictures, 6);
}

}  // namespace
}  // namespace marelune::test
