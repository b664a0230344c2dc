// The plans view: its sheet commands, the station question, the plan font, the scroll bars of
// the A4 sheets, Print preview of a full-scale drawing showing the tiled pages, Print and Export
// to PDF through the prompts, and a full-scale drawing printed at scale 1 whatever the view's
// zoom and scroll.
#include "plans/PlanCamera.h"
#include "test_view_support.h"
#include "views/CDlgSlicePosition.h"
#include "views/CVuePlan.h"
#include "views/CommandIds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>

#include <functional>
#include <optional>
#include <vector>

namespace marelune::test {
namespace {

// Runs `act` on the first top-level widget of type W once it shows (a modal dialog's loop).
template <class W>
void whenShown(std::function<void(W&)> act)
{
    QTimer::singleShot(0, [act] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<W*>(w); found && found->isVisible()) {
                act(*found);
                return;
            }
        whenShown<W>(act);
    });
}

using PlanViewTest = ViewTest;

TEST_F(PlanViewTest, OpensOnTheGeneralPlanAndSwitchesSheetsByCommand)
{
    auto view = showView<CVuePlan>();
    EXPECT_EQ(view->drawingMode(), DrawingMode::GeneralPlan);
    EXPECT_GT(inkedPixels(view->backBuffer()), 0);
    const std::pair<CommandId, DrawingMode> commands[] = {
        {CommandId::VolumeCurve, DrawingMode::VolumeCurve},
        {CommandId::BoardChart, DrawingMode::BoardChart},
        {CommandId::MarksOutlineProfile, DrawingMode::MarksOutline},
        {CommandId::MarksShapeLines, DrawingMode::MarksShapeLines},
        {CommandId::FullScaleProfile, DrawingMode::FullScaleProfile},
        {CommandId::FullScaleDevelopedOutline, DrawingMode::FullScaleOutlineDeveloped},
    };
    for (const auto& [id, mode] : commands) {
        ASSERT_TRUE(view->onCommand(id));
        EXPECT_EQ(view->drawingMode(), mode);
        CommandState state;
        view->onUpdateCommand(id, state);
        EXPECT_TRUE(state.checked);
        CommandState zoom;
        view->onUpdateCommand(CommandId::ZoomMode, zoom);
        EXPECT_EQ(zoom.enabled, mode == DrawingMode::VolumeCurve);
        EXPECT_GT(inkedPixels(view->grab().toImage()), 0);
    }
}

// The full-scale profile stands the hull on z = 0: a change of the board, and so one step of the
// history that Undo takes back, never a change made behind the history's back.
TEST_F(PlanViewTest, TheFullScaleProfileRestsTheHullOnZeroAsOneEdit)
{
    auto view = showView<CVuePlan>();
    doc->beginEdit(EditKind::MovePoint);
    doc->editedBoard().editComponent(Composant::Hull);
    for (int i = 0; i < doc->board().getHull().pointCount(); ++i)
        doc->editedBoard().movePoint(i, doc->editedBoard().getHull().controlPoint(i).position + Point3d{0, 0, 2});
    doc->endEdit(Composant::Hull);
    ASSERT_NEAR(doc->board().getHull().samples().minZ(), 2, 1e-6);
    const std::size_t steps = doc->session().undoDepth();

    view->onCommand(CommandId::FullScaleProfile);
    EXPECT_NEAR(doc->board().getHull().samples().minZ(), 0, 1e-6);
    EXPECT_EQ(doc->session().undoDepth(), steps + 1);
    EXPECT_EQ(doc->session().undoKind(), EditKind::Wedge);

    doc->undo();
    EXPECT_NEAR(doc->board().getHull().samples().minZ(), 2, 1e-6);
    view->onCommand(CommandId::FullScaleProfile);
    view->onCommand(CommandId::FullScaleProfile);
    EXPECT_EQ(doc->session().undoDepth(), steps + 1) << "a hull already on z = 0 is no new step";
}

TEST_F(PlanViewTest, TheStationIsAskedForAndACancelChangesNothing)
{
    auto view = showView<CVuePlan>();
    whenShown<CDlgSlicePosition>([](CDlgSlicePosition& dialog) { dialog.reject(); });
    view->onCommand(CommandId::FullScaleSlices);
    EXPECT_EQ(view->drawingMode(), DrawingMode::GeneralPlan);
    EXPECT_LT(view->document()->shapeStation(), 0);

    whenShown<CDlgSlicePosition>([](CDlgSlicePosition& dialog) {
        dialog.findChild<QLineEdit*>()->setText("80");
        dialog.accept();
    });
    view->onCommand(CommandId::FullScaleSlices);
    EXPECT_EQ(view->drawingMode(), DrawingMode::FullScaleSlice);
    EXPECT_DOUBLE_EQ(view->document()->shapeStation(), 80);
}

// Fonts... opens the font dialog on the plan font; the sheet is drawn again in the font chosen,
// kept in tenths of a point, and a cancel keeps it.
TEST_F(PlanViewTest, FontsChangesThePlanFontAndACancelKeepsIt)
{
    auto view = showView<CVuePlan>();
    const QImage before = view->grab().toImage();
    prompts.fonts.push_back(QFont(QStringLiteral("DejaVu Serif"), 14));
    ASSERT_TRUE(view->onCommand(CommandId::Fonts));
    ASSERT_EQ(prompts.offeredFonts.size(), 1u);
    EXPECT_EQ(prompts.offeredFonts[0].family(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(prompts.offeredFonts[0].pointSizeF(), 8);
    EXPECT_EQ(host.fontFace, "DejaVu Serif");
    EXPECT_EQ(host.fontPointSize, 140);
    EXPECT_NE(view->grab().toImage(), before) << "the sheet's texts in the new font";

    ASSERT_TRUE(view->onCommand(CommandId::Fonts));
    ASSERT_EQ(prompts.offeredFonts.size(), 2u);
    EXPECT_EQ(prompts.offeredFonts[1].family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(host.fontFace, "DejaVu Serif");
    EXPECT_EQ(host.fontPointSize, 140);
}

// Pixels of `a` from row `from` on that differ from `b` moved up by `shift` rows.
int mismatchesWhenShifted(const QImage& a, const QImage& b, int shift)
{
    int count = 0;
    for (int y = 0; y + shift < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += b.pixel(x, y) != a.pixel(x, y + shift);
    return count;
}

TEST_F(PlanViewTest, AnA4SheetLargerThanTheWindowScrollsUnderIt)
{
    auto view = showView<CVuePlan>(500, 400);
    EXPECT_FALSE(view->verticalScrollBar()->isVisible()) << "the general plan is fitted to the window";

    view->onCommand(CommandId::MarksOutlineProfile);
    QApplication::processEvents();
    QScrollBar* vertical = view->verticalScrollBar();
    QScrollBar* horizontal = view->horizontalScrollBar();
    ASSERT_TRUE(vertical->isVisible());
    ASSERT_TRUE(horizontal->isVisible());
    EXPECT_EQ(vertical->value(), 0);
    // The bars run over the A4 sheet lying, in logical units.
    EXPECT_EQ(horizontal->maximum() + horizontal->pageStep(), 2970);
    EXPECT_EQ(vertical->maximum() + vertical->pageStep(), 2100);

    const QImage top = view->viewport()->grab().toImage();
    // 254 logical units are one inch: 96 pixels at the test screen's resolution.
    const int dpi = view->viewport()->logicalDpiY();
    vertical->setValue(254);
    const QImage scrolled = view->viewport()->grab().toImage();
    ASSERT_NE(top, scrolled);
    EXPECT_LT(mismatchesWhenShifted(top, scrolled, dpi), top.width() * top.height() / 100)
        << "the whole sheet moved up by one inch";

    // Another sheet starts at its top-left corner again.
    view->onCommand(CommandId::BoardChart);
    EXPECT_EQ(vertical->value(), 0);
    EXPECT_EQ(vertical->maximum() + vertical->pageStep(), 2970);

    // The wheel scrolls the sheet rather than zooming what is drawn through the camera.
    const double scale = view->camera().transform.scale;
    QWheelEvent notch(QPointF(100, 100), view->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &notch);
    EXPECT_GT(vertical->sliderPosition(), 0);
    EXPECT_DOUBLE_EQ(view->camera().transform.scale, scale);
}

// Shows the full-scale profile, tiled over several pages; the pages a default printer gets.
int showFullScaleProfile(CVuePlan& view)
{
    view.onCommand(CommandId::FullScaleProfile);
    QPrinter printer;
    return PagePrinter::pages(view.printJob(), printer).count();
}

TEST_F(PlanViewTest, PrintPreviewOfAFullScaleProfileShowsEveryTile)
{
    auto view = showView<CVuePlan>();
    const int expected = showFullScaleProfile(*view);
    ASSERT_GT(expected, 1);
    int shown = -1;
    whenShown<QPrintPreviewDialog>([&shown](QPrintPreviewDialog& dialog) {
        shown = dialog.findChild<QPrintPreviewWidget*>()->pageCount();
        dialog.reject();
    });
    view->onCommand(CommandId::FilePrintPreview);
    EXPECT_EQ(shown, expected);
}

// The pages of a PDF file: Qt writes one page object per page.
int pdfPageCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return int(QString::fromLatin1(file.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b(?!s)"))));
}

// Print offers every page of the drawing and prints the pages chosen; a cancelled print dialog
// prints nothing.
TEST_F(PlanViewTest, PrintOffersEveryPageAndPrintsThemWhereThePrintDialogSays)
{
    auto view = showView<CVuePlan>();
    const int expected = showFullScaleProfile(*view);
    ASSERT_GT(expected, 1);
    QTemporaryDir dir;
    const QString printed = dir.filePath("printed.pdf");
    prompts.printFiles.push_back(printed);
    view->onCommand(CommandId::FilePrint);
    ASSERT_EQ(prompts.offeredPageCounts, std::vector<int>{expected});
    EXPECT_EQ(pdfPageCount(printed), expected);
    EXPECT_TRUE(prompts.messages.empty());

    QFile::remove(printed);
    view->onCommand(CommandId::FilePrint);  // cancelled
    EXPECT_EQ(prompts.offeredPageCounts.size(), 2u);
    EXPECT_FALSE(QFile::exists(printed));
}

// Export to PDF asks for a file, proposing the board's name, then for the paper; a PDF that cannot
// be written is a warning shown to the shaper, never a crash nor a file half there.
TEST_F(PlanViewTest, ExportToPdfWritesTheFileAndPaperChosenOrSaysWhyNot)
{
    auto view = showView<CVuePlan>();
    QTemporaryDir dir;
    struct Case {
        const char* what;
        QString file;              // empty: the save dialog is cancelled
        std::optional<int> paper;  // 0 A4, 1 Letter; none: the paper question is cancelled
        const char* mediaBox;      // of the file written; none when no file is
        const char* message;       // the warning shown; none when all went well
    } cases[] = {
        {"A4", dir.filePath("a4.pdf"), 0, "/MediaBox [0 0 842.000000 595.000000]", nullptr},
        {"Letter", dir.filePath("letter.pdf"), 1, "/MediaBox [0 0 792.000000 612.000000]", nullptr},
        {"file cancelled", QString(), 0, nullptr, nullptr},
        {"paper cancelled", dir.filePath("cancelled.pdf"), std::nullopt, nullptr, nullptr},
        {"folder missing", dir.filePath("missing/plan.pdf"), 0, nullptr, "The printing could not be started."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.messages.clear();
        prompts.proposedNames.clear();
        prompts.items.clear();
        prompts.fileNames = {c.file};
        if (c.paper)
            prompts.items.push_back(*c.paper);
        ASSERT_TRUE(view->onCommand(CommandId::ExportPdf));
        EXPECT_EQ(prompts.proposedNames, std::vector<QString>{QString::fromStdString(doc->board().getNom()) + ".pdf"});
        QFile written(c.file);
        EXPECT_EQ(written.exists(), c.mediaBox != nullptr);
        if (c.mediaBox) {
            ASSERT_TRUE(written.open(QIODevice::ReadOnly));
            const QByteArray text = written.readAll();
            EXPECT_TRUE(text.startsWith("%PDF"));
            EXPECT_TRUE(text.contains(c.mediaBox)) << "landscape, as the general plan reads best";
        }
        if (c.message) {
            ASSERT_EQ(prompts.messages.size(), 1u);
            EXPECT_EQ(prompts.messages[0].icon, UserPrompts::Icon::Warning);
            EXPECT_EQ(prompts.messages[0].text, QString::fromUtf8(c.message));
        } else {
            EXPECT_TRUE(prompts.messages.empty());
        }
    }
}

// The pages of a PDF as pictures, 30 dots per inch (a dot is 0.85 mm), through poppler's tool.
std::vector<QImage> pagesOf(const QString& pdf)
{
    QProcess::execute("pdftoppm", {"-r", "30", "-gray", "-png", pdf, pdf});
    std::vector<QImage> pages;
    const QFileInfo file(pdf);
    const QStringList names = file.dir().entryList({file.fileName() + "-*.png"}, QDir::Files, QDir::Name);
    for (const QString& name : names)
        pages.push_back(QImage(file.dir().filePath(name)));
    return pages;
}

// Dark dots of `a` with no dark dot of `b` within one dot around them.
int darkDotsApart(const QImage& a, const QImage& b)
{
    const auto dark = [](const QImage& image, int x, int y) {
        return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < 128;
    };
    int apart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (!dark(a, x, y))
                continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = dark(b, x + dx, y + dy);
            apart += !near;
        }
    return apart;
}

void printToPdf(const PrintJob& job, const QString& path)
{
    QPdfWriter pdf(path);
    PagePrinter::setUpPdf(pdf, QPageSize::A4, job.mode);
    PagePrinter::print(job, pdf);
}

// Zoomed and scrolled on the screen, a full-scale outline still prints at scale 1 and whole: page
// for page the drawing lies where the command line puts it, within a dot (0.85 mm).
TEST_F(PlanViewTest, AFullScaleDrawingPrintsAtScaleOneHoweverTheViewIsZoomedAndScrolled)
{
    auto view = showView<CVuePlan>();
    view->onCommand(CommandId::FullScaleProjectedOutline);
    const double trueScale = view->camera().transform.scale;
    for (int notch = 0; notch < 3; ++notch) {
        QWheelEvent wheel(QPointF(300, 200), view->mapToGlobal(QPointF(300, 200)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
    }
    view->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    view->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    ASSERT_GT(view->camera().transform.scale, 1.5 * trueScale) << "the view is zoomed in";

    QTemporaryDir dir;
    printToPdf(view->printJob(), dir.filePath("view.pdf"));
    PlancheStd& board = doc->editedBoard();
    const PrintJob commandLine{&board, planCamera(board, DrawingMode::FullScaleOutlineProjected, {1900, 2770}, -1),
                               DrawingMode::FullScaleOutlineProjected};
    printToPdf(commandLine, dir.filePath("cli.pdf"));

    const std::vector<QImage> printed = pagesOf(dir.filePath("view.pdf"));
    const std::vector<QImage> expected = pagesOf(dir.filePath("cli.pdf"));
    ASSERT_GT(expected.size(), 1u);
    ASSERT_EQ(printed.size(), expected.size());
    for (std::size_t p = 0; p < printed.size(); ++p) {
        EXPECT_EQ(darkDotsApart(printed[p], expected[p]), 0) << "page " << p + 1;
        EXPECT_EQ(darkDotsApart(expected[p], printed[p]), 0) << "page " << p + 1;
    }
}

}  // namespace
}  // namespace marelune::test
