// The properties sheet: each page writes what the shaper typed through the board's operations,
// a refused entry keeps the sheet open with its message and writes nothing, Cancel changes
// nothing; and the help, tip of the day and about box of the ? menu.
#include "test_app_support.h"

#include "app/CAboutDlg.h"
#include "app/CDlgExport.h"
#include "app/CDlgAstuces.h"
#include "app/CHelpWindow.h"
#include "app/properties/BoxesPage.h"
#include "app/properties/CDlgProprietes.h"
#include "app/properties/ColourSwatch.h"
#include "app/properties/ColoursPage.h"
#include "app/properties/DecorationPage.h"
#include "app/properties/GridLinesPage.h"
#include "app/properties/NameSizePage.h"
#include "app/properties/ParametersPage.h"
#include "geometry/Boitier.h"
#include "views/CommandIds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <functional>

namespace marelune::test {
namespace {

class Properties : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_TRUE(start());
        setSystemeCourant(SystemeMesure::Cm);  // lengths typed in centimetres
        doc = app->OpenDocumentFile(copyOfFixture("windsurf_v4.mrl"));
        ASSERT_NE(doc, nullptr);
        board().setModified(false);
        prompts.messages.clear();  // the missing decoration image's warning
        sheet = std::make_unique<CDlgProprietes>(*doc, *settings);
    }
    void TearDown() override
    {
        sheet.reset();
        AppTest::TearDown();
    }
    PlancheStd& board() { return doc->board(); }
    static void type(QLineEdit* field, const QString& text)
    {
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    void pressApply() { QTest::mouseClick(sheet->buttons()->button(QDialogButtonBox::Apply), Qt::LeftButton); }

    CMareluneDoc* doc = nullptr;
    std::unique_ptr<CDlgProprietes> sheet;
};

TEST_F(Properties, PagesComeInTheirOrderAndApplyWaitsForAnEdit)
{
    QStringList captions;
    for (int i = 0; i < sheet->tabs()->count(); ++i)
        captions << sheet->tabs()->tabText(i);
    EXPECT_EQ(captions, (QStringList{"Name and Size", "Parameters", "Colors", "Grid and lines", "Boxes", "Decoration"}));
    QPushButton* apply = sheet->buttons()->button(QDialogButtonBox::Apply);
    EXPECT_FALSE(apply->isEnabled());
    type(sheet->page<NameSizePage>()->nameField(), "Slalom 275");
    EXPECT_TRUE(apply->isEnabled());
    pressApply();
    EXPECT_FALSE(apply->isEnabled());
    EXPECT_EQ(board().getNom(), "Slalom 275");
}

TEST_F(Properties, NameAndSizeStretchesTheBoardAndMovesTheLastSlice)
{
    const double length = board().getLongueur();
    const double lastStation = board().getSlices()[std::size_t(board().getSliceCount() - 1)].samples()[0].x;
    auto* page = sheet->page<NameSizePage>();
    type(page->field(NameSizePage::Length), QString::number(length + 10));
    type(page->field(NameSizePage::TailRocker), "1.5");
    type(page->shaperField(), "Someone");
    ASSERT_TRUE(sheet->apply());
    EXPECT_DOUBLE_EQ(board().getLongueur(), length + 10);
    EXPECT_NEAR(board().getSlices()[std::size_t(board().getSliceCount() - 1)].samples()[0].x, lastStation + 10, 1e-9);
    EXPECT_NEAR(board().getRocker(), 1.5, 1e-9);
    EXPECT_EQ(board().getAuteur(), "Someone");
    EXPECT_TRUE(board().isModified());
}

TEST_F(Properties, EachPageWritesItsValues)
{
    // Parameters: a slider writes its field; the setting follows the check box.
    auto* parameters = sheet->page<ParametersPage>();
    parameters->slider(ParametersPage::MeshesPerSlice)->setValue(30);
    EXPECT_EQ(parameters->field(ParametersPage::MeshesPerSlice)->text(), "30");
    parameters->realTime()->setChecked(true);
    // Colors: the colour dialog's choice, and the shine.
    auto* colours = sheet->page<ColoursPage>();
    prompts.colours.push_back(QColor(10, 20, 30));
    QTest::mouseClick(colours->boardColour()->changeButton(), Qt::LeftButton);
    colours->boardShine()->setValue(25);
    // Grid and lines.
    type(sheet->page<GridLinesPage>()->tailLineField(), "40");
    // Boxes: no more front straps, a mast foot of a new size.
    auto* boxes = sheet->page<BoxesPage>();
    boxes->count(BoxesPage::FrontStraps)->setValue(0);
    EXPECT_FALSE(boxes->field(BoxesPage::FrontStraps, BoxesPage::Width)->isEnabled());
    boxes->presence(BoxesPage::MastFoot)->setChecked(true);
    type(boxes->field(BoxesPage::MastFoot, BoxesPage::Length), "25");
    // Decoration: the record only.
    auto* decoration = sheet->page<DecorationPage>();
    type(decoration->fileField(), "logo.bmp");
    type(decoration->field(DecorationPage::Length), "40");
    type(decoration->field(DecorationPage::X), "100");

    QTest::mouseClick(sheet->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    EXPECT_EQ(sheet->result(), QDialog::Accepted);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(board().getMeshesPerSlice(), 30);
    EXPECT_EQ(settings->readInt("Recalcul", 0), 1);
    EXPECT_EQ(board().getCouleur(), rgb(10, 20, 30));
    EXPECT_EQ(board().getCoefReflexion(), 25);
    EXPECT_DOUBLE_EQ(board().getTailRefDistance(), 40);
    EXPECT_EQ(board().getFrontPairCount(), 0);
    ASSERT_NE(board().getPiedDeMat(), nullptr);
    EXPECT_DOUBLE_EQ(board().getPiedDeMat()->longueur, 25);
    EXPECT_EQ(board().getDecoration().fileName, "logo.bmp");
    EXPECT_DOUBLE_EQ(board().getDecoration().width, 40);
    EXPECT_DOUBLE_EQ(board().getDecorationPosition().x, 100);
}

TEST_F(Properties, ABadEntryKeepsTheSheetOpenAndWritesNothing)
{
    struct Case {
        const char* what;
        std::function<QLineEdit*(CDlgProprietes&)> field;
        QString text;
        QString message;  // its start
    };
    const Case cases[] = {
        {"length not a length", [](CDlgProprietes& s) { return s.page<NameSizePage>()->field(NameSizePage::Length); },
         "long", "Format error"},
        {"too many slices",
         [](CDlgProprietes& s) { return s.page<ParametersPage>()->field(ParametersPage::IntermediateSlices); }, "200",
         "Enter a whole number between 5 and 98."},
        {"grid step not a length", [](CDlgProprietes& s) { return s.page<GridLinesPage>()->gridField(); }, "x",
         "Format error"},
        {"fin too wide",
         [](CDlgProprietes& s) { return s.page<BoxesPage>()->field(BoxesPage::Fin, BoxesPage::Width); }, "50",
         "Enter a number between 0 and 20."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.messages.clear();
        CDlgProprietes fresh(*doc, *settings);
        type(fresh.page<NameSizePage>()->nameField(), "Renamed");
        QLineEdit* field = c.field(fresh);
        type(field, c.text);
        QTest::mouseClick(fresh.buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        EXPECT_NE(fresh.result(), QDialog::Accepted);
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_TRUE(prompts.messages[0].text.startsWith(c.message)) << prompts.messages[0].text.toStdString();
        EXPECT_TRUE(fresh.tabs()->currentWidget()->isAncestorOf(field));  // the sheet shows the refusing page
        EXPECT_NE(board().getNom(), "Renamed");
        EXPECT_FALSE(board().isModified());
    }
}

TEST_F(Properties, CancelLeavesTheBoardUntouched)
{
    const double length = board().getLongueur();
    type(sheet->page<NameSizePage>()->field(NameSizePage::Length), "300");
    sheet->page<BoxesPage>()->count(BoxesPage::RearStraps)->setValue(0);
    QTest::mouseClick(sheet->buttons()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    EXPECT_EQ(sheet->result(), QDialog::Rejected);
    EXPECT_DOUBLE_EQ(board().getLongueur(), length);
    EXPECT_GT(board().getRearPairCount(), 0);
    EXPECT_FALSE(board().isModified());
}

TEST_F(Properties, ExportWritesTheChosenFormatAndLeavesTheBoardUnsaved)
{
    CDlgExport dialog(*doc);
    dialog.format()->setCurrentIndex(0);  // STL
    dialog.units()->setCurrentIndex(1);   // cm
    dialog.fine()->setChecked(true);
    const QString stl = folder.filePath("board.stl");
    ASSERT_TRUE(dialog.exportTo(*doc, stl));
    QFile file(stl);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(80).startsWith("Marelune board, units=cm"));
    EXPECT_FALSE(board().isModified());
    EXPECT_FALSE(board().isFineMode());  // back to the resolution the views use

    EXPECT_FALSE(dialog.exportTo(*doc, folder.filePath("no-such-folder/board.stl")));
    EXPECT_EQ(prompts.messages.size(), 1u);
}

using HelpAndTips = AppTest;

TEST_F(HelpAndTips, F1InTheOutlineOpensItsTopic)
{
    ASSERT_TRUE(start());
    CMareluneDoc* doc = app->OpenDocumentFile(copyOfFixture("template.mrl"));
    ASSERT_NE(doc, nullptr);
    app->ShowView(*doc, ViewKind::Design);
    // Shortcuts reach the active window only.
    QApplication::setActiveWindow(&frame());
    QTest::keyClick(activeChild()->view(), Qt::Key_F1);
    CHelpWindow* help = frame().helpWindow();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->isValid());
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->currentPage(), CHelpWindow::urlOf("html\\conception2.htm#outline"));
    EXPECT_EQ(help->currentPage().toString(), "qthelp://org.marelune.help/doc/html/conception2.htm#outline");
}

TEST_F(HelpAndTips, TipsRunRoundAndTheBoxIsKept)
{
    CDlgAstuces tips(*settings, 39, nullptr);  // the 40th start shows the 20th tip
    EXPECT_EQ(tips.tipIndex(), 19);
    EXPECT_TRUE(tips.tipText().startsWith("You have read all the tips."));
    QTest::mouseClick(tips.nextButton(), Qt::LeftButton);
    EXPECT_EQ(tips.tipIndex(), 0);
    EXPECT_TRUE(tips.tipText().startsWith("To create a new board"));
    tips.showAtStartup()->click();
    EXPECT_EQ(settings->readInt("Astuces", 1), 0);
    tips.showAtStartup()->click();
    EXPECT_EQ(settings->readInt("Astuces", 0), 1);
}

TEST_F(HelpAndTips, AboutNamesTheVersionAndQt)
{
    CAboutDlg about;
    EXPECT_TRUE(about.text().contains(QStringLiteral(MARELUNE_VERSION)));
    EXPECT_TRUE(about.text().contains(QStringLiteral(QT_VERSION_STR)));
}

}  // namespace
}  // namespace marelune::test
