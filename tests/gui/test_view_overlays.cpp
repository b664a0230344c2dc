// What the views show beside the board: the compared board dashed behind it in the design and
// wire views with the differences in the status bar, a traced picture placed by its two points
// under the curves, and the measuring tool with its snapping, which also puts a dragged point
// exactly on the grid.
#include "test_app_support.h"

#include "board/Composant.h"
#include "io/BoardFile.h"
#include "plans/ComparisonOverlay.h"
#include "views/CDlgBackgroundPicture.h"
#include "views/CommandIds.h"
#include "views/LengthField.h"
#include "views/Vue2d.h"
#include "views/Vue3d.h"

#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>

#include <cmath>

namespace marelune::test {
namespace {

// The comparison pen's colour as the back buffer holds it.
const QRgb kComparisonRgb =
    qRgb(redOf(ComparisonOverlay::kPen.colour), greenOf(ComparisonOverlay::kPen.colour), blueOf(ComparisonOverlay::kPen.colour));

// Counts only exact matches to `colour`, so blended or anti-aliased pixels of a similar shade are
// not counted; 0 means the colour appears nowhere in the picture.
int pixelsOf(const QImage& picture, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixel(x, y) == colour;
    return count;
}

// Each test gets a fresh temporary folder, and its document is opened on a copy of the template
// inside it, so files written beside the board and pictures kept for it go nowhere else.
class Overlays : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        // A board file of the test's own, so that the pictures kept for it stay the test's.
        const QString copy = folder.filePath(QStringLiteral("board.mrl"));
        // The copy is made before opening, so `doc->path()` names the copy in the folder and not
        // the shared template.
        ASSERT_TRUE(QFile::copy(QStringLiteral(MARELUNE_TEST_DATA "/template.mrl"), copy));
        doc = std::make_unique<CMareluneDoc>(host);
        ASSERT_TRUE(doc->OnOpenDocument(copy));
    }

    // The document's own board made `factor` times wider, saved beside it.
    QString widerCopy(double factor)
    {
        PlancheStd wide;
        Scene scene;
        // Reads the file at `doc->path()`, so only what the document last saved is widened, not
        // edits made since.
        BoardFile::load(doc->path().toStdString(), wide, scene);
        wide.recompute(Recompute::Sections);
        // With a factor of 1.1, a width w becomes 1.1w, so the compared board is wider and the
        // status bar's width difference starts with a minus.
        wide.setLargeur(wide.getLargeur() * factor);
        wide.changed(ChangeMask::everything());
        // The name `wide.mrl` is what the status bar text and `comparedName()` report later.
        const QString path = folder.filePath(QStringLiteral("wide.mrl"));
        BoardFile::save(path.toStdString(), wide, scene);
        return path;
    }

    // A picture 400 x 100 pixels of one colour, saved in the test's folder.
    QString pictureFile(QColor colour)
    {
        // The 400 x 100 size is what the placement test relies on: 400 pixels across the length,
        // 100 pixels of height.
        QImage image(400, 100, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = folder.filePath(QStringLiteral("photo.png"));
        // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in
        // functions that return void.
        EXPECT_TRUE(image.save(path));
        return path;
    }

    QTemporaryDir folder;
};

TEST_F(Overlays, TheComparedBoardIsDrawnDashedBehindAndTheDifferencesShowInTheStatusBar)
{
    auto design = showView<Vue2d>();
    auto wire = showView<Vue3d>();
    // Before any comparison the pen's colour must be absent, so the counts after `compareWith`
    // measure only the overlay.
    EXPECT_EQ(pixelsOf(design->grab().toImage(), kComparisonRgb), 0);

    ASSERT_TRUE(doc->compareWith(widerCopy(1.1), design.get()));
    EXPECT_GT(pixelsOf(design->grab().toImage(), kComparisonRgb), 100) << "the wider outline, dashed";
    EXPECT_GT(pixelsOf(wire->grab().toImage(), kComparisonRgb), 100) << "its sections in the wire view";

    const PlancheStd& board = doc->board();
    // Halfway along the length on the centre line, the pointer is over both boards; pane 5 then
    // lists the differences against `wide.mrl`.
    moveMouse(*design, pixelOf(*design, {board.getLongueur() / 2, 0, 0}));
    EXPECT_TRUE(host.panes[5].startsWith(QStringLiteral("Minus wide.mrl: width -"))) << host.panes[5].toStdString();
    EXPECT_TRUE(host.panes[5].contains(QStringLiteral(", rocker "))) << host.panes[5].toStdString();

    // Stopping must clear both the status pane and the dashed drawing without waiting for another
    // mouse move.
    doc->stopComparing();
    EXPECT_TRUE(host.panes[5].isEmpty()) << "cleared at once";
    EXPECT_EQ(pixelsOf(design->grab().toImage(), kComparisonRgb), 0);
}

TEST_F(Overlays, ABoardThatDoesNotLoadIsReportedAndTheComparisonShownStays)
{
    // A first comparison succeeds, so the failed second one can be checked to leave it in place.
    ASSERT_TRUE(doc->compareWith(widerCopy(1.1), nullptr));
    EXPECT_FALSE(doc->compareWith(folder.filePath(QStringLiteral("missing.mrl")), nullptr));
    // The failure shows exactly one message, and that message names the file that did not load.
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains(QStringLiteral("missing.mrl")));
    ASSERT_NE(doc->comparedBoard(), nullptr);
    EXPECT_EQ(doc->comparedName(), QStringLiteral("wide.mrl"));
}

TEST_F(Overlays, ATracedPictureLiesWhereItsTwoPointsWerePlaced)
{
    auto view = showView<Vue2d>(900, 500);
    // The length is taken as the outline samples' largest x, the nose's station when the tail lies
    // at 0.
    const double length = doc->board().getOutline().samples().maxX();
    // The picture's left and right edges at its middle height stand for the tail and the nose
    // on the centre line: 400 pixels over the length, so its 100 pixels of height cover a
    // quarter of the length, an eighth on each side of the centre line.
    BackgroundPicture picture{pictureFile(Qt::blue), {0, 50}, {400, 50}, {0, 0}, {length, 0}, 1.0};
    // Set for the outline only; the thickness view at the end must show none of it.
    doc->setBackgroundPicture(Composant::Outline, picture);
    const QImage shown = view->grab().toImage();
    // Each probe also checks that the point falls inside the grabbed window, so a colour is never
    // read off-screen.
    const auto colourAt = [&](double x, double y) {
        const QPoint at = pixelOf(*view, {x, y, 0});
        EXPECT_TRUE(shown.rect().contains(at)) << x << ", " << y << " is out of the window";
        return shown.pixel(at);
    };
    // `length/10` lies inside the picture, whose half-height is `length/8` (0.125 × length).
    // `length/6` (about 0.167 × length) lies beyond its edge.
    EXPECT_EQ(colourAt(length / 2, length / 10), qRgb(0, 0, 255)) << "inside the picture, off the board";
    EXPECT_EQ(colourAt(length / 2, -length / 10), qRgb(0, 0, 255));
    EXPECT_NE(colourAt(length / 2, length / 6), qRgb(0, 0, 255)) << "beyond its edge";
    // The picture's left edge is placed at x = 0, so a point at x = -1 is left of it.
    EXPECT_NE(colourAt(-1, 0), qRgb(0, 0, 255)) << "behind the tail";

    view->onCommand(CommandId::Thickness);
    EXPECT_EQ(pixelsOf(view->grab().toImage(), qRgb(0, 0, 255)), 0) << "traced in the outline only";
}

TEST_F(Overlays, TracedPicturesAreKeptForTheBoardFileAndFollowItsNewName)
{
    const double length = doc->board().getOutline().samples().maxX();
    // The points, opacity and colour differ from the previous test, so comparing whole values
    // checks that every field is stored.
    const BackgroundPicture picture{pictureFile(Qt::blue), {10, 50}, {390, 50}, {0, 0}, {length, 0}, 0.4};
    doc->setBackgroundPicture(Composant::Outline, picture);

    // A second document opened on the same path must find the pictures kept for that file.
    CMareluneDoc reopened(host);
    ASSERT_TRUE(reopened.OnOpenDocument(doc->path()));
    ASSERT_NE(reopened.backgroundPictures().picture(Composant::Outline), nullptr);
    EXPECT_EQ(*reopened.backgroundPictures().picture(Composant::Outline), picture);
    EXPECT_FALSE(reopened.backgroundPictures().image(Composant::Outline).isNull());
    EXPECT_EQ(reopened.backgroundPictures().picture(Composant::Hull), nullptr);

    const QString renamed = folder.filePath(QStringLiteral("renamed.mrl"));
    // The queued name is the answer `saveAs` takes from the prompts in place of a file dialog.
    prompts.fileNames.push_back(renamed);
    ASSERT_TRUE(reopened.saveAs(nullptr));
    CMareluneDoc third(host);
    ASSERT_TRUE(third.OnOpenDocument(renamed));
    ASSERT_NE(third.backgroundPictures().picture(Composant::Outline), nullptr);

    // `reopened` now carries the new name, so removing its picture must also remove it for a later
    // opening of `renamed.mrl`.
    reopened.setBackgroundPicture(Composant::Outline, std::nullopt);
    CMareluneDoc fourth(host);
    ASSERT_TRUE(fourth.OnOpenDocument(renamed));
    EXPECT_EQ(fourth.backgroundPictures().picture(Composant::Outline), nullptr) << "removed for good";
}

TEST_F(Overlays, ThePictureDialogPlacesByTwoClicksAndTwoTypedStations)
{
    // Given no picture and the stations {0, 6} and {180, 12}, the fields start from those numbers
    // and Remove stays disabled.
    CDlgBackgroundPicture dialog(Composant::Hull, nullptr, {{0, 6}, {180, 12}}, prompts);
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.stationField(1)->cm(), 180);
    EXPECT_EQ(dialog.heightField(0)->cm(), 6);
    EXPECT_FALSE(dialog.removeButton()->isEnabled());
    ASSERT_TRUE(dialog.openPicture(pictureFile(Qt::green)));

    PlacingArea& area = *dialog.placingArea();
    const QRectF shown = area.pictureRect();
    // `k` converts picture pixels to screen pixels; 400 is the picture file's width.
    const double k = shown.width() / 400;
    const auto clickAt = [&](QPointF pixel) {
        sendMouse(&area, QEvent::MouseButtonPress, (shown.topLeft() + pixel * k).toPoint(), Qt::LeftButton,
                  Qt::LeftButton);
    };
    clickAt({20, 70});
    clickAt({380, 30});
    // The tolerance is one screen pixel in picture units, because clicks land on whole screen
    // pixels.
    EXPECT_NEAR(area.first().x(), 20, 1 / k);
    EXPECT_NEAR(area.second().y(), 30, 1 / k);
    // Only the station is retyped, so the second point becomes (150, 12), with the height 12 kept
    // from the defaults.
    dialog.stationField(1)->setText(QStringLiteral("150"));
    // The slider runs in percent: 80 gives an opacity of 0.8.
    dialog.opacity()->setValue(80);
    dialog.accept();
    ASSERT_TRUE(dialog.result());
    EXPECT_EQ(dialog.result()->secondAt, QPointF(150, 12));
    EXPECT_DOUBLE_EQ(dialog.result()->opacity, 0.8);

    // Two places on the board that are one cannot place a picture.
    CDlgBackgroundPicture same(Composant::Outline, &*dialog.result(), {}, prompts);
    // Passing an existing picture enables Remove.
    EXPECT_TRUE(same.removeButton()->isEnabled());
    // With both stations and both heights equal, the dialog refuses to accept: no result and one
    // "must differ" message.
    same.stationField(1)->setText(same.stationField(0)->text());
    same.heightField(1)->setText(same.heightField(0)->text());
    same.accept();
    EXPECT_EQ(same.result(), std::nullopt);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains(QStringLiteral("must differ")));

    // A picture that cannot be opened is reported as a second message.
    EXPECT_FALSE(dialog.openPicture(folder.filePath(QStringLiteral("missing.png"))));
    EXPECT_EQ(prompts.messages.size(), 2u);
}

TEST_F(Overlays, TwoClicksMeasureAndCtrlSnapsThemOnTheControlPoints)
{
    auto view = showView<Vue2d>(900, 500);
    view->onCommand(CommandId::MeasureMode);
    const CourbeBezier& outline = doc->board().getOutline();
    const Point3d tail = outline.points()[0];
    const Point3d nose = outline.points()[outline.pointCount() - 1];

    // The offset keeps every click off the control point, so only Ctrl's snapping can land exactly
    // on it.
    const QPoint off(4, -3);
    sendMouse(view->viewport(), QEvent::MouseButtonPress, pixelOf(*view, tail) + off, Qt::LeftButton, Qt::LeftButton,
              Qt::ControlModifier);
    sendMouse(view->viewport(), QEvent::MouseMove, pixelOf(*view, nose) + off, Qt::NoButton, Qt::NoButton,
              Qt::ControlModifier);
    // One press and a move leave the measure open; the second press ends it.
    EXPECT_FALSE(view->measureTool().finished());
    sendMouse(view->viewport(), QEvent::MouseButtonPress, pixelOf(*view, nose) + off, Qt::LeftButton, Qt::LeftButton,
              Qt::ControlModifier);
    ASSERT_TRUE(view->measureTool().finished());
    // A snapped point matches the control point to 1e-6, while an unsnapped one stays more than
    // 0.01 away.
    EXPECT_NEAR(norm(view->measureTool().from() - tail), 0, 1e-6);
    EXPECT_NEAR(norm(view->measureTool().to() - nose), 0, 1e-6);
    const Point3d d = nose - tail;
    // The readout gives the distance and its x and y parts, each with two decimals.
    EXPECT_EQ(view->measureTool().readout(Composant::Outline),
              QStringLiteral("%1 cm (x: %2, y: %3)")
                  .arg(QString::number(norm(d), 'f', 2), QString::number(d.x, 'f', 2), QString::number(d.y, 'f', 2)));

    // Without Ctrl the clicks stay where they are.
    click(*view, pixelOf(*view, tail) + off);
    click(*view, pixelOf(*view, nose) + off);
    EXPECT_GT(norm(view->measureTool().from() - tail), 0.01);
    // The finished measure is drawn as a line in qRgb(128, 0, 128).
    EXPECT_NE(pixelsOf(view->grab().toImage(), qRgb(128, 0, 128)), 0) << "the measure's line";
}

TEST_F(Overlays, CtrlPutsADraggedPointExactlyOnTheGrid)
{
    auto view = showView<Vue2d>(900, 500);
    // The Grid command toggles the grid, so it is sent only when the grid is hidden.
    if (!view->displayFlags().shows(Shown::Grid))
        view->onCommand(CommandId::Grid);
    const double step = view->camera().transform.gridStepShown;
    const CourbeBezier& outline = doc->board().getOutline();
    const int i = outline.pointCount() / 2;
    const QPoint from = pixelOf(*view, outline.points()[i]);
    // The target is one grid step past the grid line nearest the point's x, at y = 2·step. For
    // example, with step 5 and x = 91: round(18.2) = 18, giving 90 + 5 = 95.
    const Point3d target{std::round(outline.points()[i].x / step) * step + step, 2 * step, 0};
    // The (3, 2) pixel offset puts the release off the grid line, so only snapping brings the
    // point onto it.
    const QPoint to = pixelOf(*view, target) + QPoint(3, 2);
    sendMouse(view->viewport(), QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // The press carries no Ctrl; Ctrl is held only during the move and the release.
    sendMouse(view->viewport(), QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
    sendMouse(view->viewport(), QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
    // On the grid as the saved board gives it back (its outline follows the width it keeps).
    EXPECT_NEAR(outline.points()[i].x, target.x, 0.005);
    // The 0.005 tolerance allows for the outline as the saved board gives it back, not a free
    // pixel offset.
    EXPECT_NEAR(outline.points()[i].y, target.y, 0.005);
}

}  // namespace
}  // namespace marelune::test
