// The undo history: each kind of change taken back exactly, a drag taken back in one step,
// insertions and removals never merged, the change notification on undo, records that follow
// their slice through the slice table, and a long random session undone to the last bit.
#include "EditingFixtures.h"

#include "board/DisplayFlags.h"
#include "board/EditCodes.h"
#include "support/BoardTestAccess.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace marelune {
namespace {

using test::ControlData;
using test::controlData;
using test::designView;
using test::logicalAt;
using test::QuietBoard;
using test::smallBoard;

// Each case runs on a fresh board and makes one edit from the same starting state. It then checks
// four things: undo restores the control points, handles and types exactly; undo sends one change
// notification with the case's mask; undo sets the modified flag; and the selection is kept or
// cleared as the case says. A redo followed by a second undo must then repeat the same round trip.
TEST(Undo, TakesBackEachKindOfChangeExactly)
{
    // `what` labels the case in failures. `mask` is the one mask expected in the board's recorded
    // notifications after undo. `clearsSelection` says whether undo leaves no point selected.
    struct Case {
        const char* what;
        std::function<void(QuietBoard&, const Camera&)> edit;
        ChangeMask mask;      // given to `changed` on undo
        bool clearsSelection;
    };
    const Case cases[] = {
        {"point moved, fittings and grid shown",
         [](QuietBoard& b, const Camera&) {
             // Only this case passes display flags with fittings and grid shown, and the mask it
             // expects adds `ChangeMask::fittings()` to the outline.
             b.movePoint(DisplayFlags(Outline).with(Shown::Fittings).with(Shown::Grid), 1, {51.3, 18.7, 0});
         },
         ChangeMask(Outline) | ChangeMask::fittings(), false},
        {"handle 1 moved", [](QuietBoard& b, const Camera&) { b.moveTangent1(Outline, 1, {40.1, 19, 0}); }, Outline,
         false},
        {"handle 2 moved", [](QuietBoard& b, const Camera&) { b.moveTangent2(Outline, 2, {160, 22.2, 0}); }, Outline,
         false},
        {"type changed", [](QuietBoard& b, const Camera&) { b.setPointType(Outline, 1, TangentType::Symmetric); },
         Outline, true},
        {"point inserted",
         [](QuietBoard& b, const Camera& view) { b.insertPointAt(view, logicalAt(view, {100, 22.4, 0}), Outline); },
         Outline, true},
        {"point removed", [](QuietBoard& b, const Camera&) { ASSERT_TRUE(b.deleteSelectedPoint()); }, Outline, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new board per case, so no record or selection from an earlier case can satisfy the
        // checks.
        auto board = smallBoard();
        // Point 1 gets uneven handles and a type of its own, which a replayed move would not restore.
        BoardTestAccess::outline(*board).setPoint(1, {50, 20, 0}, {31.7, 13.1, 0}, {61.9, 24.3, 0}, TangentType::Angular);
        // The snapshot is taken after the direct `setPoint`. The one-record check below shows that
        // this setup edit went into no undo record.
        const ControlData before = controlData(board->getOutline());
        const Camera view = designView(Outline);
        // Selecting outline point 1 gives the removal case its target and gives the selection
        // check a point to keep or clear.
        BoardTestAccess::selectedCurve(*board) = &BoardTestAccess::outline(*board);
        BoardTestAccess::selectedPoint(*board) = 1;
        c.edit(*board, view);
        ASSERT_EQ(board->undoDepth(), 1u);
        const ControlData after = controlData(board->getOutline());
        // If the edit changed nothing, restoring `before` would prove nothing.
        ASSERT_FALSE(after == before);
        // Clearing the flag first shows that the undo itself marks the board modified.
        board->setModified(false);
        board->undo();
        EXPECT_TRUE(controlData(board->getOutline()) == before);
        EXPECT_EQ(board->masks, std::vector<ChangeMask>{c.mask});
        EXPECT_FALSE(board->canUndo());
        EXPECT_TRUE(board->isModified());
        // For cases that clear the selection, the selected point must be -1 after undo. For the
        // moves, it must still be set.
        EXPECT_EQ(board->getSelectedPoint() == -1, c.clearsSelection);

        // Redo makes the change again, and a second undo takes it back again.
        ASSERT_TRUE(board->canRedo());
        // Redo must bring back exactly the edited state and leave nothing further to redo.
        board->redo();
        EXPECT_TRUE(controlData(board->getOutline()) == after);
        EXPECT_FALSE(board->canRedo());
        board->undo();
        EXPECT_TRUE(controlData(board->getOutline()) == before);
    }
}

// Redo on an empty stack must send no notification. A redoable move must stop being redoable once
// another edit is made.
TEST(Redo, ANewEditEmptiesTheRedoStackAndRedoOfNothingDoesNothing)
{
    auto board = smallBoard();
    board->redo();
    EXPECT_TRUE(board->masks.empty());
    BoardTestAccess::selectedCurve(*board) = &BoardTestAccess::outline(*board);
    board->movePoint(Outline, 1, {51, 19, 0});
    board->undo();
    ASSERT_TRUE(board->canRedo());
    // A different point, so this is a new record, and it discards the undone one.
    board->movePoint(Outline, 2, {150, 21, 0});
    EXPECT_FALSE(board->canRedo());
}

// On a board with no history, undo does nothing: no notification is sent and `lastUndo` is null.
TEST(Undo, ANewStackAsksNothing)
{
    auto board = smallBoard();
    EXPECT_FALSE(board->canUndo());
    board->undo();
    EXPECT_TRUE(board->masks.empty());
    EXPECT_EQ(board->lastUndo(), nullptr);
}

TEST(Undo, TwoDragsOfThePointInARowGoBackInOneStep)
{
    auto board = smallBoard();
    const ControlData before = controlData(board->getHull());
    const Camera view = designView(Hull);
    bool redraw = false;
    // Each drag starts with its own pick and then moves in quarter steps. The first drag goes
    // through z 0.75, 1.5, 2.25, 3 and the second through 1.5, 3, 4.5, 6, so the point ends at 6.
    for (const double z : {3.0, 6.0}) {  // two drags, each of several mouse moves
        ASSERT_EQ(board->selectAt(view, logicalAt(view, board->getHull().points[1]), Hull, redraw), EditResult::PointPicked);
        for (int step = 1; step <= 4; ++step)
            board->dragSelection(view, logicalAt(view, {100, 0, z * step / 4}), Hull);
    }
    EXPECT_NEAR(board->getHull().points[1].z, 6, 1e-9);
    // Both drags, including the fresh pick between them, merge into a single record for the same
    // point.
    ASSERT_EQ(board->undoDepth(), 1u);
    board->undo();
    EXPECT_TRUE(controlData(board->getHull()) == before);
}

// Five edits leave four records. The two moves of point 2 merge. The handle move is another kind.
// The move after it starts a new record because the previous record is not a point move.
TEST(Undo, MovesOfDifferentPointsAndOtherKindsAreKeptApart)
{
    auto board = smallBoard();
    BoardTestAccess::selectedCurve(*board) = &BoardTestAccess::outline(*board);
    board->movePoint(Outline, 1, {52, 20, 0});
    board->movePoint(Outline, 2, {152, 25, 0});
    board->movePoint(Outline, 2, {153, 25, 0});
    board->moveTangent2(Outline, 2, {160, 25, 0});
    board->movePoint(Outline, 2, {154, 25, 0});
    EXPECT_EQ(board->undoDepth(), 4u);
    EXPECT_EQ(board->lastUndo()->kind, Annulation::Kind::PointMoved);
    // Once the top record is dropped, the one beneath must be the handle move, which shows the
    // kinds were not merged.
    board->popUndo();
    EXPECT_EQ(board->lastUndo()->kind, Annulation::Kind::Handle2Moved);
}

// Each insertion and each removal shifts the points after it, so two of them in a row at the same
// index are two changes; keeping one record would leave a point that no undo removes.
TEST(Undo, InsertionsAndRemovalsAtOneIndexAreNeverMerged)
{
    auto board = smallBoard();
    const ControlData before = controlData(board->getOutline());
    const Camera view = designView(Outline);
    // The second insertion, at x 90, also lands at index 2, before the first one. Merging the two
    // would lose one of them.
    ASSERT_EQ(board->insertPointAt(view, logicalAt(view, {100, 22.5, 0}), Outline), 2);
    ASSERT_EQ(board->insertPointAt(view, logicalAt(view, {90, 22, 0}), Outline), 2);
    BoardTestAccess::selectedPoint(*board) = 1;
    ASSERT_TRUE(board->deleteSelectedPoint());
    BoardTestAccess::selectedPoint(*board) = 1;
    ASSERT_TRUE(board->deleteSelectedPoint());
    // Two points added and two removed bring the count back to where it began, yet there are four
    // records.
    EXPECT_EQ(board->getOutline().pointCount(), 4);
    EXPECT_EQ(board->undoDepth(), 4u);
    while (board->canUndo())
        board->undo();
    EXPECT_TRUE(controlData(board->getOutline()) == before);
}

TEST(Undo, AnInsertionIsTakenOutOfItsOwnCurveWhateverIsEditedSince)
{
    auto board = smallBoard();
    const ControlData outline = controlData(board->getOutline());
    const Camera top = designView(Outline);
    ASSERT_GE(board->insertPointAt(top, logicalAt(top, {100, 22.5, 0}), Outline), 0);
    const Camera side = designView(Hull);
    bool redraw = false;
    // Picking a hull point changes the selected curve without editing it. Undo must still remove
    // the inserted point from the outline and leave the hull untouched.
    ASSERT_EQ(board->selectAt(side, logicalAt(side, {100, 0, 0}), Hull, redraw), EditResult::PointPicked);
    const ControlData hull = controlData(board->getHull());
    board->undo();
    EXPECT_TRUE(controlData(board->getOutline()) == outline);
    EXPECT_TRUE(controlData(board->getHull()) == hull);
}

// --- records follow the slices ---

TEST(Undo, ARecordFollowsItsSliceWhenASliceIsAddedBeforeIt)
{
    auto board = smallBoard();
    const ControlData slice120 = controlData(board->getSlices()[2]);
    BoardTestAccess::selectedCurve(*board) = &BoardTestAccess::slices(*board)[2];
    board->movePoint(Slices, 2, {120, 26, 3.5});
    // The new slice at x 100 takes index 2 and pushes the edited slice, at 120, to index 3.
    ASSERT_TRUE(board->addSlice(100));
    ASSERT_EQ(board->getSlices()[3].samples()[0].x, 120);
    const ControlData added = controlData(board->getSlices()[2]);
    board->undo();
    // The record was applied to the shifted slice, not to the new slice that now holds its old
    // index.
    EXPECT_TRUE(controlData(board->getSlices()[3]) == slice120);
    EXPECT_TRUE(controlData(board->getSlices()[2]) == added);
}

TEST(Undo, DeletingASliceDropsItsRecordsAndRenumbersTheOthers)
{
    auto board = smallBoard();
    const ControlData slice120 = controlData(board->getSlices()[2]);
    BoardTestAccess::selectedCurve(*board) = &BoardTestAccess::slices(*board)[1];
    // The two edits of slice 1 touch different points, so they stay two records. Both are dropped
    // with the slice.
    board->movePoint(Slices, 2, {60, 30, 4});
    BoardTestAccess::selectedCurve(*board) = &BoardTestAccess::slices(*board)[2];
    board->movePoint(Slices, 2, {120, 26, 3.5});
    BoardTestAccess::selectedCurve(*board) = &BoardTestAccess::slices(*board)[1];
    board->movePoint(Slices, 1, {60, 27, 0});
    BoardTestAccess::currentSlice(*board) = 1;
    board->deleteCurrentSlice();
    // Only the record of the slice at 120 survives, renumbered from 2 to 1 so that it points at
    // its curve's new place.
    ASSERT_EQ(board->undoDepth(), 1u);
    EXPECT_EQ(board->lastUndo()->curve, &board->getSlices()[1]);
    EXPECT_EQ(board->getSelectedCurve(), &board->getSlices()[1]) << "the new current slice";
    board->undo();
    EXPECT_TRUE(controlData(board->getSlices()[1]) == slice120);
}

TEST(Undo, APointOfAMovedSliceComesBackOnTheSlicesNewStation)
{
    auto board = smallBoard();
    BoardTestAccess::selectedCurve(*board) = &BoardTestAccess::slices(*board)[1];
    board->movePoint(Slices, 2, {60, 30, 4});
    // The translation is made without an undo record. The slice's station moves from 60 to 70.
    BoardTestAccess::slices(*board)[1].translate({10, 0, 0});  // the slice dialog moves the slice along the board
    board->undo();
    const CourbeBezier& slice = board->getSlices()[1];
    for (int i = 0; i < slice.pointCount(); ++i) {
        // Undo puts back the moved point's other coordinates but keeps every point and handle on
        // the slice's current station.
        EXPECT_EQ(slice.points[i].x, 70) << i;
        EXPECT_EQ(slice.tangent1[i].x, 70) << i;
        EXPECT_EQ(slice.tangent2[i].x, 70) << i;
    }
    EXPECT_EQ(slice.points[2].y, 25);
}

// With the real surface, undoing an edit also rebuilds what depends on the curve.
TEST(Undo, PutsTheSurfaceBackWithTheCurve)
{
    PlancheStd board;
    test::loadFixture("template.mrl", board);
    // Computes the surface first, so that the volume and width are values of the real board.
    board.changed(Outline);
    const double volume = board.getVolume();
    const double width = board.getLargeur();
    const Camera view = designView(Outline);
    bool redraw = false;
    const Point3d widest = board.getOutline().points[2];
    ASSERT_EQ(board.selectAt(view, logicalAt(view, widest), Outline, redraw), EditResult::PointPicked);
    // Pulls the widest outline point 3 out sideways, which must grow the volume by more than 1%.
    board.dragSelection(view, logicalAt(view, widest + Point3d{0, 3, 0}), Outline);
    board.changed(Outline);
    ASSERT_GT(board.getVolume(), volume * 1.01);
    // No `changed` call follows the undo, so the undo must rebuild the volume and width by itself.
    board.undo();
    EXPECT_NEAR(board.getVolume(), volume, volume * 1e-9);
    EXPECT_NEAR(board.getLargeur(), width, 1e-9);
}

// --- a long session ---

// The curves a session edits, with the component each belongs to.
struct Edited {
    // Points into the board's own curves, so edits through it change the board.
    CourbeBezier* curve;
    Composant component;
    int slice;  // its slice index, -1 for the other curves
};

// Lists the outline, hull and scaled thickness, then each slice in table order. The slice pointers
// stay valid because a session adds and removes no slices.
std::vector<Edited> editedCurves(QuietBoard& board)
{
    std::vector<Edited> curves = {{&BoardTestAccess::outline(board), Outline, -1},
                                  {&BoardTestAccess::hull(board), Hull, -1},
                                  {&BoardTestAccess::thicknessScaled(board), Thickness, -1}};
    for (int i = 0; i < board.getSliceCount(); ++i)
        curves.push_back({&BoardTestAccess::slices(board)[std::size_t(i)], Slices, i});
    return curves;
}

// Snapshots in the same order as `editedCurves`, plus the unscaled thickness last. That curve is
// never edited directly, but it must come back too.
std::vector<ControlData> allControlData(QuietBoard& board)
{
    std::vector<ControlData> data;
    for (const Edited& e : editedCurves(board))
        data.push_back(controlData(*e.curve));
    data.push_back(controlData(board.getThickness()));
    return data;
}

// A step (cm) within the curve's own plane.
Point3d stepInPlane(const CourbeBezier& curve, std::mt19937& rng, double size)
{
    std::uniform_real_distribution<double> d(-size, size);
    switch (curve.plan()) {
    case PlaneXY:
        return {d(rng), d(rng), 0};
    case PlaneXZ:
        return {d(rng), 0, d(rng)};
    default:
        return {0, d(rng), d(rng)};
    }
}

// Random moves of points and handles (some as drags of several steps), type changes,
// insertions where the shaper clicks and deletions, on every component and slice; then the
// whole history undone.
void runSession(const std::string& fixture, unsigned seed, int edits)
{
    SCOPED_TRACE(fixture);
    QuietBoard board;
    test::loadFixture(fixture, board);
    const std::vector<ControlData> before = allControlData(board);
    // A fixed seed makes each session reproducible, so a failure can be replayed.
    std::mt19937 rng(seed);
    const std::vector<Edited> curves = editedCurves(board);
    std::uniform_int_distribution<std::size_t> pickCurve(0, curves.size() - 1);
    // Values 0 to 5 pick the named edits. Value 6 falls to the deletion.
    std::uniform_int_distribution<int> pickEdit(0, 6);
    std::uniform_int_distribution<int> pickType(0, 2);

    for (int n = 0; n < edits; ++n) {
        const Edited& e = curves[pickCurve(rng)];
        CourbeBezier& curve = *e.curve;
        // Rebuilt for every edit, since insertions and deletions change the point count.
        std::uniform_int_distribution<int> pickPoint(0, curve.pointCount() - 1);
        const int i = pickPoint(rng);
        // Edits act through the selected curve, so it is set before each one.
        BoardTestAccess::selectedCurve(board) = &curve;
        switch (pickEdit(rng)) {
        case 0:
            board.movePoint(e.component, i, curve.points[i] + stepInPlane(curve, rng, 3));
            break;
        case 1:
            for (int step = 0; step < 3; ++step)  // a drag: one record for all its moves
                board.movePoint(e.component, i, curve.points[i] + stepInPlane(curve, rng, 1));
            break;
        case 2:
            board.moveTangent1(e.component, i, curve.tangent1[i] + stepInPlane(curve, rng, 3));
            break;
        case 3:
            board.moveTangent2(e.component, i, curve.tangent2[i] + stepInPlane(curve, rng, 3));
            break;
        case 4:
            board.setPointType(e.component, i, TangentType(pickType(rng)));
            break;
        case 5: {
            // Skips insertion on the end slices. Non-slice curves carry -1 and pass this check.
            if (e.slice == 0 || e.slice == board.getSliceCount() - 1)
                break;  // the end slices are never the current slice
            if (e.slice > 0)
                BoardTestAccess::currentSlice(board) = e.slice;
            // A design view placed at the curve's own station, so the click lands on that slice.
            const Camera view = designView(e.component, curve.samples()[0].x);
            std::uniform_int_distribution<int> pickSample(0, curve.samples().count() - 1);
            const Point3d near = curve.samples()[pickSample(rng)] + stepInPlane(curve, rng, 0.3);
            ASSERT_GE(board.insertPointAt(view, logicalAt(view, near), e.component), 0);
            // The insertion must leave the clicked curve selected.
            ASSERT_EQ(board.getSelectedCurve(), &curve);
            break;
        }
        default:
            BoardTestAccess::selectedPoint(board) = i;
            board.deleteSelectedPoint();
            break;
        }
    }
    const std::size_t records = board.undoDepth();
    // Merged drags and skipped insertions mean fewer records than edits, but at least half the
    // edits must leave one.
    EXPECT_GT(records, std::size_t(edits) / 2);
    // Clearing the log makes the count below cover only the undo notifications: exactly one per
    // record.
    board.masks.clear();
    while (board.canUndo())
        board.undo();
    EXPECT_EQ(board.masks.size(), records);
    const std::vector<ControlData> after = allControlData(board);
    ASSERT_EQ(after.size(), before.size());
    // Compared exactly, so any drift in a single coordinate, handle or type fails the session.
    for (std::size_t k = 0; k < before.size(); ++k)
        EXPECT_TRUE(after[k] == before[k]) << "curve " << k << " is not as it was";
}

TEST(UndoSession, HundredsOfRandomEditsUndoneLeaveEveryCurveExactlyAsItWas)
{
    // Two fixtures, each with its own fixed seed and 400 edits.
    runSession("template.mrl", 20240611u, 400);
    runSession("windsurf_v4.mrl", 7u, 400);
}

}  // namespace
}  // namespace marelune
