// The fittings of a windsurf board: where new ones go, how the footstrap pairs are added and
// dropped, how seating lays them on the deck, the hull and the sections without touching what
// the shaper set, and how the design view finds and drags them.
#include "EditingFixtures.h"

#include "board/ChangeMask.h"
#include "board/Composant.h"
#include "board/PlancheStd.h"
#include "board/TypeBoitier.h"
#include "geometry/Boitier.h"
#include "render/Camera.h"
#include "support/PointAssertions.h"
#include "support/BoardTestAccess.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace marelune {
namespace {

using test::expectNear;
using test::loadedBoard;
using test::logicalAt;

// Looking straight down on the board, picking on z = 0, one logical unit per cm.
Camera topView()
{
    // The eye stands 100 cm straight above the target at the origin, so screen x and y follow the
    // board's plan; updateAngles is called only after eye and target are set.
    Camera camera;
    camera.target = {0, 0, 0};
    camera.eye = {0, 0, 100};
    camera.updateAngles();
    camera.refPlane = {0, 0, 1, 0};
    return camera;
}

// The deck height under x of a board whose thickness grows linearly from 6 cm at the tail to
// 12 cm at the nose, on a flat hull: every section's top lies at that height.
constexpr double kSlopedLength = 250;
double slopedDeck(double x)
{
    // Worked values: x = 0 gives 6, x = 125 gives 9 and x = 250 gives 12, the same ramp that the
    // thickness profile below lays over the 250 cm board.
    return 6 + 6 * x / kSlopedLength;
}

// The box board keeps its stations at tail, middle and nose, but its thickness profile becomes a
// straight ramp whose top, 12 cm at the nose, equals shape.thickness.
std::unique_ptr<PlancheStd> slopedBoard()
{
    test::BoxShape shape;
    shape.length = kSlopedLength;
    // 64 cm wide: the sections' samples lie 8 cm apart across, clear of every strap's edge (a
    // strap whose edge met a sample's y exactly would read the bottom there as the deck).
    shape.width = 64;
    shape.thickness = 12;
    shape.stations = {0, 125, 250};
    shape.intermediates = 20;
    auto board = test::boxBoard(shape);
    // The profile's x runs in fractions of the length, 0 at the tail and 1 at the nose, and its z
    // is in cm.
    BoardTestAccess::thickness(*board) = test::straightCurve({{0, 0, 6}, {1, 0, 12}}, true, Mirror::None, PlaneCode::XZ);
    // The sections are rebuilt here so that they take the ramp; without it they would keep the
    // thickness they were built with.
    board->recompute(Recompute::Sections);
    return board;
}

// Each case starts from an empty board, so the pairs are placed only from the length, the width
// and the pair before.
TEST(FittingPairs, NewPairsTakeTheirPlaceFromTheBoardAndThePairBefore)
{
    struct Case {
        const char* what;
        bool front;
        double length, width;
        int count;
        std::vector<Point3d> corners;
    };
    // Front pairs step 15 cm forward and 10 cm out from (80, 3); rear pairs step 15 cm forward at
    // y = 0.5. The last case asks for nine and gets six.
    const Case cases[] = {
        {"front pairs step forward and out", true, 250, 60, 2, {{80, 3, 10}, {95, 13, 10}}},
        {"a short board keeps the front pairs 2 cm out", true, 200, 60, 1, {{80, 2, 10}}},
        {"a narrow long board keeps them within the width", true, 400, 20, 1, {{80, 17, 10}}},
        {"rear pairs step straight forward", false, 250, 60, 3, {{25, 0.5, 10}, {40, 0.5, 10}, {55, 0.5, 10}}},
        {"a board under 245 cm overlaps the rear pair", false, 230, 60, 1, {{25, -1.5, 10}}},
        {"no more than six pairs", true, 250, 60, 9,
         {{80, 3, 10}, {95, 13, 10}, {110, 23, 10}, {125, 33, 10}, {140, 43, 10}, {155, 53, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlancheStd board;
        BoardTestAccess::longueur(board) = c.length;
        BoardTestAccess::largeur(board) = c.width;
        BoardTestAccess::fittingsColour(board) = 0x123456;
        BoardTestAccess::coefReflexion(board) = 17;
        // Raising the count from zero makes every pair from scratch, each copying the board's
        // fittings colour and reflection.
        c.front ? board.setFrontPairCount(c.count) : board.setRearPairCount(c.count);
        const auto& pairs = c.front ? BoardTestAccess::footstrapsAvant(board) : BoardTestAccess::footstrapsArriere(board);
        // An ASSERT here ends the whole test, not only this case, since it returns from the test
        // body.
        ASSERT_EQ(c.front ? board.getFrontPairCount() : board.getRearPairCount(), int(c.corners.size()));
        for (std::size_t k = 0; k < c.corners.size(); ++k) {
            const Boitier& pair = *pairs[k];
            expectNear(pair.position(), c.corners[k]);
            // The top corner still equals the position, because no seating has run on this bare
            // board.
            expectNear(pair.topX0Y0(), c.corners[k]);  // level and not seated yet
            EXPECT_EQ(pair.nom(), c.front ? "Footstrap_avant" : "Footstrap_arriere");
            EXPECT_EQ(pair.longueur(), 10);
            EXPECT_EQ(pair.largeur(), 2);
            EXPECT_EQ(pair.hauteur(), 3);
            EXPECT_EQ(pair.angle(), 0);
            EXPECT_TRUE(pair.paire());
            EXPECT_EQ(pair.facetColours()[0], 0x123456u);
            EXPECT_EQ(pair.reflexion(), 17);
        }
        // Slots past the count stay empty.
        for (std::size_t k = c.corners.size(); k < pairs.size(); ++k)
            EXPECT_EQ(pairs[k], nullptr);
    }
}

// Shrinking keeps the leading pairs as the same objects and frees the rest.
TEST(FittingPairs, FewerPairsDropTheLastOnesAndTheSelection)
{
    PlancheStd board;
    BoardTestAccess::longueur(board) = 250;
    BoardTestAccess::largeur(board) = 60;
    board.setFrontPairCount(3);
    Boitier* first = BoardTestAccess::footstrapsAvant(board)[0].get();
    // The selection points at a pair that is about to be freed, so it has to be cleared with it.
    BoardTestAccess::selectedFitting(board) = BoardTestAccess::footstrapsAvant(board)[2].get();

    board.setFrontPairCount(1);

    EXPECT_EQ(board.getFrontPairCount(), 1);
    EXPECT_EQ(BoardTestAccess::footstrapsAvant(board)[0].get(), first);
    EXPECT_EQ(BoardTestAccess::footstrapsAvant(board)[1], nullptr);
    EXPECT_EQ(BoardTestAccess::footstrapsAvant(board)[2], nullptr);
    EXPECT_EQ(board.getSelectedFitting(), nullptr);

    // Growing again starts from the pair that stayed, wherever the shaper had moved it.
    first->moveCentreTo(first->centre() + Point3d{5, 1, 0});
    board.setFrontPairCount(2);
    expectNear(BoardTestAccess::footstrapsAvant(board)[1]->position(), {100, 14, 10});
}

TEST(Fittings, MastFootAndFinBoxAreMadeOnceAndDeletedWithTheirSelection)
{
    struct Case {
        TypeBoitier kind;
        const char* nom;
        Point3d corner;
    };
    // A corner at y = -1.5 with a width of 3 centres each box on the board's axis.
    for (const Case& c : {Case{TypeBoitier::PiedDeMat, "Pied_de_mat", {130, -1.5, 10}},
                          Case{TypeBoitier::Aileron, "Aileron", {14, -1.5, 3}}}) {
        SCOPED_TRACE(c.nom);
        PlancheStd board;
        BoardTestAccess::fittingsColour(board) = 0x808080;
        BoardTestAccess::coefReflexion(board) = 12;
        Boitier* made = board.createFitting(c.kind);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->nom(), c.nom);
        expectNear(made->position(), c.corner);
        EXPECT_EQ(made->longueur(), 27);
        EXPECT_EQ(made->largeur(), 3);
        EXPECT_EQ(made->hauteur(), 3);
        EXPECT_FALSE(made->paire());
        EXPECT_EQ(made->facetColours()[0], 0x808080u);
        EXPECT_EQ(made->reflexion(), 12);
        EXPECT_EQ(c.kind == TypeBoitier::PiedDeMat ? board.getPiedDeMat() : board.getAileron(), made);

        // Asked again, the one there stays (a dragged fitting is not thrown back to its default).
        made->moveCentreTo(made->centre() + Point3d{10, 0, 0});
        EXPECT_EQ(board.createFitting(c.kind), made);
        EXPECT_EQ(made->position().x, c.corner.x + 10);

        BoardTestAccess::selectedFitting(board) = made;
        board.deleteFitting(c.kind);
        EXPECT_EQ(c.kind == TypeBoitier::PiedDeMat ? board.getPiedDeMat() : board.getAileron(), nullptr);
        EXPECT_EQ(board.getSelectedFitting(), nullptr);
        // Deleting a kind that is already gone must do nothing.
        board.deleteFitting(c.kind);  // nothing left to delete
    }
    // Footstrap kinds are not made through createFitting: it returns null for them, and the pair
    // counts make them instead.
    PlancheStd board;
    for (const TypeBoitier kind : {TypeBoitier::FootstrapsAvant, TypeBoitier::FootstrapsArriere})
        EXPECT_EQ(board.createFitting(kind), nullptr) << fittingBit(kind);
}

// The fittings are saved with the board: whatever changes them must be saved, and nothing else.
TEST(Fittings, WhatChangesThemMarksTheBoardModified)
{
    struct Case {
        const char* what;
        void (*change)(PlancheStd&);
        bool changes;
    };
    // Each case loads its own copy of the file, so no case sees another's changes.
    const Case cases[] = {
        {"the mast foot deleted", [](PlancheStd& b) { b.deleteFitting(TypeBoitier::PiedDeMat); }, true},
        {"the mast foot asked for again", [](PlancheStd& b) { b.createFitting(TypeBoitier::PiedDeMat); }, false},
        {"a fin made after it was deleted",
         [](PlancheStd& b) {
             b.deleteFitting(TypeBoitier::Aileron);
             // The flag is cleared after the delete, so only the fin's creation is measured.
             BoardTestAccess::modified(b) = false;
             b.createFitting(TypeBoitier::Aileron);
         },
         true},
        {"one more front pair", [](PlancheStd& b) { b.setFrontPairCount(b.getFrontPairCount() + 1); }, true},
        {"the same rear pairs", [](PlancheStd& b) { b.setRearPairCount(b.getRearPairCount()); }, false},
        {"the mast foot resized", [](PlancheStd& b) { b.setFittingSize(TypeBoitier::PiedDeMat, 30, 4, 3); }, true},
        {"the mast foot given its own size",
         [](PlancheStd& b) {
             const Boitier& mast = *b.getPiedDeMat();
             // Giving the mast foot the size it already has counts as no change.
             b.setFittingSize(TypeBoitier::PiedDeMat, mast.longueur(), mast.largeur(), mast.hauteur());
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = loadedBoard("windsurf_v4.mrl");
        ASSERT_NE(board->getPiedDeMat(), nullptr);
        ASSERT_FALSE(board->isModified());
        c.change(*board);
        EXPECT_EQ(board->isModified(), c.changes);
    }
}

TEST(SeatFittings, LaysTheBoxesOnTheSurfaceAndKeepsWhatTheShaperSet)
{
    auto board = loadedBoard("windsurf_v4.mrl");  // recompute(Recompute::Sections) has seated them
    struct Kept {
        const Boitier* box;
        Point3d position;
        double angle;
    };
    ASSERT_TRUE(board->getPiedDeMat() && board->getAileron());
    ASSERT_EQ(board->getFrontPairCount(), 2);
    ASSERT_EQ(board->getRearPairCount(), 1);
    // Seating must leave each position and angle exactly as read. The rear pair is the only one
    // here with a non-zero angle.
    const Kept kept[] = {{board->getPiedDeMat(), {130, -1.5, 10}, 0},
                         {board->getAileron(), {14, -1.5, 3}, 0},
                         {BoardTestAccess::footstrapsAvant(*board)[0].get(), {80, 3, 10}, 0},
                         {BoardTestAccess::footstrapsAvant(*board)[1].get(), {95, 13, 10}, 0},
                         {BoardTestAccess::footstrapsArriere(*board)[0].get(), {25, 0.5, 10}, 0.05}};
    for (const Kept& k : kept) {
        SCOPED_TRACE(k.box->nom());
        expectNear(k.box->position(), k.position);
        EXPECT_EQ(k.box->angle(), k.angle);
        // ... while the points have moved onto the surface.
        Boitier asGiven(*k.box);
        asGiven.rebuild();
        EXPECT_GT(norm(asGiven.topX0Y0() - k.box->topX0Y0()), 0.1);
    }

    // The mast foot's top follows the deck and the fin box's bottom the hull, to within the
    // spacing of their samples.
    const auto heightAt = [](const Polygone3d& profile, double x) {
        std::array<double, 2> z{};
        profile.zAtX(x, z);
        return z[0];
    };
    const Boitier& mast = *board->getPiedDeMat();
    // Both ends of the mast foot's top lie on the deck within 0.05. The fin box is held to 0.1,
    // against the hull's samples.
    for (const Point3d& end : {mast.topMidX0(), mast.topMidX1()})
        EXPECT_NEAR(end.z, heightAt(board->getDeck(), end.x), 0.05) << end.x;
    const Boitier& fin = *board->getAileron();
    for (const Point3d& end : {fin.bottomMidX0(), fin.bottomMidX1()})
        EXPECT_NEAR(end.z, heightAt(board->getHull().samples(), end.x), 0.1) << end.x;
}

// The deck here is linear in x, and sections interpolated between stations give that same line.
// The strap corners must therefore meet slopedDeck to 1e-6, while the position keeps its z of 10
// and the angle stays 0.
TEST(SeatFittings, PairsSitOnTheSectionsAndFollowTheDeck)
{
    auto board = slopedBoard();
    board->setFrontPairCount(2);
    board->setRearPairCount(1);
    board->createFitting(TypeBoitier::PiedDeMat);
    // Signalling a fittings change is what seats the new fittings here.
    board->changed(ChangeMask::fittings());

    for (const Boitier* pair : {BoardTestAccess::footstrapsAvant(*board)[0].get(), BoardTestAccess::footstrapsAvant(*board)[1].get(),
                                BoardTestAccess::footstrapsArriere(*board)[0].get()}) {
        SCOPED_TRACE(pair->position().x);
        for (const Point3d& corner : {pair->topX0Y1(), pair->topX1Y1(), pair->topX0Y0(), pair->topX1Y0()})
            EXPECT_NEAR(corner.z, slopedDeck(corner.x), 1e-6) << corner.x;
        EXPECT_EQ(pair->angle(), 0);
        EXPECT_EQ(pair->position().z, 10);
    }
}

TEST(SeatFittings, APairBeyondTheLastSectionSitsOnTheLastTwo)
{
    auto board = slopedBoard();
    board->setFrontPairCount(1);
    Boitier& pair = *BoardTestAccess::footstrapsAvant(*board)[0];
    // Worked: at x = 270 the deck is 6 + 6 × 270 / 250 = 12.48, a height reached only by extending
    // the line through the sections at 125 and 250.
    pair.moveCentreTo({kSlopedLength + 20, 10, 10});  // past the nose section
    BoardTestAccess::seatFittings(*board);
    for (const Point3d& corner : {pair.topX0Y1(), pair.topX1Y1()})
        EXPECT_NEAR(corner.z, slopedDeck(corner.x), 1e-6);
    // At x = -20 the deck is 5.52, which comes from extending the first two sections back past the
    // tail.
    pair.moveCentreTo({-20, 10, 10});  // before the tail section
    BoardTestAccess::seatFittings(*board);
    for (const Point3d& corner : {pair.topX0Y1(), pair.topX1Y1()})
        EXPECT_NEAR(corner.z, slopedDeck(corner.x), 1e-6);
}

// Each pick goes through the top view, so a board point maps to the logical cursor position above
// it.
TEST(FittingAt, FindsTheFirstFittingUnderTheCursorTwinsIncluded)
{
    auto board = loadedBoard("windsurf_v4.mrl");
    const Camera view = topView();
    const Boitier* mast = board->getPiedDeMat();
    const Boitier* frontTwo = BoardTestAccess::footstrapsAvant(*board)[1].get();
    const Boitier* rear = BoardTestAccess::footstrapsArriere(*board)[0].get();
    const Point3d frontTwoCentre = frontTwo->centre();
    struct Case {
        const char* what;
        Point3d at;
        const Boitier* expected;
    };
    const Case cases[] = {
        {"the mast foot", mast->centre(), mast},
        {"the fin box", board->getAileron()->centre(), board->getAileron()},
        {"a front pair", frontTwoCentre, frontTwo},
        {"the mirror twin of a front pair", {frontTwoCentre.x, -frontTwoCentre.y, frontTwoCentre.z}, frontTwo},
        {"the rear pair, off the fin box below it", {rear->centre().x, 2.2, 0}, rear},
        {"the rear pair's twin", {rear->centre().x, -2.2, 0}, rear},
        {"bare deck", {200, 20, 0}, nullptr},
    };
    // logicalAt turns the board point into the cursor position that this view would show for it.
    for (const Case& c : cases)
        EXPECT_EQ(board->fittingAt(view, logicalAt(view, c.at)), c.expected) << c.what;

    // Where a pair lies over the mast foot, the mast foot is found first.
    BoardTestAccess::footstrapsAvant(*board)[0]->moveCentreTo(mast->centre());
    EXPECT_EQ(board->fittingAt(view, logicalAt(view, mast->centre())), mast);
}

// The cases share one board, so each move carries over to the next case. The mast foot is already
// at x = 150 when the move past the nose is tried.
TEST(MoveFitting, StaysOnTheBoardOrGoesBack)
{
    auto board = loadedBoard("windsurf_v4.mrl");
    const Camera view = topView();
    struct Case {
        const char* what;
        bool pair;
        Point3d to;
        bool moves;
        Point3d expectedCentre;  // x and y; the centre comes down to the picked z until seated again
    };
    const Case cases[] = {
        {"a single fitting moves along its line", false, {150, 8, 0}, true, {150, 0, 0}},
        {"a pair moves across too", true, {120, 15, 0}, true, {120, 15, 0}},
        {"past the nose the fitting stays", false, {400, 0, 0}, false, {}},
        {"past the rail the pair stays", true, {100, 40, 0}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Boitier& fitting = c.pair ? *BoardTestAccess::footstrapsAvant(*board)[0] : *BoardTestAccess::piedDeMat(*board);
        const Boitier before = fitting;
        // The flag is cleared before each move, so it reports this move alone.
        BoardTestAccess::modified(*board) = false;
        EXPECT_EQ(board->moveFitting(fitting, c.to, view), c.moves);
        EXPECT_EQ(board->isModified(), c.moves);
        if (c.moves) {
            EXPECT_NEAR(fitting.centre().x, c.expectedCentre.x, 1e-9);
            // A single fitting keeps its own y and only slides in x. A pair takes the target's y
            // as well.
            EXPECT_NEAR(fitting.centre().y, c.pair ? c.expectedCentre.y : before.centre().y, 1e-9);
            EXPECT_NEAR(fitting.centre().z, c.to.z, 1e-9);
        } else {
            // A refused move must leave every point and the position as they were, not a fitting
            // moved only in part.
            ASSERT_EQ(fitting.count(), before.count());
            for (int i = 0; i < fitting.count(); ++i)
                EXPECT_EQ(fitting[i], before[i]);
            EXPECT_EQ(fitting.position(), before.position());
        }
    }
}

}  // namespace
}  // namespace marelune
