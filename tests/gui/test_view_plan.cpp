// The plans view: its sheet commands, the station question, and Print preview of a full-scale
// drawing showing the tiled pages.
#include "plans/ShapeStation.h"
#include "test_view_support.h"
#include "views/CDlgSlicePosition.h"
#include "views/CVuePlan.h"
#include "views/CommandIds.h"

#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>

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
    const std::pair<int, DrawingMode> commands[] = {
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
