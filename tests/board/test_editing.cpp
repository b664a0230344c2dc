// The shaper's edits: dragging points, handles, guides and fittings with the rules for the ends
// of the curves, inserting and deleting points, adding, deleting and stepping through slices,
// changing the length, and the guide table.
#include "EditingFixtures.h"

#include "board/DisplayFlags.h"
#include "board/EditCodes.h"
#include "board/TypeBoitier.h"
#include "geometry/Boitier.h"
#include "support/BoardTestAccess.h"
#include "support/PointAssertions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace marelune {
namespace {

using test::designView;
using test::expectNear;
using test::logicalAt;
using test::QuietBoard;
using test::smallBoard;

constexpr DisplayFlags kOutlineWithGuides = DisplayFlags(Outline).with(Shown::Guides);

CourbeBezier& curveOf(QuietBoard& board, int component)
{
    switch (component) {
    case Outline:
        return BoardTestAccess::outline(board);
    case Hull:
        return BoardTestAccess::hull(board);
    case Thickness:
        return BoardTestAccess::thicknessScaled(board);
    default:
        return BoardTestAccess::slices(board)[1];
    }
}

TEST(DragSelection, MovesTheSelectedPointUnderTheRulesForTheEnds)
{
    struct Case {
        const char* what;
        Composant component;
        int index;
        Point3d to;        // where the mouse goes, on the view's plane
        EditResult result;
        Point3d expected;  // where the point ends
    };
    const Case cases[] = {
        {"inner outline point", Outline, 1, {55, 22, 0}, EditResult::PointDragged, {55, 22, 0}},
        {"outline tail: stays on the centre line, keeps its x", Outline, 0, {5, 3, 0}, EditResult::PointDragged, {0, 0, 0}},
        {"hull tail: only up or down", Hull, 0, {5, 0, 7}, EditResult::PointDragged, {0, 0, 7}},
        {"hull nose: only up or down", Hull, 2, {190, 0, 12}, EditResult::PointDragged, {200, 0, 12}},
        {"inner thickness point", Thickness, 1, {90, 0, 7}, EditResult::PointDragged, {90, 0, 7}},
        {"thickness tail: fixed", Thickness, 0, {10, 0, 5}, EditResult::NothingPicked, {0, 0, 3}},
        {"thickness nose: fixed", Thickness, 2, {190, 0, 1}, EditResult::NothingPicked, {200, 0, 2}},
        {"slice point, picked on a stale plane", Slices, 2, {70, 30, 4}, EditResult::PointDragged, {60, 30, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = smallBoard();
        CourbeBezier& curve = curveOf(*board, c.component);
        BoardTestAccess::selectedCurve(*board) = &curve;
        BoardTestAccess::selectedPoint(*board) = c.index;
        const Camera view = designView(c.component, 70);
        EXPECT_EQ(board->dragSelection(view, logicalAt(view, c.to), c.component), c.result);
        expectNear(curve.points[c.index], c.expected);
        EXPECT_EQ(board->undoDepth(), c.result == EditResult::PointDragged ? 1u : 0u);
    }
}

TEST(DragSelection, MovesTheSelectedHandleOrGuide)
{
    auto board = smallBoard();
    const Camera view = designView(Outline);
    BoardTestAccess::outline(*board).setPoint(1, {50, 20, 0}, {45, 20, 0}, {53, 20, 0}, TangentType::Continuous);
    BoardTestAccess::selectedCurve(*board) = &BoardTestAccess::outline(*board);
    BoardTestAccess::selectedPoint(*board) = BoardTestAccess::selectedTangent1(*board) = 1;
    EXPECT_EQ(board->dragSelection(view, logicalAt(view, {50, 16, 0}), Outline), EditResult::PointDragged);
    expectNear(board->getOutline().tangent1[1], {50, 16, 0});
    expectNear(board->getOutline().tangent2[1], {50, 23, 0});  // continuous: opposite, same length
    expectNear(board->getOutline().points[1], {50, 20, 0});

    board->clearSelection();
    board->addRepere(Repere({10, 10, 0}, StyleRepere::Croix, Outline));
    bool redraw = false;
    ASSERT_EQ(board->selectAt(view, logicalAt(view, {10, 10, 0}), kOutlineWithGuides, redraw), EditResult::GuidePicked);
    EXPECT_EQ(board->dragSelection(view, logicalAt(view, {30, 12, 0}), kOutlineWithGuides), EditResult::GuidePicked);
    expectNear(board->getRepere(0).position, {30, 12, 0});
    EXPECT_TRUE(board->isModified());

    board->clearSelection();
    EXPECT_EQ(board->dragSelection(view, logicalAt(view, {30, 12, 0}), Outline), EditResult::NothingPicked);
}

TEST(DragSelection, AFittingStaysOnTheBoard)
{
    auto board = smallBoard();
    Boitier* mast = board->createFitting(PiedDeMat);
    ASSERT_NE(mast, nullptr);
    const Camera view = designView(Outline);
    const DisplayFlags flags = DisplayFlags(Outline).with(Shown::Fittings);
    bool redraw = false;
    ASSERT_EQ(board->selectAt(view, logicalAt(view, mast->centre()), flags, redraw), EditResult::FittingPicked);
    EXPECT_EQ(board->dragSelection(view, logicalAt(view, {100, 0, 0}), flags), EditResult::FittingPicked);
    EXPECT_NEAR(mast->centre().x, 100, 1e-9);
    EXPECT_EQ(board->dragSelection(view, logicalAt(view, {260, 0, 0}), flags), EditResult::FittingPicked);
    EXPECT_NEAR(mast->centre().x, 100, 1e-9) << "beyond the nose it goes back";
}

TEST(InsertPointAt, PutsAContinuousPointIntoTheComponentsCurveAndSelectsIt)
{
    struct Case {
        const char* what;
        Composant component;
        Point3d click;
        int index;
        Point3d expected;
    };
    const Case cases[] = {
        {"outline", Outline, {100, 22, 0}, 2, {100, 22, 0}},
        {"outline, clicked on the mirrored half", Outline, {100, -22, 0}, 2, {100, 22, 0}},
        {"hull", Hull, {150, 0, 5}, 2, {150, 0, 5}},
        {"slice, picked on a stale plane", Slices, {70, 25, 6}, 3, {60, 25, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = smallBoard();
        CourbeBezier& curve = curveOf(*board, c.component);
        const int before = curve.pointCount();
        const Camera view = designView(c.component, 70);
        EXPECT_EQ(board->insertPointAt(view, logicalAt(view, c.click), c.component), c.index);
        ASSERT_EQ(curve.pointCount(), before + 1);
        expectNear(curve.points[c.index], c.expected);
        EXPECT_EQ(curve.tangentTypes[std::size_t(c.index)], TangentType::Continuous);
        EXPECT_EQ(board->getSelectedCurve(), &curve);
        EXPECT_EQ(board->getSelectedPoint(), c.index);
        ASSERT_EQ(board->undoDepth(), 1u);
        const Annulation& record = *board->lastUndo();
        EXPECT_EQ(record.kind, Annulation::Kind::PointInserted);
        EXPECT_EQ(record.curve, &curve);
        EXPECT_EQ(record.index, c.index);
        EXPECT_EQ(record.changes, ChangeMask::ofComponents(c.component));
        EXPECT_TRUE(board->isModified());
    }
}

TEST(DeleteSelectedPoint, RemovesAnInnerPointAndRefusesTheEnds)
{
    struct Case {
        const char* what;
        bool curve;
        int index;
        bool result;
        int count;  // points of the outline afterwards
    };
    const Case cases[] = {
        {"inner point", true, 2, true, 3},
        {"first point", true, 0, false, 4},
        {"last point", true, 3, false, 4},
        {"no point selected", true, -1, false, 4},
        {"no curve selected", false, 2, true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = smallBoard();
        BoardTestAccess::selectedCurve(*board) = c.curve ? &BoardTestAccess::outline(*board) : nullptr;
        BoardTestAccess::selectedPoint(*board) = c.index;
        EXPECT_EQ(board->deleteSelectedPoint(), c.result);
        EXPECT_EQ(board->getOutline().pointCount(), c.count);
        EXPECT_EQ(board->undoDepth(), c.count == 3 ? 1u : 0u);
        if (c.count == 3) {
            EXPECT_EQ(board->lastUndo()->kind, Annulation::Kind::PointRemoved);
            EXPECT_EQ(board->lastUndo()->changes, ChangeMask(Outline)) << "undoing it rebuilds the outline's surface";
            EXPECT_EQ(board->getSelectedPoint(), -1);
        }
    }

    auto board = smallBoard();
    BoardTestAccess::selectedCurve(*board) = &BoardTestAccess::outline(*board);
    BoardTestAccess::selectedPoint(*board) = 1;
    ASSERT_TRUE(board->deleteSelectedPoint());
    BoardTestAccess::selectedPoint(*board) = 1;
    ASSERT_TRUE(board->deleteSelectedPoint());
    BoardTestAccess::selectedPoint(*board) = 1;
    EXPECT_FALSE(board->deleteSelectedPoint()) << "a curve keeps two points";
}

TEST(SetPointType, RecordsTheTypeOfThePointItChanges)
{
    auto board = smallBoard();
    BoardTestAccess::selectedCurve(*board) = &BoardTestAccess::hull(*board);
    BoardTestAccess::selectedPoint(*board) = 0;  // another point is selected
    board->setPointType(Hull, 1, TangentType::Symmetric);
    EXPECT_EQ(board->getHull().tangentTypes[1], TangentType::Symmetric);
    ASSERT_EQ(board->undoDepth(), 1u);
    EXPECT_EQ(board->lastUndo()->oldType, TangentType::Angular);
    board->undo();
    EXPECT_EQ(board->getHull().tangentTypes[1], TangentType::Angular);
}

TEST(Edits, AnIndexOutsideTheCurveChangesNothing)
{
    auto board = smallBoard();
    BoardTestAccess::selectedCurve(*board) = &BoardTestAccess::hull(*board);
    const test::ControlData before = test::controlData(board->getHull());
    board->movePoint(Hull, 3, {1, 2, 3});
    board->moveTangent1(Hull, -1, {1, 2, 3});
    board->moveTangent2(Hull, 7, {1, 2, 3});
    board->setPointType(Hull, 3, TangentType::Symmetric);
    EXPECT_TRUE(test::controlData(board->getHull()) == before);
    EXPECT_FALSE(board->canUndo());
}

// --- slices ---

TEST(AddSlice, BlendsANewSliceStrictlyBetweenTwoOthers)
{
    struct Case {
        double x;
        bool added;
        int at;  // index of the new slice
    };
    const Case cases[] = {
        {30, true, 1}, {100, true, 2}, {199, true, 3}, {60, false, -1}, {0, false, -1}, {-5, false, -1},
        {200, false, -1}, {250, false, -1}, {std::nan(""), false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        auto board = smallBoard();
        BoardTestAccess::carre(*board) = {2, 3, 1, 2};
        BoardTestAccess::built(*board) = 0x1;
        EXPECT_EQ(board->addSlice(c.x), c.added);
        if (!c.added) {
            EXPECT_EQ(board->getSliceCount(), 4);
            EXPECT_EQ(board->builtState(), 0x1);
            continue;
        }
        ASSERT_EQ(board->getSliceCount(), 5);
        EXPECT_EQ(board->getCurrentSlice(), c.at);
        EXPECT_EQ(board->builtState(), 0);
        EXPECT_NEAR(board->getSlices()[std::size_t(c.at)].samples()[0].x, c.x, 1e-9);
        EXPECT_EQ(board->getCarre()[std::size_t(c.at)],
                  std::max(board->getCarre()[std::size_t(c.at - 1)], board->getCarre()[std::size_t(c.at + 1)]));
        for (int i = 1; i < 5; ++i)
            EXPECT_LT(board->getSlices()[std::size_t(i - 1)].samples()[0].x, board->getSlices()[std::size_t(i)].samples()[0].x);
    }
}

TEST(AddSlice, RefusesATwentyFirstSlice)
{
    auto board = smallBoard();
    for (int k = 0; k < 16; ++k)
        ASSERT_TRUE(board->addSlice(190 - k)) << k;
    ASSERT_EQ(board->getSliceCount(), 20);
    EXPECT_FALSE(board->addSlice(100));
    EXPECT_EQ(board->getSliceCount(), 20);
}

TEST(DeleteCurrentSlice, DeletesOnlyAnInnerSlice)
{
    struct Case {
        int current;
        int count;  // slices afterwards
        int newCurrent;
    };
    const Case cases[] = {{1, 4, 1}, {2, 4, 1}, {3, 4, 2}, {0, 5, 0}, {4, 5, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        auto board = smallBoard();
        ASSERT_TRUE(board->addSlice(100));  // stations 0 60 100 120 200
        BoardTestAccess::currentSlice(*board) = c.current;
        board->deleteCurrentSlice();
        EXPECT_EQ(board->getSliceCount(), c.count);
        EXPECT_EQ(board->getCurrentSlice(), c.newCurrent);
        EXPECT_EQ(board->getSlices()[0].samples()[0].x, 0);
        EXPECT_EQ(board->getSlices()[std::size_t(board->getSliceCount() - 1)].samples()[0].x, 200);
    }

    auto two = smallBoard();
    BoardTestAccess::sliceCount(*two) = 2;
    BoardTestAccess::slices(*two)[1] = BoardTestAccess::slices(*two)[3];
    BoardTestAccess::currentSlice(*two) = 1;
    two->deleteCurrentSlice();
    EXPECT_EQ(two->getSliceCount(), 2) << "the interpolation needs two slices";
}

TEST(NextSlice, StepsThroughTheInnerSlicesOnly)
{
    auto board = smallBoard();
    ASSERT_TRUE(board->addSlice(100));
    ASSERT_TRUE(board->addSlice(150));  // six slices: inner ones are 1 to 4
    BoardTestAccess::currentSlice(*board) = 1;
    std::vector<int> visited;
    for (int k = 0; k < 6; ++k) {
        CourbeBezier* slice = board->nextSlice();
        visited.push_back(board->getCurrentSlice());
        EXPECT_EQ(slice, &board->getSlices()[std::size_t(board->getCurrentSlice())]);
        EXPECT_EQ(board->getSelectedCurve(), slice);
    }
    EXPECT_EQ(visited, (std::vector<int>{2, 3, 4, 1, 2, 3}));
}

TEST(NextSlice, PreviousAndChosenSlicesAreInnerOnesToo)
{
    auto board = smallBoard();
    ASSERT_TRUE(board->addSlice(100));
    ASSERT_TRUE(board->addSlice(150));  // six slices: inner ones are 1 to 4
    BoardTestAccess::currentSlice(*board) = 2;
    std::vector<int> visited;
    for (int k = 0; k < 4; ++k) {
        CourbeBezier* slice = board->previousSlice();
        visited.push_back(board->getCurrentSlice());
        EXPECT_EQ(board->getSelectedCurve(), slice);
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 4, 3, 2}));

    // The ends and numbers beyond them are no inner slice: the current one stays.
    for (int chosen : {3, 0, 5, -1, 99}) {
        const int before = board->getCurrentSlice();
        CourbeBezier* slice = board->selectSlice(chosen);
        EXPECT_EQ(board->getCurrentSlice(), chosen >= 1 && chosen <= 4 ? chosen : before) << chosen;
        EXPECT_EQ(slice, &board->getSlices()[std::size_t(board->getCurrentSlice())]) << chosen;
    }
}

// --- length ---

TEST(SetLongueur, KeepsEverySliceInsideTheNewLengthAndInOrder)
{
    struct Case {
        double length;
        std::vector<double> stations;  // afterwards
    };
    const Case cases[] = {
        {250, {0, 60, 100, 120, 250}},
        {110, {0, 60, 100, 105, 110}},    // one inner slice beyond: half-way
        {90, {0, 60, 70, 80, 90}},        // two beyond: spread evenly
        {50, {0, 12.5, 25, 37.5, 50}},    // all three beyond
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        auto board = smallBoard();
        ASSERT_TRUE(board->addSlice(100));
        board->setLongueur(c.length);
        EXPECT_EQ(board->getLongueur(), c.length);
        EXPECT_TRUE(board->isModified());
        for (int i = 0; i < board->getSliceCount(); ++i) {
            const CourbeBezier& slice = board->getSlices()[std::size_t(i)];
            EXPECT_NEAR(slice.samples()[0].x, c.stations[std::size_t(i)], 1e-9) << "slice " << i;
            EXPECT_NEAR(slice.points[2].x, c.stations[std::size_t(i)], 1e-9) << "control data moves too";
        }
    }

    for (const double length : {200.0, 0.0, -10.0, std::nan("")}) {
        SCOPED_TRACE(length);
        auto board = smallBoard();
        board->setLongueur(length);
        EXPECT_FALSE(board->isModified());
        EXPECT_EQ(board->getLongueur(), 200);
        EXPECT_EQ(board->getSlices()[3].samples()[0].x, 200);
    }
}

// --- guides ---

TEST(Guides, TwentyAtMostAndDeletionKeepsTheRestInOrder)
{
    auto board = smallBoard();
    for (int i = 0; i < Planche::kMaxReperes; ++i)
        ASSERT_TRUE(board->addRepere(Repere({double(i), 0, 0}, StyleRepere(i % 3), Outline)));
    EXPECT_FALSE(board->addRepere(Repere({99, 0, 0}, StyleRepere::Croix, Outline)));
    EXPECT_EQ(board->getRepereCount(), 20);

    const Camera view = designView(Outline);
    bool redraw = false;
    BoardTestAccess::repere(*board, 5).position = {100, 10, 0};
    BoardTestAccess::repere(*board, 5).style = StyleRepere::Croix;
    ASSERT_EQ(board->selectAt(view, logicalAt(view, {100, 10, 0}), kOutlineWithGuides, redraw), EditResult::GuidePicked);
    ASSERT_EQ(board->getSelectedRepere(), 5);
    board->deleteRepere(board->getSelectedRepere());
    EXPECT_EQ(board->getRepereCount(), 19);
    EXPECT_EQ(board->getSelectedRepere(), -1);
    EXPECT_EQ(board->getRepere(5).position.x, 6);
    for (int i = 0; i < board->getRepereCount(); ++i)
        EXPECT_EQ(board->getRepere(i).selected, 0) << "no guide is drawn as selected, " << i;

    board->deleteRepere(-1);
    board->deleteRepere(19);
    EXPECT_EQ(board->getRepereCount(), 19) << "only guides in use are deleted";
}

TEST(Guides, SetRepereCopiesPositionStyleAndElement)
{
    auto board = smallBoard();
    board->addRepere(Repere({1, 2, 3}, StyleRepere::Croix, Outline));
    BoardTestAccess::repere(*board, 0).selected = 1;
    Repere changed({4, 5, 6}, StyleRepere::Vertical, DisplayFlags(Hull).with(Shown::Guides));
    changed.selected = 0;
    board->setRepere(0, changed);
    EXPECT_EQ(board->getRepere(0).position, (Point3d{4, 5, 6}));
    EXPECT_EQ(board->getRepere(0).style, StyleRepere::Vertical);
    EXPECT_EQ(board->getRepere(0).element, DisplayFlags(Hull).with(Shown::Guides));
    EXPECT_EQ(board->getRepere(0).selected, 1) << "the selection is the guide's own";
    board->setRepere(1, changed);
    EXPECT_EQ(board->getRepereCount(), 1);
}

}  // namespace
}  // namespace marelune
