// File > Export... as the shaper goes through it: the export dialog (format, unit, resolution,
// lines, true curves, the cut's settings, the note on what .brd leaves out), then the real save
// dialog where the file's name is typed, then the file on disk.
#include "test_app_support.h"

#include "app/CDlgExport.h"
#include "views/CommandIds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>


namespace marelune::test {
namespace {

// The scripted answers, but the program's own save dialog, so that the test types in it.
class RealSaveDialog : public ScriptedPrompts {
public:
    QString saveFileName(QWidget* owner, const QString& proposed, const QString& filter) override
    {
        return UserPrompts::saveFileName(owner, proposed, filter);
    }
};

// Types `name` in the file dialog, in `folder`, and presses Enter.
void typeFileName(QFileDialog& files, const QString& folder, const QString& name)
{
    files.setDirectory(folder);
    auto* field = files.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(field, nullptr);
    field->clear();
    QTest::keyClicks(field, name);
    QTest::keyClick(field, Qt::Key_Return);
}

class ExportDialog : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_TRUE(start());
        doc = app->OpenDocumentFile(copyOfFixture("template.mrl"));
        ASSERT_NE(doc, nullptr);
    }

    QByteArray contentsOf(const QString& name)
    {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    UserPrompts& answers() override { return saveDialog; }

    RealSaveDialog saveDialog;
    CMareluneDoc* doc = nullptr;
};

TEST_F(ExportDialog, WritesTheFileNamedInTheSaveDialog)
{
    struct Case {
        int format, units, lines;
        bool fine;
        QString typed, written;
        bool linesOffered;
        std::vector<QByteArray> present, absent;
    };
    const Case cases[] = {
        // A DXF of the outline alone, in cm; the name typed without extension gets ".dxf".
        {2, 1, 1, false, "outline", "outline.dxf", true,
         {"\r\nOUTLINE\r\n", "$INSUNITS\r\n70\r\n5\r\n"}, {"ROCKER", "SLICE_"}},
        // An STL is the whole board: the choice of lines is greyed.
        {0, 0, 0, true, "board.stl", "board.stl", false, {"Marelune board, units=mm"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written.toStdString());
        QString proposed;
        bool linesOffered = !c.linesOffered;
        bool fineOffered = false;
        inModal<CDlgExport>([&](CDlgExport& dialog) {
            dialog.format()->setCurrentIndex(c.format);
            dialog.units()->setCurrentIndex(c.units);
            dialog.fine()->setChecked(c.fine);
            linesOffered = dialog.curves()->isEnabled();
            fineOffered = dialog.fine()->isEnabled();
            if (linesOffered)
                dialog.curves()->setCurrentIndex(c.lines);
            inModal<QFileDialog>([&](QFileDialog& files) {
                proposed = files.selectedFiles().value(0);
                typeFileName(files, folder.path(), c.typed);
            });
            QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        frame().action(CommandId::Export)->trigger();

        EXPECT_EQ(linesOffered, c.linesOffered);
        EXPECT_EQ(fineOffered, !c.linesOffered);  // the resolution is a mesh's, the lines a drawing's
        EXPECT_TRUE(proposed.endsWith("template." + QFileInfo(c.written).suffix())) << proposed.toStdString();
        const QByteArray written = contentsOf(c.written);
        ASSERT_FALSE(written.isEmpty());
        for (const QByteArray& text : c.present)
            EXPECT_TRUE(written.contains(text)) << text.toStdString();
        for (const QByteArray& text : c.absent)
            EXPECT_FALSE(written.contains(text)) << text.toStdString();
    }
    EXPECT_FALSE(QFile::exists(folder.filePath("outline.mrl")));
    EXPECT_FALSE(doc->isModified());
    EXPECT_TRUE(saveDialog.messages.empty());
}

TEST_F(ExportDialog, WritesShopFilesWithTheirOwnSettings)
{
    // The windsurf board has fittings and a decoration, which a .brd file cannot hold.
    CMareluneDoc* windsurf = app->OpenDocumentFile(copyOfFixture("windsurf_v4.mrl"));
    ASSERT_NE(windsurf, nullptr);
    const std::size_t messages = saveDialog.messages.size();  // its image is not beside it: a warning
    struct Case {
        int format;
        bool splines;
        int cut;
        double kerf, feed;
        QString typed, written;
        bool noteShown, unitsOffered, cutOffered, splinesOffered;
        std::vector<QByteArray> present;
    };
    const Case cases[] = {
        {4, false, 0, 0, 300, "shop", "shop.brd", true, false, false, false, {"p07 : V4.4\n", "p33 : (\n"}},
        {5, false, 1, 1.5, 250, "cut", "cut.nc", false, false, true, false,
         {"(Cut: profile", "(Kerf: 1.500 mm", "\nG21\nG90\nG0 ", " F250.0\n"}},
        {2, true, 0, 0, 300, "curves", "curves.dxf", false, true, false, true, {"\r\nAC1015\r\n", "\r\nSPLINE\r\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written.toStdString());
        bool noteShown = !c.noteShown, unitsOffered = false, cutOffered = false, splinesOffered = false;
        QString note;
        inModal<CDlgExport>([&](CDlgExport& dialog) {
            dialog.format()->setCurrentIndex(c.format);
            noteShown = dialog.leftOutNote()->isVisibleTo(&dialog);
            note = dialog.leftOutNote()->text();
            unitsOffered = dialog.units()->isEnabled();
            cutOffered = dialog.cut()->isEnabled() && dialog.kerf()->isEnabled() && dialog.feed()->isEnabled();
            splinesOffered = dialog.splines()->isEnabled();
            dialog.splines()->setChecked(c.splines);
            dialog.cut()->setCurrentIndex(c.cut);
            dialog.kerf()->setValue(c.kerf);
            dialog.feed()->setValue(c.feed);
            inModal<QFileDialog>([&](QFileDialog& files) { typeFileName(files, folder.path(), c.typed); });
            QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        frame().action(CommandId::Export)->trigger();

        EXPECT_EQ(noteShown, c.noteShown);
        EXPECT_EQ(note.toStdString(),
                  "A .brd file has no place for this board's fittings and decoration: they are left out.");
        EXPECT_EQ(unitsOffered, c.unitsOffered);
        EXPECT_EQ(cutOffered, c.cutOffered);
        EXPECT_EQ(splinesOffered, c.splinesOffered);
        const QByteArray written = contentsOf(c.written);
        ASSERT_FALSE(written.isEmpty());
        for (const QByteArray& text : c.present)
            EXPECT_TRUE(written.contains(text)) << text.toStdString();
    }
    EXPECT_FALSE(windsurf->isModified());
    EXPECT_EQ(saveDialog.messages.size(), messages);
}

}  // namespace
}  // namespace marelune::test
