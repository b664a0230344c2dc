// Editing through the design view's widgets: dragging a point (and the 3D view following),
// undo and redo back to the same file bytes, each gesture one step of the history, the arrow-key
// nudges, Delete, the context menu (its enabling, Add new point on the curve), Add new slice,
// rocking the hull, the point, slice and guideline dialogs, and a whole session from opening a
// board to reopening it saved.
#include "test_app_support.h"

#include "board/BoardSummary.h"
#include "board/Composant.h"
#include "board/EditCodes.h"
#include "board/EtatCalcul.h"
#include "io/BoardFileWriter.h"
#include "views/CDlgAddSlice.h"
#include "views/CDlgGuideline.h"
#include "views/CDlgPoint.h"
#include "views/CDlgSlicePosition.h"
#include "views/CommandIds.h"
#include "views/LengthField.h"
#include "views/Vue2d.h"
#include "views/Vue3d.h"
#include "support/BoardTestAccess.h"

#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <numbers>
#include <sstream>

namespace marelune::test {
namespace {

// Adds helpers on top of ViewTest. fileBytes() serialises the current board with BoardFileWriter,
// so two states compare equal only if they would save to the same bytes; the undo, redo and
// history tests compare boards this way.
class DesignEditing : public ViewTest {
protected:
    std::string fileBytes()
    {
        std::ostringstream out;
        BoardFileWriter::write(out, doc->board());
        return out.str();
    }

    // Clicks control point i of the outline, which selects it.
    void pickOutlinePoint(Vue2d& view, int i)
    {
        // The ASSERTs in this void helper end only the helper, not the calling test.
        click(view, pixelOf(view, doc->board().getOutline().points()[i]));
        ASSERT_EQ(view.selectionKind(), EditResult::PointPicked);
        ASSERT_EQ(doc->board().getSelectedPoint(), i);
    }

    // Integer division picks the middle index; for 7 points it is 3, which is not the first point
    // whenever there are at least two.
    int middleOutlinePoint() const { return doc->board().getOutline().pointCount() / 2; }

    // Right-clicks `at` and chooses `item` in the context menu that opens there.
    static void chooseInContextMenu(Vue2d& view, const QPoint& at, const QString& item)
    {
        // The lambda is queued with a zero delay so it runs only after the right click below has
        // opened the menu, as the active popup. It makes the action with the matching text active
        // and presses Return to trigger it. Its ASSERT only leaves the lambda.
        QTimer::singleShot(0, [item] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions())
                if (action->text() == item)
                    menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        click(view, at, Qt::RightButton);
    }

    // Returns the label the Undo item would show, such as "Undo move point".
    std::string undoText(CMareluneView& view)
    {
        CommandState undo;
        view.onUpdateCommand(CommandId::EditUndo, undo);
        return undo.text;
    }
};

TEST_F(DesignEditing, DraggingAnOutlinePointChangesTheBoardAndThe3dPicture)
{
    auto design = showView<Vue2d>();
    auto view3d = showView<Vue3d>();
    const QImage before3d = view3d->grab().toImage();
    const int i = middleOutlinePoint();
    const Point3d start = doc->board().getOutline().points()[i];
    const QPoint from = pixelOf(*design, start);

    // drag() leaves the button held and release() ends the gesture, so the edit is complete before
    // the board is read.
    drag(*design, from, from + QPoint(0, 40));
    release(*design, from + QPoint(0, 40));

    const Point3d moved = doc->board().getOutline().points()[i];
    // A drag of 40 pixels down the screen must keep x within 0.5 cm and move y by more than 1 cm.
    EXPECT_NEAR(moved.x, start.x, 0.5);
    EXPECT_GT(std::fabs(moved.y - start.y), 1.0);
    EXPECT_TRUE(doc->isModified());
    EXPECT_NE(view3d->grab().toImage(), before3d) << "the 3D view follows the edit";
    // cartoucheRefreshes counts the host's summary-panel refreshes.
    EXPECT_GT(host.cartoucheRefreshes, 0) << "the summary panel follows the edit";
}

TEST_F(DesignEditing, UndoAndRedoGiveBackTheFileBytesExactly)
{
    auto view = showView<Vue2d>();
    const std::string original = fileBytes();
    const QPoint from = pixelOf(*view, doc->board().getOutline().points()[middleOutlinePoint()]);
    drag(*view, from, from + QPoint(7, 30));
    // The extra move reports no changed button but the left button held, as a real drag motion
    // does, so the gesture spans several moves that one undo must still take back together.
    sendMouse(view->viewport(), QEvent::MouseMove, from + QPoint(9, 45), Qt::NoButton, Qt::LeftButton);
    release(*view, from + QPoint(9, 45));
    const std::string edited = fileBytes();
    ASSERT_NE(edited, original);

    CommandState undo;
    view->onUpdateCommand(CommandId::EditUndo, undo);
    EXPECT_TRUE(undo.enabled);
    EXPECT_EQ(undo.text, "Undo move point");

    view->onCommand(CommandId::EditUndo);
    EXPECT_EQ(fileBytes(), original) << "one undo takes the whole drag back";
    CommandState redo;
    view->onUpdateCommand(CommandId::EditRedo, redo);
    EXPECT_TRUE(redo.enabled);
    EXPECT_EQ(redo.text, "Redo move point");

    view->onCommand(CommandId::EditRedo);
    EXPECT_EQ(fileBytes(), edited);
    view->onUpdateCommand(CommandId::EditRedo, redo);
    EXPECT_FALSE(redo.enabled) << "nothing left to redo";
    // DesignUndo must undo the same step as EditUndo, bringing the bytes back to the original once
    // more.
    view->onCommand(CommandId::DesignUndo);
    EXPECT_EQ(fileBytes(), original);
}

TEST_F(DesignEditing, ArrowKeysNudgeTheSelectedPointByAMillimetreAtAnyZoom)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        int repeat;
        double dx;  // cm
        double dy;
    };
    // A plain press moves 0.1 cm, Ctrl halves it, Shift doubles it and the repeat count multiplies
    // it. For example, Down with Shift and a count of 2 gives 2 × 0.2 = 0.4 cm.
    const Case cases[] = {
        {Qt::Key_Right, Qt::NoModifier, 1, 0.1, 0},
        {Qt::Key_Left, Qt::ControlModifier, 1, -0.05, 0},
        {Qt::Key_Right, Qt::ShiftModifier, 1, 0.2, 0},
        {Qt::Key_Right, Qt::NoModifier, 3, 0.3, 0},
        {Qt::Key_Up, Qt::NoModifier, 1, 0, 0.1},
        {Qt::Key_Down, Qt::ShiftModifier, 2, 0, -0.4},
    };
    auto view = showView<Vue2d>();
    const int i = middleOutlinePoint();
    pickOutlinePoint(*view, i);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " repeat " << c.repeat);
        const Point3d before = doc->board().getOutline().points()[i];
        // The key event's count argument carries c.repeat, so one event stands for several
        // presses: Right with a count of 3 must move 3 × 0.1 = 0.3 cm.
        QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString(), false, ushort(c.repeat));
        QApplication::sendEvent(view.get(), &event);
        const Point3d after = doc->board().getOutline().points()[i];
        // The view's y runs across the board; up on the screen is away from the centre line on
        // the half the outline is edited on. The board keeps what its file gives back: a
        // length as the file's reader takes it, to a few millionths of a centimetre.
        EXPECT_NEAR(after.x - before.x, c.dx, 1e-5);
        // Only the size of the y change is compared, since its sign depends on the edited half.
        EXPECT_NEAR(std::fabs(after.y - before.y), std::fabs(c.dy), 1e-5);
    }
}

// A drag, a run of arrow presses and an Apply of the point dialog are a step each.
TEST_F(DesignEditing, EachGestureIsOneStepOfTheHistory)
{
    auto view = showView<Vue2d>();
    const std::string original = fileBytes();
    const int i = middleOutlinePoint();
    const QPoint from = pixelOf(*view, doc->board().getOutline().points()[i]);
    drag(*view, from, from + QPoint(0, 20));
    sendMouse(view->viewport(), QEvent::MouseMove, from + QPoint(0, 30), Qt::NoButton, Qt::LeftButton);
    release(*view, from + QPoint(0, 30));
    const std::string dragged = fileBytes();
    // Twenty separate Right presses must still form a single history step.
    for (int press = 0; press < 20; ++press)
        pressKey(*view, Qt::Key_Right);
    const std::string nudged = fileBytes();
    // The point dialog is built directly, and field(0, 0) is the point's x, set 1 cm further
    // before Apply.
    CDlgPoint dialog(*doc, view->displayFlags(), ViewPreset::Top);
    dialog.field(0, 0)->setText(QString::number(doc->board().getOutline().points()[i].x + 1));
    ASSERT_TRUE(dialog.apply());
    // The drag, the run of presses and the Apply must make exactly three steps, and three undos
    // then walk back through nudged, dragged and original.
    ASSERT_EQ(doc->session().undoDepth(), 3u);

    EXPECT_EQ(undoText(*view), "Undo modify point");
    view->onCommand(CommandId::EditUndo);
    EXPECT_EQ(fileBytes(), nudged);
    view->onCommand(CommandId::EditUndo);
    EXPECT_EQ(fileBytes(), dragged) << "twenty presses, one step";
    view->onCommand(CommandId::EditUndo);
    EXPECT_EQ(fileBytes(), original);
}

// A point added on the curve splits it where it was clicked: the curve stays where it was, as
// closely as the board file keeps it (a tenth of a millimetre across the board), and the new
// point is one step of the history.
TEST_F(DesignEditing, AddNewPointOnTheCurveLeavesTheCurveWhereItWas)
{
    auto view = showView<Vue2d>();
    const CourbeBezier before = doc->board().getOutline();
    const double volume = doc->board().getVolume();
    // A place 0.4 along the middle segment is a point on the curve that is not a control point.
    const Point3d onCurve = before.segment(before.pointCount() / 2).at(0.4);
    // Clearing the selection first matters, because Add point is enabled only when nothing is
    // selected.
    click(*view, QPoint(2, 2));  // nothing selected
    chooseInContextMenu(*view, pixelOf(*view, onCurve), "Add new point");

    const CourbeBezier& after = doc->board().getOutline();
    ASSERT_EQ(after.pointCount(), before.pointCount() + 1);
    // Every new segment is sampled at three parameters and each sample must lie within 0.005 cm of
    // the old curve; the volume must stay within 0.1 %.
    for (int k = 0; k < after.segmentCount(); ++k)
        for (const double t : {0.25, 0.5, 0.75})
            EXPECT_LT(before.nearestPlace(after.segment(k).at(t)).distance, 0.005) << "segment " << k;
    EXPECT_NEAR(doc->board().getVolume(), volume, 0.001 * volume);
    EXPECT_EQ(undoText(*view), "Undo add point");
}

// Add new slice is one step; a station where a slice already is is refused with a message.
TEST_F(DesignEditing, AddNewSliceIsOneStepAndNeverDoublesASlice)
{
    auto view = showView<Vue2d>();
    view->onCommand(CommandId::Slices);
    const std::string original = fileBytes();
    const int slices = doc->board().getSliceCount();
    const double volume = doc->board().getVolume();
    // inModal is armed before the command so that the dialog, which runs modally inside onCommand,
    // is filled in and accepted there.
    const auto addAt = [&](double station) {
        inModal<CDlgAddSlice>([station](CDlgAddSlice& dialog) {
            dialog.field()->setText(QString::number(station));
            dialog.accept();
        });
        view->onCommand(CommandId::AddSlice);
    };
    addAt(100);
    ASSERT_EQ(doc->board().getSliceCount(), slices + 1);
    EXPECT_NEAR(doc->board().getVolume(), volume, 0.001 * volume) << "the slice is the section that was there";
    EXPECT_EQ(undoText(*view), "Undo add slice");

    // 100.05 is only 0.05 cm from the slice just added and must be refused with a message. The
    // single undo below returning to the original bytes shows the refusal added no history step.
    addAt(100.05);
    EXPECT_EQ(doc->board().getSliceCount(), slices + 1);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.startsWith("There is already a slice at")) << prompts.messages[0].text.toStdString();

    view->onCommand(CommandId::EditUndo);
    EXPECT_EQ(fileBytes(), original);
}

TEST_F(DesignEditing, DeleteRemovesAnInnerPointAfterConfirmationAndNeverAnEnd)
{
    struct Case {
        const char* what;
        bool endPoint;
        ScriptedPrompts::Answer answer;
        int removed;
        int questions;
    };
    // An inner point is removed only on Yes, after one question; Cancel keeps it after the same
    // question, and an end point is never removed or asked about.
    const Case cases[] = {
        {"inner point, OK", false, ScriptedPrompts::Answer::Yes, 1, 1},
        {"inner point, Cancel", false, ScriptedPrompts::Answer::Cancel, 0, 1},
        {"end point", true, ScriptedPrompts::Answer::Yes, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh document per case means the point count and middle index come from the unedited
        // template, not from an earlier deletion.
        doc = std::make_unique<CMareluneDoc>(host);
        ASSERT_TRUE(doc->OnOpenDocument(QStringLiteral(MARELUNE_TEST_DATA "/template.mrl")));
        auto view = showView<Vue2d>();
        prompts.questions.clear();
        prompts.answers = {c.answer};
        const int count = doc->board().getOutline().pointCount();
        pickOutlinePoint(*view, c.endPoint ? 0 : middleOutlinePoint());
        pressKey(*view, Qt::Key_Delete);
        EXPECT_EQ(doc->board().getOutline().pointCount(), count - c.removed);
        ASSERT_EQ(int(prompts.questions.size()), c.questions);
        if (c.questions) {
            // The question text is compared exactly, spacing included.
            EXPECT_EQ(prompts.questions[0], "Delete current point , are you sure ?");
        }
    }
}

TEST_F(DesignEditing, ContextMenuEnablesWhatTheSelectionAllows)
{
    auto view = showView<Vue2d>();
    // Builds a fresh menu on each call and maps each action's command id, stored in its data, to
    // whether it is enabled. The size check counts distinct ids, so the menu must offer ten
    // different commands.
    const auto enabled = [&] {
        QMenu menu;
        view->fillContextMenu(menu);
        std::map<CommandId, bool> states;
        for (QAction* a : menu.actions())
            states[a->data().value<CommandId>()] = a->isEnabled();
        EXPECT_EQ(states.size(), 10u);
        return states;
    };
    click(*view, QPoint(2, 2));  // nothing there
    auto states = enabled();
    EXPECT_FALSE(states[CommandId::ModifyPoint]);
    EXPECT_FALSE(states[CommandId::DeletePoint]);
    EXPECT_TRUE(states[CommandId::AddPoint]);
    EXPECT_TRUE(states[CommandId::AddGuideline]);
    EXPECT_FALSE(states[CommandId::ModifyGuideline]);
    EXPECT_FALSE(states[CommandId::MoveSlice]);
    // With nothing selected, only adding a point or a guideline and the wedge are offered among
    // these.
    EXPECT_TRUE(states[CommandId::Wedge]);

    pickOutlinePoint(*view, middleOutlinePoint());
    states = enabled();
    EXPECT_TRUE(states[CommandId::ModifyPoint]);
    EXPECT_TRUE(states[CommandId::DeletePoint]);
    EXPECT_FALSE(states[CommandId::AddPoint]);

    // In the slices component, moving, deleting and adding slices are all enabled.
    view->onCommand(CommandId::Slices);
    states = enabled();
    EXPECT_TRUE(states[CommandId::MoveSlice]);
    EXPECT_TRUE(states[CommandId::DeleteSlice]);
    EXPECT_TRUE(states[CommandId::AddSlice]);
}

TEST_F(DesignEditing, AFullHeightDragInRockModeTurnsTheHullByAQuarterRadian)
{
    auto view = showView<Vue2d>();
    view->onCommand(CommandId::Hull);
    CommandState rock;
    view->onUpdateCommand(CommandId::RockMode, rock);
    ASSERT_TRUE(rock.enabled);
    view->onCommand(CommandId::RockMode);
    const CourbeBezier& hull = doc->board().getHull();
    // atan2 of the z and x differences between the hull's first and last points gives the chord's
    // tilt in the side plane. Only the size of its change is compared, so the turning direction
    // does not matter.
    const auto chordAngle = [&] {
        const Point3d a = hull.points()[0];
        const Point3d b = hull.points()[hull.pointCount() - 1];
        return std::atan2(b.z - a.z, b.x - a.x);
    };
    const double before = chordAngle();
    const int height = view->viewport()->height();
    // The drag runs the full viewport height at x = 400.
    drag(*view, QPoint(400, 0), QPoint(400, height));
    release(*view, QPoint(400, height));
    const double dpi = view->viewport()->logicalDpiY();
    // The expected turn is 254 / dpi / 10 radians; at 96 dpi that is 0.2646, which the next line
    // checks is about 0.26.
    EXPECT_NEAR(std::fabs(chordAngle() - before), 254.0 / dpi / 10, 1e-3);
    EXPECT_NEAR(254.0 / 96 / 10, 0.26, 0.005);
}

TEST_F(DesignEditing, PointDialogGreysWhatTheViewCannotShowAndCancelTakesBackEveryApply)
{
    auto view = showView<Vue2d>();
    const int i = middleOutlinePoint();
    pickOutlinePoint(*view, i);
    PlancheStd& board = doc->editedBoard();
    const CourbeBezier before = board.getOutline();

    // Fields are indexed by row and column: row 0 is the point and rows 1 and 2 are its handles,
    // with columns x, y and z. From the side, y is disabled and z enabled. A symmetric point
    // disables the second handle's x but not the first's.
    CDlgPoint side(*doc, view->displayFlags(), ViewPreset::Side);
    EXPECT_FALSE(side.field(0, 1)->isEnabled());
    EXPECT_TRUE(side.field(0, 2)->isEnabled());
    side.typeButton(TangentType::Symmetric)->click();
    EXPECT_FALSE(side.field(2, 0)->isEnabled()) << "a symmetric point's second handle follows the first";
    EXPECT_TRUE(side.field(1, 0)->isEnabled());

    CDlgPoint dialog(*doc, view->displayFlags(), ViewPreset::Top);
    EXPECT_FALSE(dialog.field(0, 2)->isEnabled()) << "Z cannot be seen from above";
    // Level 1 must select the angular type, and the first handle's y field must then read the
    // point's y formatted to 3 places.
    dialog.levelButton(1)->click();
    EXPECT_TRUE(dialog.typeButton(TangentType::Angular)->isChecked());
    EXPECT_EQ(dialog.field(1, 1)->text().toStdString(), Mesure(before.points()[i].y).format(3));

    dialog.field(0, 0)->setText(QString::number(before.points()[i].x + 2));
    ASSERT_TRUE(dialog.apply());
    dialog.field(0, 1)->setText(QString::number(before.points()[i].y + 1));
    ASSERT_TRUE(dialog.apply());
    // The first Apply's x must be kept to within 0.005 cm.
    EXPECT_NEAR(board.getOutline().points()[i].x, before.points()[i].x + 2, 0.005) << "as typed, to the hundredth";
    // reject() must undo both Applies, leaving every control point equal to the copy taken before
    // the dialog opened.
    dialog.reject();
    ASSERT_EQ(board.getOutline().pointCount(), before.pointCount());
    for (int k = 0; k < before.pointCount(); ++k)
        EXPECT_TRUE(board.getOutline().controlPoint(k) == before.controlPoint(k)) << "point " << k;
}

// In feet and inches a number alone is inches; a text that is no length is refused with the
// field's name and the format as it is typed; and a point typed elsewhere carries its handles
// along, as dragging it does, so that the curve keeps its shape there.
TEST_F(DesignEditing, PointDialogReadsInchesAndMovesTheHandlesWithThePoint)
{
    // With feet and inches current, "11,5" is refused with the field's name and the typed format,
    // and the typed text stays.
    setSystemeCourant(SystemeMesure::PiedsPouces);
    auto view = showView<Vue2d>();
    const int i = middleOutlinePoint();
    pickOutlinePoint(*view, i);
    PlancheStd& board = doc->editedBoard();
    const CourbeBezier before = board.getOutline();
    CDlgPoint dialog(*doc, view->displayFlags(), ViewPreset::Top);
    LengthField* y = dialog.field(0, 1);

    y->selectAll();
    // selectAll() and then keyClicks replace the field's text as typing would.
    QTest::keyClicks(y, "11,5");
    EXPECT_FALSE(dialog.apply());
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Point Y: Format error (style : ff'ii.dd\")");

    y->selectAll();
    QTest::keyClicks(y, "11");
    ASSERT_TRUE(dialog.apply());
    const CourbeBezier& after = board.getOutline();
    // 11 inches is 11 × 2.54 = 27.94 cm.
    EXPECT_NEAR(after.points()[i].y, 11 * 2.54, 1e-5);  // as the board file keeps it
    EXPECT_EQ(after.points()[i].x, before.points()[i].x) << "the fields left alone keep their exact values";
    // Each handle's offset from its point must be unchanged, to within 1e-9 cm, so the handles
    // moved with the point.
    for (const auto& [now, then] :
         {std::pair{after.tangent1()[i] - after.points()[i], before.tangent1()[i] - before.points()[i]},
          std::pair{after.tangent2()[i] - after.points()[i], before.tangent2()[i] - before.points()[i]}})
        EXPECT_NEAR(norm(now - then), 0, 1e-9) << "a handle stays where it was relative to its point";
    EXPECT_EQ(dialog.field(1, 1)->text().toStdString(), Mesure(after.tangent1()[i].y).format(2))
        << "the fields show where the handles went";
    // The current system is put back to centimetres.
    setSystemeCourant(SystemeMesure::Cm);
}

// A text the dialog cannot use shows why and keeps the dialog open with the typed text.
TEST_F(DesignEditing, DialogsRefuseWhatTheyCannotUseAndKeepTheTypedText)
{
    PlancheStd& board = doc->editedBoard();
    // The add-slice dialog starts at "0.0". A value of 0 is refused with the range message and the
    // typed "0" is kept, while 100 is accepted and read back as the position.
    CDlgAddSlice add(board.getLongueur(), prompts);
    EXPECT_EQ(add.field()->text(), "0.0");
    add.field()->setText(QStringLiteral("0"));
    add.accept();
    EXPECT_NE(add.result(), QDialog::Accepted);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.startsWith("The value must be between 0.0 and "));
    EXPECT_EQ(add.field()->text(), "0");
    add.field()->setText(QStringLiteral("100"));
    add.accept();
    EXPECT_EQ(add.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(add.position(), 100);

    // The caption names the current slice. A station 50 beyond the board's length is refused with
    // a second message and the slice does not move; the station plus 1 is accepted and applied to
    // the board.
    CDlgSlicePosition move(board, prompts);
    const double station = board.currentSliceCurve()->points()[0].x;
    EXPECT_TRUE(move.caption().startsWith(QStringLiteral("Slice %1 : x = ").arg(board.getCurrentSlice())));
    move.field()->setText(QString::number(board.getLongueur() + 50));
    move.accept();
    EXPECT_NE(move.result(), QDialog::Accepted);
    EXPECT_EQ(prompts.messages.size(), 2u) << "a slice stays between its neighbours";
    EXPECT_DOUBLE_EQ(board.currentSliceCurve()->points()[0].x, station);
    move.field()->setText(QString::number(station + 1));
    move.accept();
    EXPECT_EQ(move.result(), QDialog::Accepted);
    // The field holds the station as typed, to the file's precision.
    EXPECT_NEAR(board.currentSliceCurve()->points()[0].x, station + 1, 1e-5);

    // The guideline starts at (10, 20, 0) with the cross style on the outline. "7'" is refused
    // with a third message, while 12.5 with the vertical style is accepted as the guide's y and
    // style.
    CDlgGuideline guide(Repere({10, 20, 0}, StyleRepere::Croix, Composant::Outline), prompts);
    guide.field(1)->setText(QStringLiteral("7'"));
    guide.accept();
    EXPECT_NE(guide.result(), QDialog::Accepted);
    EXPECT_EQ(prompts.messages.size(), 3u);
    guide.field(1)->setText(QStringLiteral("12.5"));
    guide.styleButton(StyleRepere::Vertical)->click();
    guide.accept();
    EXPECT_EQ(guide.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(guide.guide().position.y, 12.5);
    EXPECT_EQ(guide.guide().style, StyleRepere::Vertical);
}

TEST_F(DesignEditing, DecorationFrameIsOfferedOverTheOutlineOnceItsImageIsLoaded)
{
    auto plain = showView<Vue2d>();
    CommandState state;
    // The command is handled (true) but disabled while the board has no decoration image.
    ASSERT_TRUE(plain->onUpdateCommand(CommandId::Decoration, state));
    EXPECT_FALSE(state.enabled) << "the template has no decoration image";

    ASSERT_TRUE(doc->OnOpenDocument(QStringLiteral(MARELUNE_TEST_DATA "/gun_v41-painted.mrl")));
    auto painted = showView<Vue2d>();
    ASSERT_TRUE(painted->onCommand(CommandId::Outline));
    painted->onUpdateCommand(CommandId::Decoration, state);
    EXPECT_TRUE(state.enabled);
    EXPECT_FALSE(state.checked);
    // Once loaded, the decoration is offered unchecked over the outline, checked after its
    // command, and disabled again in the hull.
    ASSERT_TRUE(painted->onCommand(CommandId::Decoration));
    painted->onUpdateCommand(CommandId::Decoration, state);
    EXPECT_TRUE(state.checked);
    ASSERT_TRUE(painted->onCommand(CommandId::Hull));
    painted->onUpdateCommand(CommandId::Decoration, state);
    EXPECT_FALSE(state.enabled) << "the frame belongs to the outline";
}

// What a picture or a pick needs is built when the board, the drawing mode or what is shown
// changes; a repaint or a mouse move only reads the board, and a picture whose data went stale
// behind the views' back keeps its old pixels until the data is built outside the paint.
TEST_F(DesignEditing, PaintingAndHoveringOnlyReadWhatTheChangesBuilt)
{
    ASSERT_TRUE(doc->OnOpenDocument(QStringLiteral(MARELUNE_TEST_DATA "/gun_v41-painted.mrl")));
    PlancheStd& board = doc->editedBoard();
    auto design = showView<Vue2d>();
    ASSERT_TRUE(design->onCommand(CommandId::Outline));
    ASSERT_TRUE(design->onCommand(CommandId::Decoration));
    // Showing the decoration must build the render surface, and a pick at the board's mid-length
    // must then hit it.
    ASSERT_TRUE(board.builtState().has(EtatCalcul::RenderSurfaceBuilt)) << "showing the decoration built the surface it is picked on";
    const QPoint middle = pixelOf(*design, {board.getLongueur() / 2, 0, 0});
    EXPECT_EQ(board.hitTest(design->camera(), design->pixelToLogical(middle), design->displayFlags()),
              HitCode::HitPoint);

    auto solid = showView<Vue3d>();
    ASSERT_TRUE(solid->onCommand(CommandId::SolidSmoothed));
    const QImage shaded = solid->grab().toImage();
    ASSERT_GT(inkedPixels(shaded), 1000);

    BuiltParts& built = BoardTestAccess::built(board);
    // without() returns the parts lacking the flag. Storing that back through BoardTestAccess
    // makes the board treat its render surface as unbuilt, and stale keeps the state to compare
    // with.
    built = built.without(EtatCalcul::RenderSurfaceBuilt);
    const BuiltParts stale = built;
    // markDirty() then grab() must repaint without building anything, so the old shaded picture
    // stays pixel for pixel.
    solid->markDirty();
    EXPECT_EQ(solid->grab().toImage(), shaded) << "the old picture stays";
    for (const QPoint at : {middle, middle + QPoint(40, 5), middle - QPoint(60, 3)})
        moveMouse(*design, at);
    design->markDirty();
    design->grab();
    // Neither the hovers nor the repaint may change the built state, and the pick refuses the
    // surface that is now marked unbuilt.
    EXPECT_EQ(board.builtState(), stale) << "nothing was built by painting or hovering";
    EXPECT_EQ(board.hitTest(design->camera(), design->pixelToLogical(middle), design->displayFlags()),
              HitCode::NothingUnderCursor)
        << "a pick refuses the stale surface";

    // processEvents runs what the stale repaint queued, and afterwards the surface must be built
    // again.
    QApplication::processEvents();
    EXPECT_TRUE(board.builtState().has(EtatCalcul::RenderSurfaceBuilt)) << "the stale picture asked for its data";

    // A board change must build everything the smoothed solid mode needs.
    doc->OnBoardChanged(Composant::Outline);
    EXPECT_TRUE(board.isReadyFor(DrawingMode::SolidSmoothed)) << "the change built what the views show";
}

TEST_F(DesignEditing, ABoardEditedInTheViewIsTheBoardReopenedAfterSaving)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("edited.mrl"));
    // The template is copied into a temporary folder and made readable and writable by its owner,
    // so that saving can overwrite the copy.
    ASSERT_TRUE(QFile::copy(QStringLiteral(MARELUNE_TEST_DATA "/template.mrl"), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    doc = std::make_unique<CMareluneDoc>(host);
    ASSERT_TRUE(doc->OnOpenDocument(path));
    auto view = showView<Vue2d>();
    const int i = middleOutlinePoint();
    const Point3d original = doc->board().getOutline().points()[i];
    const QPoint from = pixelOf(*view, original);
    drag(*view, from, from + QPoint(0, 25));
    release(*view, from + QPoint(0, 25));
    // A drag plus one nudge makes the outline differ from the file by more than 1 cm in y before
    // it is saved.
    pressKey(*view, Qt::Key_Right);
    const CourbeBezier edited = doc->board().getOutline();
    ASSERT_GT(std::fabs(edited.points()[i].y - original.y), 1.0);
    ASSERT_TRUE(doc->save(nullptr));
    EXPECT_FALSE(doc->isModified());

    // The board on screen is the board the file gives back, to the last bit.
    CMareluneDoc reopened(host);
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    const CourbeBezier& outline = reopened.board().getOutline();
    ASSERT_EQ(outline.pointCount(), edited.pointCount());
    for (int k = 0; k < edited.pointCount(); ++k)
        EXPECT_EQ(outline.points()[k], edited.points()[k]) << "point " << k;
    EXPECT_EQ(reopened.board().getVolume(), doc->board().getVolume());
}

}  // namespace
}  // namespace marelune::test
