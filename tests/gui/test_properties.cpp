// The properties sheet: each page writes what the shaper typed through the board's operations,
// a refused entry keeps the sheet open with its message and writes nothing, Cancel changes
// nothing; every length field reads the chosen unit, and the decoration page loads and shows
// its picture; and the help, tip of the day and about box of the ? menu.
#include "test_app_support.h"
#include "support/BoardTestAccess.h"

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
#include "board/BoardSummary.h"
#include "geometry/Boitier.h"
#include "io/BoardFile.h"
#include "io/BoardSession.h"
#include "views/CommandIds.h"
#include "views/LengthField.h"
#include "views/Vue3d.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QImage>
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
        BoardTestAccess::modified(board()) = false;
        prompts.messages.clear();  // the missing decoration image's warning
        sheet = std::make_unique<CDlgProprietes>(*doc, *settings);
    }
    void TearDown() override
    {
        sheet.reset();
        AppTest::TearDown();
    }
    PlancheStd& board() { return doc->editedBoard(); }
    static void type(QLineEdit* field, const QString& text)
    {
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    void pressApply() { QTest::mouseClick(sheet->buttons()->button(QDialogButtonBox::Apply), Qt::LeftButton); }
    std::string fileText() const { return BoardFile::text(doc->board(), doc->scene()); }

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

// Apply writes only the fields the shaper typed in: the others, shown rounded, keep the board's
// own values, and a drawing accuracy of 2.5 stays 2.5. What one Apply wrote is one step of the
// history, which Undo takes back to the file's bytes.
TEST_F(Properties, ApplyWritesOnlyWhatWasTypedAsOneStep)
{
    const std::string original = fileText();
    const double thickness = board().getEpaisseur();
    const double noseRocker = board().getScoop();
    type(sheet->page<NameSizePage>()->nameField(), "Slalom 275");
    type(sheet->page<ParametersPage>()->field(ParametersPage::Value::Precision), "2.5");
    pressApply();
    EXPECT_EQ(board().getNom(), "Slalom 275");
    EXPECT_EQ(board().getEpaisseur(), thickness);
    EXPECT_EQ(board().getScoop(), noseRocker);
    EXPECT_EQ(board().getPrecision(), 2.5);
    EXPECT_EQ(CDlgProprietes(*doc, *settings).page<ParametersPage>()->field(ParametersPage::Value::Precision)->text(),
              "2.5");
    EXPECT_TRUE(board().isModified());
    EXPECT_EQ(doc->session().undoDepth(), 1u);
    EXPECT_EQ(doc->session().undoKind(), EditKind::Properties);

    doc->undo();
    EXPECT_EQ(fileText(), original);
    EXPECT_EQ(board().getNom(), "Freeride 250");
}

// A size no board has is applied only once the shaper says so; the answer No leaves the board
// as it was and the sheet open on the length.
TEST_F(Properties, AnAbsurdSizeAsksBeforeItIsApplied)
{
    const double length = board().getLongueur();
    type(sheet->page<NameSizePage>()->field(NameSizePage::Field::Length), "1");
    EXPECT_FALSE(sheet->apply());
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_TRUE(prompts.questions[0].startsWith("A board 1.0")) << prompts.questions[0].toStdString();
    EXPECT_EQ(board().getLongueur(), length);
    EXPECT_FALSE(doc->session().canUndo());

    prompts.answers.push_back(ScriptedPrompts::Answer::Yes);
    ASSERT_TRUE(sheet->apply());
    EXPECT_EQ(board().getLongueur(), 1);
    // The stations of the reference widths would lie off a board this short: none is claimed.
    EXPECT_EQ(BoardSummary::of(board()).at("tailRefWidth").formatted(), "-");
}

TEST_F(Properties, NameAndSizeStretchesTheBoardAndMovesTheLastSlice)
{
    const double length = board().getLongueur();
    const double lastStation = board().getSlices()[std::size_t(board().getSliceCount() - 1)].samples()[0].x;
    auto* page = sheet->page<NameSizePage>();
    type(page->field(NameSizePage::Field::Length), QString::number(length + 10));
    type(page->field(NameSizePage::Field::TailRocker), "1.5");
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
    parameters->slider(ParametersPage::Value::MeshesPerSlice)->setValue(30);
    EXPECT_EQ(parameters->field(ParametersPage::Value::MeshesPerSlice)->text(), "30");
    parameters->realTime()->setChecked(true);
    // Colors: the colour dialog's choice, and the shine.
    auto* colours = sheet->page<ColoursPage>();
    prompts.colours.push_back(QColor(10, 20, 30));
    QTest::mouseClick(colours->boardColour()->changeButton(), Qt::LeftButton);
    colours->boardShine()->setValue(25);
    // Grid and lines.
    type(sheet->page<GridLinesPage>()->tailLineField(), "40");
    EXPECT_EQ(sheet->page<GridLinesPage>()->noseLineField()->text().toStdString(),
              Mesure(std::fabs(board().getNoseRefDistance())).format(2))
        << "the distance from the nose, as the panel shows it";
    type(sheet->page<GridLinesPage>()->noseLineField(), "35");
    // Boxes: no more front straps, a mast foot of a new size.
    auto* boxes = sheet->page<BoxesPage>();
    boxes->count(BoxesPage::Row::FrontStraps)->setValue(0);
    EXPECT_FALSE(boxes->field(BoxesPage::Row::FrontStraps, BoxesPage::Dimension::Width)->isEnabled());
    boxes->presence(BoxesPage::Row::MastFoot)->setChecked(true);
    type(boxes->field(BoxesPage::Row::MastFoot, BoxesPage::Dimension::Length), "25");
    // Decoration: the record, and its picture loaded.
    auto* decoration = sheet->page<DecorationPage>();
    type(decoration->fileField(), "gun_v41-logo.bmp");
    type(decoration->field(DecorationPage::Field::Length), "40");
    type(decoration->field(DecorationPage::Field::X), "100");

    QTest::mouseClick(sheet->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    EXPECT_EQ(sheet->result(), QDialog::Accepted);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(board().getMeshesPerSlice(), 30);
    EXPECT_EQ(settings->readInt("Recalcul", 0), 1);
    EXPECT_EQ(board().getCouleur(), rgb(10, 20, 30));
    EXPECT_EQ(board().getCoefReflexion(), 25);
    EXPECT_DOUBLE_EQ(board().getTailRefDistance(), 40);
    EXPECT_DOUBLE_EQ(board().getNoseRefDistance(), -35) << "walked back from the nose";
    EXPECT_EQ(board().getFrontPairCount(), 0);
    ASSERT_NE(board().getPiedDeMat(), nullptr);
    EXPECT_DOUBLE_EQ(board().getPiedDeMat()->longueur(), 25);
    EXPECT_EQ(board().getDecoration().fileName, "gun_v41-logo.bmp");
    EXPECT_DOUBLE_EQ(board().getDecoration().width, 40);
    EXPECT_DOUBLE_EQ(board().getDecorationPosition().x, 100);
    EXPECT_TRUE(board().decorationLoaded());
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
        {"length not a length",
         [](CDlgProprietes& s) { return s.page<NameSizePage>()->field(NameSizePage::Field::Length); }, "long",
         "Length: Format error"},
        {"too many slices",
         [](CDlgProprietes& s) { return s.page<ParametersPage>()->field(ParametersPage::Value::IntermediateSlices); },
         "200", "Enter a whole number between 5 and 98."},
        {"grid step not a length", [](CDlgProprietes& s) { return s.page<GridLinesPage>()->gridField(); }, "x",
         "Step of the grid: Format error"},
        {"fin too wide",
         [](CDlgProprietes& s) { return s.page<BoxesPage>()->field(BoxesPage::Row::Fin, BoxesPage::Dimension::Width); },
         "50", "Fin, Width: The value must be between 0.00 and 20.00"},
        {"decoration length negative",
         [](CDlgProprietes& s) { return s.page<DecorationPage>()->field(DecorationPage::Field::Length); }, "-3",
         "Length: The value must be between 0.00 and "},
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

// The background is saved with the board: changing only it still asks to be saved.
TEST_F(Properties, AChangeOfTheSceneAloneNeedsSaving)
{
    prompts.colours.push_back(QColor(10, 20, 30));
    QTest::mouseClick(sheet->page<ColoursPage>()->background()->changeButton(), Qt::LeftButton);
    pressApply();
    EXPECT_FALSE(board().isModified());
    EXPECT_TRUE(doc->isModified());
    ASSERT_TRUE(doc->save(nullptr));
    EXPECT_FALSE(doc->isModified());
}

TEST_F(Properties, CancelLeavesTheBoardUntouched)
{
    const double length = board().getLongueur();
    type(sheet->page<NameSizePage>()->field(NameSizePage::Field::Length), "300");
    sheet->page<BoxesPage>()->count(BoxesPage::Row::RearStraps)->setValue(0);
    QTest::mouseClick(sheet->buttons()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    EXPECT_EQ(sheet->result(), QDialog::Rejected);
    EXPECT_DOUBLE_EQ(board().getLongueur(), length);
    EXPECT_GT(board().getRearPairCount(), 0);
    EXPECT_FALSE(board().isModified());
}

// Change... offers the formats the readers take and refuses what is no picture when it is
// chosen; a chosen picture gets its own proportions on the deck; Apply loads it, enables the
// Decoration drawing and shows it at once, and a later picture replaces it there.
TEST_F(Properties, ADecorationIsCheckedWhenChosenAndShownOnApply)
{
    auto* view = qobject_cast<Vue3d*>(activeChild()->view());
    ASSERT_NE(view, nullptr);
    CommandState drawing;
    view->onUpdateCommand(CommandId::Decoration, drawing);
    EXPECT_FALSE(drawing.enabled) << "the board's own image is missing";
    auto* page = sheet->page<DecorationPage>();
    const auto choose = [&](const QString& name) {
        prompts.fileNames.push_back(QStringLiteral(MARELUNE_TEST_DATA "/images/") + name);
        QTest::mouseClick(page->changeButton(), Qt::LeftButton);
    };

    choose("not-an-image.bmp");
    ASSERT_EQ(prompts.openFilters.size(), 1u);
    for (const char* pattern : {"*.bmp", "*.png", "*.jpg", "*.jpeg"})
        EXPECT_TRUE(prompts.openFilters[0].contains(QLatin1String(pattern))) << pattern;
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, QStringLiteral("Image file of decoration not supported : " MARELUNE_TEST_DATA
                                                       "/images/not-an-image.bmp\nThe image must be a BMP (256 "
                                                       "colors or true color), PNG or JPEG file."));
    EXPECT_EQ(page->fileField()->text(), "voile.bmp") << "the refused file is not taken";

    choose("deco-alpha.png");
    const QSize png = QImage(QStringLiteral(MARELUNE_TEST_DATA "/images/deco-alpha.png")).size();
    const double length = page->field(DecorationPage::Field::Length)->cm();
    const double width = page->field(DecorationPage::Field::Width)->cm();
    EXPECT_NEAR(length / width, double(png.width()) / png.height(), 1e-9) << "the picture's own proportions";
    EXPECT_LT(width, board().getLargeur());
    pressApply();
    EXPECT_EQ(prompts.messages.size(), 1u);
    ASSERT_TRUE(board().decorationLoaded());
    EXPECT_EQ(board().getDecorationImage().width(), png.width());
    EXPECT_NEAR(board().getDecoration().width, length, 0.005);  // as the board file keeps it
    view->onUpdateCommand(CommandId::Decoration, drawing);
    ASSERT_TRUE(drawing.enabled);
    view->onCommand(CommandId::Decoration);
    view->grab();
    const QImage first = view->backBuffer();

    choose("deco.jpg");
    pressApply();
    const QImage jpeg(QStringLiteral(MARELUNE_TEST_DATA "/images/deco.jpg"));
    EXPECT_EQ(board().getDecorationImage().width(), jpeg.width());
    view->grab();
    EXPECT_NE(view->backBuffer(), first) << "the new picture shows at once";

    // A name typed by hand that leads nowhere is reported on Apply and leaves no picture.
    type(page->fileField(), "nowhere.png");
    pressApply();
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_TRUE(prompts.messages[1].text.startsWith("Image file of decoration not found : "))
        << prompts.messages[1].text.toStdString();
    EXPECT_FALSE(board().decorationLoaded());
    view->onUpdateCommand(CommandId::Decoration, drawing);
    EXPECT_FALSE(drawing.enabled);
}

// A board without a see-through colour keeps none, the page says "None", and the shaper can
// choose one and take it back.
TEST_F(Properties, TheTransparentColourIsNoneUnlessOneIsChosen)
{
    CMareluneDoc* gun = app->OpenDocumentFile(copyOfFixture("gun_v41.mrl"));
    ASSERT_NE(gun, nullptr);
    const Decoration& decoration = gun->board().getDecoration();
    ASSERT_EQ(decoration.transparentColour, -1);
    ASSERT_TRUE(gun->board().decorationLoaded());
    const auto applied = [&](const std::function<void(DecorationPage&)>& edit) {
        CDlgProprietes gunSheet(*gun, *settings);
        auto* page = gunSheet.page<DecorationPage>();
        edit(*page);
        EXPECT_TRUE(gunSheet.apply());
        return page->transparentSwatch()->isNone();
    };
    EXPECT_TRUE(applied([](DecorationPage& page) { type(page.field(DecorationPage::Field::X), "100"); }));
    EXPECT_DOUBLE_EQ(gun->board().getDecorationPosition().x, 100);
    EXPECT_EQ(decoration.transparentColour, -1) << "no choice is no transparent colour";

    prompts.colours.push_back(QColor(0, 0, 0));
    EXPECT_FALSE(applied([](DecorationPage& page) {
        QTest::mouseClick(page.transparentSwatch()->changeButton(), Qt::LeftButton);
    }));
    EXPECT_EQ(decoration.transparentColour, 0) << "black chosen";

    EXPECT_TRUE(applied([](DecorationPage& page) {
        EXPECT_FALSE(page.transparentSwatch()->isNone());
        QTest::mouseClick(page.transparentSwatch()->noneButton(), Qt::LeftButton);
    }));
    EXPECT_EQ(decoration.transparentColour, -1);
}

// Every length field of the sheet shows and reads the chosen unit and says which; a field left
// as shown writes back exactly what the board had.
TEST_F(Properties, LengthFieldsReadAndShowTheChosenUnit)
{
    struct Case {
        SystemeMesure system;
        QString unit;
        QString length, width, x, finWidth;  // typed
        double lengthCm, widthCm, xCm, finWidthCm;
    };
    const Case cases[] = {
        {SystemeMesure::Mm, "mm", "800", "400", "1000", "30", 80, 40, 100, 3},
        {SystemeMesure::PiedsPouces, "ft in", "1'6\"", "9", "3'", "1.5\"", 45.72, 22.86, 91.44, 3.81},
        {SystemeMesure::Cm, "cm", "80", "40", "100", "3", 80, 40, 100, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit.toStdString());
        setSystemeCourant(c.system);
        const double boardLength = board().getLongueur();
        const double tailLine = board().getTailRefDistance();
        CDlgProprietes fresh(*doc, *settings);
        // Six sizes, the grid and two lines, four boxes of three, the decoration's four.
        EXPECT_EQ(fresh.findChildren<LengthField*>().size(), 25) << "every length field says its unit";
        EXPECT_EQ(LengthField::unitText(), c.unit);
        EXPECT_EQ(fresh.page<NameSizePage>()->field(NameSizePage::Field::Length)->text().toStdString(),
                  Mesure(boardLength).format(2));
        auto* decoration = fresh.page<DecorationPage>();
        type(decoration->fileField(), "gun_v41-logo.bmp");
        type(decoration->field(DecorationPage::Field::Length), c.length);
        type(decoration->field(DecorationPage::Field::Width), c.width);
        type(decoration->field(DecorationPage::Field::X), c.x);
        auto* boxes = fresh.page<BoxesPage>();
        boxes->presence(BoxesPage::Row::Fin)->setChecked(true);
        type(boxes->field(BoxesPage::Row::Fin, BoxesPage::Dimension::Width), c.finWidth);
        QTest::mouseClick(fresh.buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        EXPECT_EQ(fresh.result(), QDialog::Accepted);
        EXPECT_TRUE(prompts.messages.empty()) << prompts.messages.front().text.toStdString();
        EXPECT_NEAR(board().getDecoration().width, c.lengthCm, 1e-9);
        EXPECT_NEAR(board().getDecoration().height, c.widthCm, 1e-9);
        EXPECT_NEAR(board().getDecorationPosition().x, c.xCm, 1e-9);
        ASSERT_NE(board().getAileron(), nullptr);
        EXPECT_NEAR(board().getAileron()->largeur(), c.finWidthCm, 1e-9);
        EXPECT_EQ(board().getLongueur(), boardLength) << "untouched, not rounded to the text shown";
        EXPECT_EQ(board().getTailRefDistance(), tailLine);
        EXPECT_EQ(doc->scene().camera.transform.gridStep, 10);
    }
}

// In feet and inches the grid field shows the whole inches the grid is drawn with; a number
// alone is inches.
TEST_F(Properties, TheGridStepInFeetAndInchesIsWholeInches)
{
    setSystemeCourant(SystemeMesure::PiedsPouces);
    CDlgProprietes fresh(*doc, *settings);
    LengthField* grid = fresh.page<GridLinesPage>()->gridField();
    EXPECT_EQ(grid->text(), "3.00\"") << "the 10 cm of the scene draw a 3\" grid";
    type(grid, "6");
    ASSERT_TRUE(fresh.apply());
    EXPECT_NEAR(doc->scene().camera.transform.gridStep, 6 * 2.54, 1e-9);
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
