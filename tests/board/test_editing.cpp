// The shaper's edits: dragging points, handles, guides and fittings with the rules for the ends
// of the curves, inserting and deleting points, adding, deleting and stepping through slices,
// changing the length, and the guide table.
#include "EditingFixtures.h"

#include "board/DisplayFlags.h"
#include "board/EditCodes.h"
#include "board/TypeBoitier.h"
#include "geometry/Boitier.h"
#include "platform/UserError.h"
#include "support/BoardTestAccess.h"
#include "support/PointAssertions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace marelune {
namespace {

using test::designView;
using test::expectNear;
using test::logicalAt;
using test::smallBoard;

// Outline view with guides shown. selectAt and dragSelection read these flags, so a guide under
// the mouse can be picked and moved; with the bare Composant::Outline only curve points are.
constexpr DisplayFlags kOutlineWithGuides = DisplayFlags(Composant::Outline).with(Shown::Guides);

// Maps a component to the curve that edits of it act on. Any component not listed goes to slice 1,
// which on smallBoard lies at station 60 (its stations are 0, 60, 120, 200).
CourbeBezier& curveOf(PlancheStd& board, Composant component)
{
    switch (component) {
    case Composant::Outline:
        return BoardTestAccess::outline(board);
    case Composant::Hull:
        return BoardTestAccess::hull(board);
    case Composant::Thickness:
        return BoardTestAccess::thicknessScaled(board);
    default:
        return BoardTestAccess::slices(board)[1];
    }
}

// Each case selects one point and drags it, checking where the end rules let it go. For example,
// outline point 0 sent to {5, 3, 0} ends at {0, 0, 0}: it keeps x = 0 and stays on the centre
// line. Hull ends keep x and y and follow only z. Thickness ends refuse the drag outright.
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
        {"inner outline point", Composant::Outline, 1, {55, 22, 0}, EditResult::PointDragged, {55, 22, 0}},
        {"outline tail: stays on the centre line, keeps its x", Composant::Outline, 0, {5, 3, 0}, EditResult::PointDragged, {0, 0, 0}},
        {"hull tail: only up or down", Composant::Hull, 0, {5, 0, 7}, EditResult::PointDragged, {0, 0, 7}},
        {"hull nose: only up or down", Composant::Hull, 2, {190, 0, 12}, EditResult::PointDragged, {200, 0, 12}},
        {"inner thickness point", Composant::Thickness, 1, {90, 0, 7}, EditResult::PointDragged, {90, 0, 7}},
        {"thickness tail: fixed", Composant::Thickness, 0, {10, 0, 5}, EditResult::NothingPicked, {0, 0, 3}},
        {"thickness nose: fixed", Composant::Thickness, 2, {190, 0, 1}, EditResult::NothingPicked, {200, 0, 2}},
        {"slice point, picked on a stale plane", Composant::Slices, 2, {70, 30, 4}, EditResult::PointDragged, {60, 30, 4}},
    };
    // A fresh board per case, so one drag neither moves another case's point nor leaves the
    // modified flag set.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = smallBoard();
        CourbeBezier& curve = curveOf(*board, c.component);
        // Selection is written straight through the test access rather than by a click, so only
        // dragSelection's rules are exercised.
        BoardTestAccess::selectedCurve(*board) = &curve;
        BoardTestAccess::selectedPoint(*board) = c.index;
        // The view stands at station 70. Slice 1 lies at 60, so the slice case clicks x = 70 and
        // the point must keep its own station, 60.
        const Camera view = designView(c.component, 70);
        EXPECT_EQ(board->dragSelection(view, logicalAt(view, c.to), c.component), c.result);
        expectNear(curve.points()[c.index], c.expected);
        // The board counts as modified exactly when a point moved; a refused drag (NothingPicked)
        // leaves it unmodified.
        EXPECT_EQ(board->isModified(), c.result == EditResult::PointDragged);
    }
}

TEST(DragSelection, MovesTheSelectedHandleOrGuide)
{
    auto board = smallBoard();
    const Camera view = designView(Composant::Outline);
    BoardTestAccess::outline(*board).setPoint(1, {50, 20, 0}, {45, 20, 0}, {53, 20, 0}, TangentType::Continuous);
    BoardTestAccess::selectedCurve(*board) = &BoardTestAccess::outline(*board);
    BoardTestAccess::selectedPoint(*board) = BoardTestAccess::selectedTangent1(*board) = 1;
    // The first handle goes to {50, 16}, 4 cm below the point. The second must turn opposite it
    // yet keep its own 3 cm, ending at y = 20 + 3 = 23. The point itself does not move.
    EXPECT_EQ(board->dragSelection(view, logicalAt(view, {50, 16, 0}), Composant::Outline), EditResult::PointDragged);
    expectNear(board->getOutline().tangent1()[1], {50, 16, 0});
    expectNear(board->getOutline().tangent2()[1], {50, 23, 0});  // continuous: opposite, same length
    expectNear(board->getOutline().points()[1], {50, 20, 0});

    // With the selection cleared, the click at {10, 10} can only land on the new cross guide.
    board->clearSelection();
    board->addRepere(Repere({10, 10, 0}, StyleRepere::Croix, Composant::Outline));
    bool redraw = false;
    ASSERT_EQ(board->selectAt(view, logicalAt(view, {10, 10, 0}), kOutlineWithGuides, redraw), EditResult::GuidePicked);
    // The drag passes the same guide-showing flags as the pick and moves the guide itself to {30,
    // 12}.
    EXPECT_EQ(board->dragSelection(view, logicalAt(view, {30, 12, 0}), kOutlineWithGuides), EditResult::GuidePicked);
    expectNear(board->getRepere(0).position, {30, 12, 0});
    EXPECT_TRUE(board->isModified());

    board->clearSelection();
    // With nothing selected, a drag reports NothingPicked.
    EXPECT_EQ(board->dragSelection(view, logicalAt(view, {30, 12, 0}), Composant::Outline), EditResult::NothingPicked);
}

// A mast foot is created and picked by clicking its centre with fittings shown. It is dragged to x
// = 100, then to x = 260, which is past the 200 cm board. Since the fitting must stay on the
// board, it returns to x = 100.
TEST(DragSelection, AFittingStaysOnTheBoard)
{
    auto board = smallBoard();
    Boitier* mast = board->createFitting(TypeBoitier::PiedDeMat);
    // createFitting may hand back null; every line after this uses the pointer.
    ASSERT_NE(mast, nullptr);
    const Camera view = designView(Composant::Outline);
    const DisplayFlags flags = DisplayFlags(Composant::Outline).with(Shown::Fittings);
    bool redraw = false;
    ASSERT_EQ(board->selectAt(view, logicalAt(view, mast->centre()), flags, redraw), EditResult::FittingPicked);
    EXPECT_EQ(board->dragSelection(view, logicalAt(view, {100, 0, 0}), flags), EditResult::FittingPicked);
    EXPECT_NEAR(mast->centre().x, 100, 1e-9);
    EXPECT_EQ(board->dragSelection(view, logicalAt(view, {260, 0, 0}), flags), EditResult::FittingPicked);
    EXPECT_NEAR(mast->centre().x, 100, 1e-9) << "beyond the nose it goes back";
}

// Away from the curve (more than the pick tolerance, 1 cm here) the point goes where the shaper
// clicked.
TEST(InsertPointAt, PutsAContinuousPointWhereClickedAwayFromTheCurveAndSelectsIt)
{
    // The index is where the new point lands among the curve's points. Outline and hull gain it at
    // 2. The slice case gets 3 but keeps the slice's station 60 although the click was at 70. A
    // click at y = -20 lands on the stored half at +20.
    struct Case {
        const char* what;
        Composant component;
        Point3d click;
        int index;
        Point3d expected;
    };
    const Case cases[] = {
        {"outline", Composant::Outline, {100, 20, 0}, 2, {100, 20, 0}},
        {"outline, clicked on the mirrored half", Composant::Outline, {100, -20, 0}, 2, {100, 20, 0}},
        {"hull", Composant::Hull, {150, 0, 8}, 2, {150, 0, 8}},
        {"slice, picked on a stale plane", Composant::Slices, {70, 22, 6}, 3, {60, 22, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = smallBoard();
        CourbeBezier& curve = curveOf(*board, c.component);
        // The count is taken beforehand to check that exactly one point was inserted.
        const int before = curve.pointCount();
        const Camera view = designView(c.component, 70);
        EXPECT_EQ(board->insertPointAt(view, logicalAt(view, c.click), c.component), c.index);
        ASSERT_EQ(curve.pointCount(), before + 1);
        expectNear(curve.points()[c.index], c.expected);
        EXPECT_EQ(curve.tangentType(c.index), TangentType::Continuous);
        // The inserted point becomes the selection: its curve and its index.
        EXPECT_EQ(board->getSelectedCurve(), &curve);
        EXPECT_EQ(board->getSelectedPoint(), c.index);
        EXPECT_TRUE(board->isModified());
    }
}

// Points along every segment of a curve, finely spaced (cm).
std::vector<Point3d> alongCurve(const CourbeBezier& curve)
{
    // 101 evenly spaced parameters per segment, both ends included, so shared ends appear twice;
    // this does not matter for a distance maximum.
    std::vector<Point3d> points;
    for (int i = 0; i < curve.segmentCount(); ++i)
        for (int k = 0; k <= 100; ++k)
            points.push_back(curve.segment(i).at(k / 100.0));
    return points;
}

// How far the curve `b` strays from `a` at most (cm), both ways round.
double largestStray(const CourbeBezier& a, const CourbeBezier& b)
{
    // The check runs both ways round. A one-way check would miss a bulge of b lying where a has no
    // nearby sample, or the reverse.
    double largest = 0;
    for (const Point3d& p : alongCurve(a))
        largest = std::max(largest, b.nearestPlace(p).distance);
    for (const Point3d& p : alongCurve(b))
        largest = std::max(largest, a.nearestPlace(p).distance);
    return largest;
}

// On the curve (within the pick tolerance) the curve is split where the click falls nearest, and
// runs exactly where it ran.
TEST(InsertPointAt, AClickOnTheCurveSplitsItWithoutMovingIt)
{
    struct Case {
        Composant component;
        double along;     // where on the curve, as a fraction of its samples
        Point3d offset;   // from that sample to the click, cm, within the tolerance
    };
    const Case cases[] = {
        {Composant::Outline, 0.3, {0, 0.4, 0}}, {Composant::Outline, 0.75, {0, -0.3, 0}}, {Composant::Hull, 0.5, {0, 0, 0.5}},
        {Composant::Hull, 0.9, {0, 0, 0}},      {Composant::Thickness, 0.6, {0, 0, -0.2}}, {Composant::Slices, 0.4, {0, 0.2, 0.2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << componentBit(c.component) << " at " << c.along);
        // A full fixture instead of smallBoard, so the split happens on real curves with several
        // segments.
        PlancheStd board;
        test::loadFixture("template.mrl", board);
        // editComponent makes the component's curve the selected curve, which getSelectedCurve
        // then returns.
        board.editComponent(c.component);
        // A copy, because after the insertion the selected curve is the same object, now edited.
        const CourbeBezier before = *board.getSelectedCurve();
        const Polygone3d& samples = before.samples();
        // along picks a sample by truncation. For example, 0.3 with 101 samples gives index
        // int(0.3 × 100) = 30.
        const Point3d on = samples[int(c.along * (samples.count() - 1))];
        // The view is placed at the sample's station so that, for slices, the click lies on the
        // plane the slice lives in.
        const Camera view = designView(c.component, on.x);
        const int k = board.insertPointAt(view, logicalAt(view, on + c.offset), c.component);
        const CourbeBezier& after = *board.getSelectedCurve();
        ASSERT_EQ(after.pointCount(), before.pointCount() + 1);
        EXPECT_EQ(board.getSelectedPoint(), k);
        EXPECT_EQ(after.tangentType(k), TangentType::Continuous);
        // The new point lies on the old curve within 1e-3 cm, and largestStray checks that no part
        // of the curve moved.
        EXPECT_LT(before.nearestPlace(after.points()[k]).distance, 1e-3);
        EXPECT_LT(largestStray(before, after), 1e-3) << "a hundredth of a millimetre";
    }
}

// smallBoard's outline has four points. Only the inner ones, 1 and 2, can go. Ends and -1 are
// refused, and the count stays 4.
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
        // Modified exactly when the outline actually lost a point.
        EXPECT_EQ(board->isModified(), c.count == 3);
        if (c.count == 3) {
            // After a deletion the selected point is cleared to -1, so a stale index never names a
            // shifted point.
            EXPECT_EQ(board->getSelectedPoint(), -1);
        }
    }

    // The outline shrinks from 4 to 3 to 2 points. After that, index 1 is the last point, and ends
    // are refused, so two points always remain.
    auto board = smallBoard();
    BoardTestAccess::selectedCurve(*board) = &BoardTestAccess::outline(*board);
    BoardTestAccess::selectedPoint(*board) = 1;
    ASSERT_TRUE(board->deleteSelectedPoint());
    BoardTestAccess::selectedPoint(*board) = 1;
    ASSERT_TRUE(board->deleteSelectedPoint());
    BoardTestAccess::selectedPoint(*board) = 1;
    EXPECT_FALSE(board->deleteSelectedPoint()) << "a curve keeps two points";
}

// setPointType acts on the index it is given; the selected point 0 keeps its Angular type.
TEST(SetPointType, ChangesThePointItNamesWhicheverIsSelected)
{
    auto board = smallBoard();
    BoardTestAccess::selectedCurve(*board) = &BoardTestAccess::hull(*board);
    BoardTestAccess::selectedPoint(*board) = 0;  // another point is selected
    board->setPointType(1, TangentType::Symmetric);
    EXPECT_EQ(board->getHull().tangentType(1), TangentType::Symmetric);
    EXPECT_EQ(board->getHull().tangentType(0), TangentType::Angular);
    EXPECT_TRUE(board->isModified());
}

// The hull has points 0 to 2, so 3, -1 and 7 each fall outside. No control datum changes and the
// board stays unmodified.
TEST(Edits, AnIndexOutsideTheCurveChangesNothing)
{
    auto board = smallBoard();
    BoardTestAccess::selectedCurve(*board) = &BoardTestAccess::hull(*board);
    const test::ControlData before = test::controlData(board->getHull());
    board->movePoint(3, {1, 2, 3});
    board->moveTangent1(-1, {1, 2, 3});
    board->moveTangent2(7, {1, 2, 3});
    board->setPointType(3, TangentType::Symmetric);
    EXPECT_TRUE(test::controlData(board->getHull()) == before);
    EXPECT_FALSE(board->isModified());
}

// --- slices ---

TEST(AddSlice, AddsANewSliceStrictlyBetweenTwoOthersAndClearOfThem)
{
    // carre holds a rail-edge point index per slice. The build state is raised first, so the test
    // can see that a refusal leaves it and an addition resets it to nothing built. Examples: 30
    // lies between 0 and 60 and so becomes slice 1; 199 lies between 120 and 200 and becomes slice
    // 3. An existing station, the ends, points beyond them, and NaN are refused.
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
        BoardTestAccess::built(*board) = EtatCalcul::BaseCurvesFitted;
        EXPECT_EQ(board->addSlice(c.x), c.added);
        if (!c.added) {
            EXPECT_EQ(board->getSliceCount(), 4);
            EXPECT_EQ(board->builtState(), EtatCalcul::BaseCurvesFitted);
            continue;
        }
        ASSERT_EQ(board->getSliceCount(), 5);
        EXPECT_EQ(board->getCurrentSlice(), c.at);
        EXPECT_EQ(board->builtState(), BuiltParts{});
        EXPECT_NEAR(board->getSlices()[std::size_t(c.at)].samples()[0].x, c.x, 1e-9);
        // After an addition, the first samples' stations still rise strictly from slice to slice.
        for (int i = 1; i < 5; ++i)
            EXPECT_LT(board->getSlices()[std::size_t(i - 1)].samples()[0].x, board->getSlices()[std::size_t(i)].samples()[0].x);
    }

    auto board = smallBoard();
    // An exact match at 60 just returns false, but 60.05 is too close without matching and throws
    // UserError. Either way no slice is added.
    EXPECT_THROW(board->addSlice(60.05), UserError) << "half a millimetre from a slice";
    EXPECT_EQ(board->getSliceCount(), 4);
}

// The new slice is the section the board already had there: the shape, its volume and its
// numbers do not change, and the slice stays above the bottom.
TEST(AddSlice, TracesTheSectionTheBoardHasThereAndChangesNothingOfTheShape)
{
    struct Case {
        const char* fixture;
        double fraction;  // the station, as a fraction of the board's length
    };
    const Case cases[] = {{"template.mrl", 0.6},   {"template.mrl", 0.83},  {"gun_v41.mrl", 0.4},
                          {"gun_v41.mrl", 0.92},   {"windsurf_v4.mrl", 0.65}, {"retrofish_v1.mrl", 0.2},
                          {"minimal_v3.mrl", 0.55}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fixture << " at " << c.fraction);
        PlancheStd board;
        test::loadFixture(c.fixture, board);
        // The section is taken before the slice exists, so the new slice can be measured against
        // the shape the board had.
        const double x = c.fraction * board.getLongueur();
        const Polygone3d section = board.interpolateSection(x, true);
        const double volume = board.getVolume();
        // Reference widths and thicknesses at tail, nose and maximum. With the volume, none may
        // move by more than 0.1 % once the slice is in.
        const std::vector<double> widths = {board.tailRefWidth(), board.noseRefWidth(), board.getLargeur(),
                                            board.tailRefThickness(), board.noseRefThickness(), board.getEpaisseur()};
        ASSERT_TRUE(board.addSlice(x));
        // Sections are recomputed so the volume and measurements include the new slice.
        board.recompute(Recompute::Sections);

        EXPECT_NEAR(board.getVolume(), volume, volume * 1e-3);
        const std::vector<double> after = {board.tailRefWidth(), board.noseRefWidth(), board.getLargeur(),
                                           board.tailRefThickness(), board.noseRefThickness(), board.getEpaisseur()};
        for (std::size_t k = 0; k < widths.size(); ++k)
            EXPECT_NEAR(after[k], widths[k], std::max(widths[k] * 1e-3, 1e-3)) << k;
        const CourbeBezier& slice = board.getSlices()[std::size_t(board.getCurrentSlice())];
        // The rail edge must be an inner control point of the new slice, not one of its ends.
        const int railPoint = board.getCarre()[std::size_t(board.getCurrentSlice())];
        EXPECT_TRUE(railPoint > 0 && railPoint < slice.pointCount() - 1) << "the rail edge is a control point";
        for (int i = 0; i < slice.samples().count(); ++i) {
            double distance = 0;
            // Two segments are searched, starting one before the section point nearest the sample;
            // this gives the sample's distance to the section line, not just to its vertices.
            section.nearestSegment(std::max(section.nearestPoint(slice.samples()[i]) - 1, 0), 2, slice.samples()[i],
                                   &distance);
            EXPECT_LT(distance, 0.1) << "sample " << i << ": within a millimetre of the section";
            EXPECT_GE(slice.samples()[i].z, -1e-9) << "sample " << i;
        }
        for (int i = 0; i < slice.pointCount(); ++i)
            for (const Point3d& p : {slice.points()[i], slice.tangent1()[i], slice.tangent2()[i]})
                EXPECT_GE(p.z, -0.01) << "point " << i << ": no handle under the bottom";
    }
}

// Four slices plus sixteen at 190, 189, …, 175 make twenty, all between 120 and 200 and 1 cm
// apart. The twenty-first is refused by returning false, and the count stays 20.
TEST(AddSlice, RefusesATwentyFirstSlice)
{
    auto board = smallBoard();
    for (int k = 0; k < 16; ++k)
        ASSERT_TRUE(board->addSlice(190 - k)) << k;
    ASSERT_EQ(board->getSliceCount(), 20);
    EXPECT_FALSE(board->addSlice(100));
    EXPECT_EQ(board->getSliceCount(), 20);
}

// With five slices, deleting slice 1 leaves the current at 1. Deleting 2 or 3 moves it to the
// slice before. The end slices 0 and 4 are refused and stay current.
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
        // Whatever was deleted, the end slices remain at 0 and 200.
        EXPECT_EQ(board->getSlices()[0].samples()[0].x, 0);
        EXPECT_EQ(board->getSlices()[std::size_t(board->getSliceCount() - 1)].samples()[0].x, 200);
    }

    // The board is cut to two slices, with the second taken from the old nose slice. Slice 1 is
    // then the last slice, and the deletion is refused.
    auto two = smallBoard();
    BoardTestAccess::sliceCount(*two) = 2;
    BoardTestAccess::slices(*two)[1] = BoardTestAccess::slices(*two)[3];
    BoardTestAccess::currentSlice(*two) = 1;
    two->deleteCurrentSlice();
    EXPECT_EQ(two->getSliceCount(), 2) << "the interpolation needs two slices";
}

// Slices 0 and 5 are ends. Stepping from 1 visits 2, 3, 4, then wraps back to 1 without touching
// an end. Each step returns the new current slice and selects it.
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

// Stepping back from 2 goes to 1, then wraps to 4. selectSlice takes 3, but 0, 5, -1 and 99 keep
// the current slice. It returns the current slice either way.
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
    // With stations 0, 60, 100, 120, 200, inner slices past the new length move inside it. For
    // 110, only 120 is past, so it goes half-way between 100 and 110, to 105. For 90, both 100 and
    // 120 are past and spread evenly from 60: 70, 80. For 50, all three are past and take quarters
    // of 50.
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
            // Control point 2 moves with the samples, so the slice's stored shape follows its
            // station too.
            EXPECT_NEAR(slice.points()[2].x, c.stations[std::size_t(i)], 1e-9) << "control data moves too";
        }
    }

    // The current length 200, zero, negatives and NaN are all ignored: nothing is modified and the
    // nose slice stays at 200.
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
    // Twenty guides at x = 0 to 19 on y = 0, with the style cycling through the first three
    // values. A twenty-first is refused.
    auto board = smallBoard();
    for (int i = 0; i < kMaxReperes; ++i)
        ASSERT_TRUE(board->addRepere(Repere({double(i), 0, 0}, StyleRepere(i % 3), Composant::Outline)));
    EXPECT_FALSE(board->addRepere(Repere({99, 0, 0}, StyleRepere::Croix, Composant::Outline)));
    EXPECT_EQ(board->getRepereCount(), 20);

    const Camera view = designView(Composant::Outline);
    bool redraw = false;
    // Guide 5 moves to {100, 10}, clear of the others, so the click picks it alone.
    BoardTestAccess::repere(*board, 5).position = {100, 10, 0};
    BoardTestAccess::repere(*board, 5).style = StyleRepere::Croix;
    ASSERT_EQ(board->selectAt(view, logicalAt(view, {100, 10, 0}), kOutlineWithGuides, redraw), EditResult::GuidePicked);
    ASSERT_EQ(board->getSelectedRepere(), 5);
    board->deleteRepere(board->getSelectedRepere());
    EXPECT_EQ(board->getRepereCount(), 19);
    EXPECT_EQ(board->getSelectedRepere(), -1);
    // Later guides shift down one place: the guide at x = 6 is now number 5.
    EXPECT_EQ(board->getRepere(5).position.x, 6);
    for (int i = 0; i < board->getRepereCount(); ++i)
        EXPECT_EQ(board->getRepere(i).selected, 0) << "no guide is drawn as selected, " << i;

    // -1 and 19 (now one past the last guide) are out of range and delete nothing.
    board->deleteRepere(-1);
    board->deleteRepere(19);
    EXPECT_EQ(board->getRepereCount(), 19) << "only guides in use are deleted";
}

// setRepere copies position, style and element, but the target guide keeps its own selected flag.
TEST(Guides, SetRepereCopiesPositionStyleAndElement)
{
    auto board = smallBoard();
    board->addRepere(Repere({1, 2, 3}, StyleRepere::Croix, Composant::Outline));
    BoardTestAccess::repere(*board, 0).selected = 1;
    Repere changed({4, 5, 6}, StyleRepere::Vertical, DisplayFlags(Composant::Hull).with(Shown::Guides));
    changed.selected = 0;
    board->setRepere(0, changed);
    EXPECT_EQ(board->getRepere(0).position, (Point3d{4, 5, 6}));
    EXPECT_EQ(board->getRepere(0).style, StyleRepere::Vertical);
    EXPECT_EQ(board->getRepere(0).element, DisplayFlags(Composant::Hull).with(Shown::Guides));
    EXPECT_EQ(board->getRepere(0).selected, 1) << "the selection is the guide's own";
    // Index 1 is past the one guide in use, so no guide is set or added.
    board->setRepere(1, changed);
    EXPECT_EQ(board->getRepereCount(), 1);
}

}  // namespace
}  // namespace marelune
