// The plans view: its sheet commands, the station question, the scroll bars of the A4 sheets,
// Print preview of a full-scale drawing showing the tiled pages, and a full-scale drawing printed
// at scale 1 whatever the view's zoom and scroll.
#include "plans/PlanCamera.h"
#include "test_view_support.h"
#include "views/CDlgSlicePosition.h"
#include "views/CVuePlan.h"
#include "views/CommandIds.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>

#include <functional>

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
    doc->board().editComponent(Composant::Hull);
    for (int i = 0; i < doc->board().getHull().pointCount(); ++i)
        doc->board().movePoint(i, doc->board().getHull().controlPoint(i).position + Point3d{0, 0, 2});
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

TEST_F(PlanViewTest, PrintPreviewOfAFullScaleProfileShowsEveryTile)
{
    auto view = showView<CVuePlan>();
    view->onCommand(CommandId::FullScaleProfile);
    QPrinter printer;
    const int expected = PagePrinter::pages(view->printJob(), printer).count();
    ASSERT_GT(expected, 1);
    int shown = -1;
    whenShown<QPrintPreviewDialog>([&shown](QPrintPreviewDialog& dialog) {
        shown = dialog.findChild<QPrintPreviewWidget*>()->pageCount();
        dialog.reject();
    });
    view->onCommand(CommandId::FilePrintPreview);
    EXPECT_EQ(shown, expected);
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
    PlancheStd& board = doc->board();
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
