// The plans view: its sheet commands, the station question, the scroll bars of the A4 sheets, and
// Print preview of a full-scale drawing showing the tiled pages.
#include "plans/ShapeStation.h"
#include "test_view_support.h"
#include "views/CDlgSlicePosition.h"
#include "views/CVuePlan.h"
#include "views/CommandIds.h"

#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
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

class PlanViewTest : public ViewTest {
protected:
    void TearDown() override
    {
        setShapeStation(-1);
        ViewTest::TearDown();
    }
};

TEST_F(PlanViewTest, OpensOnTheGeneralPlanAndSwitchesSheetsByCommand)
{
    auto view = showView<CVuePlan>();
    EXPECT_EQ(view->drawingMode(), DrawingMode::GeneralPlan);
    EXPECT_GT(inkedPixels(view->backBuffer()), 0);
    const std::pair<CommandId, DrawingMode> commands[] = {
        {IdVolumeCurve, DrawingMode::VolumeCurve},
        {IdBoardChart, DrawingMode::BoardChart},
        {IdMarksOutlineProfile, DrawingMode::MarksOutline},
        {IdMarksShapeLines, DrawingMode::MarksShapeLines},
        {IdFullScaleProfile, DrawingMode::FullScaleProfile},
        {IdFullScaleDevelopedOutline, DrawingMode::FullScaleOutlineDeveloped},
    };
    for (const auto& [id, mode] : commands) {
        ASSERT_TRUE(view->onCommand(id));
        EXPECT_EQ(view->drawingMode(), mode);
        CommandState state;
        view->onUpdateCommand(id, state);
        EXPECT_TRUE(state.checked);
        CommandState zoom;
        view->onUpdateCommand(IdZoomMode, zoom);
        EXPECT_EQ(zoom.enabled, mode == DrawingMode::VolumeCurve);
        EXPECT_GT(inkedPixels(view->grab().toImage()), 0);
    }
}

TEST_F(PlanViewTest, TheStationIsAskedForAndACancelChangesNothing)
{
    auto view = showView<CVuePlan>();
    whenShown<CDlgSlicePosition>([](CDlgSlicePosition& dialog) { dialog.reject(); });
    view->onCommand(IdFullScaleSlices);
    EXPECT_EQ(view->drawingMode(), DrawingMode::GeneralPlan);
    EXPECT_LT(shapeStation(), 0);

    whenShown<CDlgSlicePosition>([](CDlgSlicePosition& dialog) {
        dialog.findChild<QLineEdit*>()->setText("80");
        dialog.accept();
    });
    view->onCommand(IdFullScaleSlices);
    EXPECT_EQ(view->drawingMode(), DrawingMode::FullScaleSlice);
    EXPECT_DOUBLE_EQ(shapeStation(), 80);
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

    view->onCommand(IdMarksOutlineProfile);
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
    view->onCommand(IdBoardChart);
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
    view->onCommand(IdFullScaleProfile);
    QPrinter printer;
    const int expected = PagePrinter::pages(view->printJob(), printer).count();
    ASSERT_GT(expected, 1);
    int shown = -1;
    whenShown<QPrintPreviewDialog>([&shown](QPrintPreviewDialog& dialog) {
        shown = dialog.findChild<QPrintPreviewWidget*>()->pageCount();
        dialog.reject();
    });
    view->onCommand(IdFilePrintPreview);
    EXPECT_EQ(shown, expected);
}

}  // namespace
}  // namespace marelune::test
