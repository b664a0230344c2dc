// A board as the shaper edits it: what is on screen is what the file gives back, a file the
// program wrote reads back to the same bytes, every gesture or command is one step of the
// history, and undoing the steps gives back the original file byte for byte.
#include "IoTestSupport.h"

#include "board/BoardSummary.h"
#include "board/EditingFixtures.h"
#include "io/BoardFile.h"
#include "io/BoardSession.h"
#include "io/BrdFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace marelune {
namespace {

using test::dataPath;
using test::designView;
using test::logicalAt;

// A board open as the desktop program holds it: the board, its scene and their session.
struct OpenBoard {
    PlancheStd board;
    Scene scene;
    // Declared after board and scene because members are initialised in declaration order, so both
    // exist by the time the session is built from them.
    BoardSession session{board, scene};

    // Chooses the reader by the file name: a name BrdFile recognises loads only the board and
    // leaves the scene default-built, and any other name loads the board and its scene through
    // BoardFile.
    static std::unique_ptr<OpenBoard> fromFile(const std::string& name)
    {
        auto open = std::make_unique<OpenBoard>();
        const std::string path = dataPath(name).string();
        if (BrdFile::isBrdName(path))
            BrdFile::load(path, open->board);
        else
            BoardFile::load(path, open->board, open->scene);
        // Called after the load so the session starts from the board as read;
        // ABoardOpenedAgainHasNothingToUndoOrRedo shows that this call leaves nothing to undo or
        // redo.
        open->session.opened();
        return open;
    }
    // A read that fails is recorded as a test failure, but the board is still returned in whatever
    // state the reader left it.
    static std::unique_ptr<OpenBoard> fromText(const std::string& text)
    {
        auto open = std::make_unique<OpenBoard>();
        const test::FileRead read = test::readBoard(text, open->board, open->scene);
        EXPECT_TRUE(read.board.ok());
        EXPECT_TRUE(read.scene.ok());
        open->session.opened();
        return open;
    }
    // The bytes BoardFile would write for this board and scene, the value that every comparison in
    // these tests is made on.
    std::string text() const { return BoardFile::text(board, scene); }

    // One edit of `kind`, closed telling the board that `changes` changed.
    void edit(EditKind kind, ChangeMask changes, const std::function<void(PlancheStd&)>& change,
              BoardSession::Join join = BoardSession::Join::New)
    {
        // The change runs between beginEdit and endEdit; with Join::New it opens its own step, and
        // with Join::WithLast it may continue the last step when that step is of the same kind and
        // nothing came between.
        session.beginEdit(kind, join);
        change(board);
        session.endEdit(changes);
    }
};

// What the summary panel shows of a board, number for number.
std::vector<double> summaryValues(const PlancheStd& board)
{
    // Only the values are kept, in the panel's order, so comparing two vectors checks the count,
    // the order and every number together.
    std::vector<double> values;
    for (const Measurement& m : BoardSummary::of(board).measurements)
        values.push_back(m.value);
    return values;
}

// Picks control point i of the component's curve as a click in the design view would.
bool pick(PlancheStd& board, Composant component, int i)
{
    // Selects the component first, so that getSelectedCurve returns that component's curve; an
    // index past the last point fails instead of reading beyond the points.
    board.editComponent(component);
    const CourbeBezier* curve = board.getSelectedCurve();
    if (!curve || i >= curve->pointCount())
        return false;
    // The view is built around the point's own x, so the click lands on the point at whatever
    // position it has along the board.
    const Camera view = designView(component, curve->points()[i].x);
    bool redraw = false;
    // A click that selects a neighbouring point counts as a failure; the redraw flag that selectAt
    // sets is not used here.
    return board.selectAt(view, logicalAt(view, curve->points()[i]), component, redraw) == EditResult::PointPicked &&
           board.getSelectedPoint() == i;
}

// Drags the selected point of the component by `by` (cm), in three mouse moves.
void drag(PlancheStd& board, Composant component, const Point3d& by)
{
    // A point must already be selected, because the selected curve is dereferenced without a
    // check.
    const CourbeBezier& curve = *board.getSelectedCurve();
    // The start is read once, so each move aims at an absolute target: for by {4, 2.5, 0} the
    // targets are start plus about (1.33, 0.83), (2.67, 1.67) and finally (4, 2.5).
    const Point3d start = curve.points()[board.getSelectedPoint()];
    const Camera view = designView(component, start.x);
    for (int step = 1; step <= 3; ++step)
        board.dragSelection(view, logicalAt(view, start + by * (step / 3.0)), component);
}

// --- settling ---

TEST(BoardSession, AFileTheProgramWroteReadsBackToTheSameBytes)
{
    // Mixes .mrl files of several versions with .brd files; older files may gain implied values,
    // so the check starts from the first save rather than from the bytes on disk.
    for (const char* name : {"retrofish_v1.mrl", "minimal_v3.mrl", "windsurf_v4.mrl", "gun_v41.mrl",
                                    "template.mrl", "brd/shortboard.brd", "brd/square_tail.brd",
                                    "brd/guides_and_scalars.brd"}) {
        SCOPED_TRACE(name);
        const auto opened = OpenBoard::fromFile(name);
        const std::string saved = opened->text();
        const auto reopened = OpenBoard::fromText(saved);
        // A second save must equal the first byte for byte, and the summary panel must show the
        // same numbers for the reopened board as for the opened one.
        EXPECT_EQ(reopened->text(), saved);
        EXPECT_EQ(summaryValues(reopened->board), summaryValues(opened->board));
    }
}

// --- one step per gesture or command ---

TEST(BoardSession, EveryKindOfEditIsOneStepThatUndoAndRedoTakeToTheByte)
{
    struct Case {
        EditKind kind;
        ChangeMask changes;
        std::function<void(PlancheStd&)> change;
    };
    // One case per edit kind, each with the change mask it reports; AddGuide reports an empty mask
    // and still has to mark the board through its own operation.
    const Case cases[] = {
        {EditKind::MovePoint, Composant::Outline,
         [](PlancheStd& b) {
             ASSERT_TRUE(pick(b, Composant::Outline, 2));
             drag(b, Composant::Outline, {4, 2.5, 0});
         }},
        {EditKind::ModifyPoint, Composant::Hull,
         [](PlancheStd& b) {
             ASSERT_TRUE(pick(b, Composant::Hull, 1));
             b.setPointType(1, TangentType::Angular);
             b.moveTangent1(1, b.getHull().tangent1()[1] + Point3d{-5, 0, 1});
         }},
        {EditKind::InsertPoint, Composant::Outline,
         [](PlancheStd& b) {
             const Camera view = designView(Composant::Outline);
             ASSERT_GE(b.insertPointAt(view, logicalAt(view, b.getOutline().samples()[5]), Composant::Outline), 0);
         }},
        {EditKind::DeletePoint, Composant::Thickness,
         [](PlancheStd& b) {
             ASSERT_TRUE(pick(b, Composant::Thickness, 1));
             ASSERT_TRUE(b.deleteSelectedPoint());
         }},
        {EditKind::AddSlice, Composant::Slices, [](PlancheStd& b) { ASSERT_TRUE(b.addSlice(100)); }},
        {EditKind::MoveSlice, Composant::Slices,
         [](PlancheStd& b) {
             b.editComponent(Composant::Slices);
             const double x = b.getSlices()[std::size_t(b.getCurrentSlice())].samples()[0].x;
             b.moveCurrentSlice(x + 3);
         }},
        {EditKind::DeleteSlice, Composant::Slices, [](PlancheStd& b) { b.deleteCurrentSlice(); }},
        {EditKind::AddGuide, ChangeMask(),
         [](PlancheStd& b) { ASSERT_TRUE(b.addRepere(Repere({90, 10, 0}, StyleRepere::Vertical, Composant::Outline))); }},
        {EditKind::Wedge, Composant::Hull, [](PlancheStd& b) { b.rockAboutZeroPoint(0.01); }},
        {EditKind::Properties, ChangeMask::everything(),
         [](PlancheStd& b) {
             b.setLargeur(b.getLargeur() + 2);
             b.setCouleur(0x123456);
             b.setPrecision(2.5);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        // Each case starts from a fresh copy of the template, so no case sees what an earlier case
        // changed.
        const auto open = OpenBoard::fromFile("template.mrl");
        const std::string before = open->text();
        ASSERT_FALSE(open->board.isModified());
        open->edit(c.kind, c.changes, c.change);
        const std::string after = open->text();
        // Without a visible change the undo and redo checks below would prove nothing.
        ASSERT_NE(after, before);
        EXPECT_TRUE(open->board.isModified()) << "the board's own operation marks it";
        // A drag of three mouse moves still counts as a single step.
        ASSERT_EQ(open->session.undoDepth(), 1u);
        EXPECT_EQ(open->session.undoKind(), c.kind);

        ASSERT_TRUE(open->session.undo());
        EXPECT_EQ(open->text(), before);
        EXPECT_EQ(open->session.redoKind(), c.kind);
        ASSERT_TRUE(open->session.redo());
        EXPECT_EQ(open->text(), after);
        // Redoing the only step leaves nothing further to redo.
        EXPECT_FALSE(open->session.canRedo());
    }
}

TEST(BoardSession, TwoDragsAreTwoStepsAndARunOfArrowPressesIsOne)
{
    const auto open = OpenBoard::fromFile("template.mrl");
    const std::string original = open->text();
    // Each drag uses the default Join::New, so the two drags give two steps.
    for (int n = 0; n < 2; ++n) {
        open->edit(EditKind::MovePoint, Composant::Outline, [](PlancheStd& b) {
            ASSERT_TRUE(pick(b, Composant::Outline, 2));
            drag(b, Composant::Outline, {0, 1.5, 0});
        });
    }
    EXPECT_EQ(open->session.undoDepth(), 2u);
    const std::string afterDrags = open->text();

    // Twenty presses on one point, each continuing the run: one step.
    for (int n = 0; n < 20; ++n) {
        // The first press opens a step and the other nineteen join it, so the depth becomes 3 and
        // not 22.
        open->edit(EditKind::MovePoint, Composant::Outline,
                   [](PlancheStd& b) { b.movePoint(2, b.getOutline().points()[2] + Point3d{0.1, 0, 0}); },
                   n == 0 ? BoardSession::Join::New : BoardSession::Join::WithLast);
    }
    EXPECT_EQ(open->session.undoDepth(), 3u);
    // One undo takes back all twenty presses at once.
    open->session.undo();
    EXPECT_EQ(open->text(), afterDrags);

    // A run is not continued across an undo, nor by an edit of another kind.
    open->edit(EditKind::MovePoint, Composant::Outline, [](PlancheStd& b) { b.movePoint(2, b.getOutline().points()[2] + Point3d{0.1, 0, 0}); },
               BoardSession::Join::WithLast);
    // The press above started a new step because an undo came between; this handle move asks to
    // join but is of another kind, which gives 2 + 1 + 1 = 4 steps.
    open->edit(EditKind::MoveHandle, Composant::Outline, [](PlancheStd& b) { b.moveTangent2(2, b.getOutline().tangent2()[2] + Point3d{1, 0, 0}); },
               BoardSession::Join::WithLast);
    EXPECT_EQ(open->session.undoDepth(), 4u);
    // undo returns false once no step is left, which ends the loop.
    while (open->session.undo())
        ;
    EXPECT_EQ(open->text(), original);
}

TEST(BoardSession, AnEditThatChangesNothingIsNoStepAndANewEditDropsTheRedo)
{
    const auto open = OpenBoard::fromFile("template.mrl");
    // The change only picks a point, so endEdit finds nothing changed and records no step.
    open->edit(EditKind::MovePoint, Composant::Outline, [](PlancheStd& b) { ASSERT_TRUE(pick(b, Composant::Outline, 1)); });
    EXPECT_FALSE(open->session.canUndo());
    EXPECT_FALSE(open->board.isModified()) << "picking a point is no change";

    open->edit(EditKind::AddSlice, Composant::Slices, [](PlancheStd& b) { b.addSlice(90); });
    open->session.undo();
    ASSERT_TRUE(open->session.canRedo());
    // Any new step after an undo drops what could have been redone.
    open->edit(EditKind::AddGuide, ChangeMask(),
               [](PlancheStd& b) { b.addRepere(Repere({90, 10, 0}, StyleRepere::Croix, Composant::Outline)); });
    EXPECT_FALSE(open->session.canRedo());
    // Only the guide's step is left, so the first undo succeeds and the second fails; the
    // expression is false whenever at least one of the two fails.
    EXPECT_FALSE(open->session.undo() && open->session.undo()) << "one step, the guide";
}

TEST(BoardSession, ABoardOpenedAgainHasNothingToUndoOrRedo)
{
    const auto open = OpenBoard::fromFile("template.mrl");
    open->edit(EditKind::AddSlice, Composant::Slices, [](PlancheStd& b) { b.addSlice(90); });
    open->edit(EditKind::AddSlice, Composant::Slices, [](PlancheStd& b) { b.addSlice(120); });
    open->session.undo();
    ASSERT_TRUE(open->session.canUndo() && open->session.canRedo());
    // Loading the same file again and then calling opened is what clears both the undo side and
    // the redo side.
    BoardFile::load(dataPath("template.mrl").string(), open->board, open->scene);
    open->session.opened();
    EXPECT_FALSE(open->session.canUndo());
    EXPECT_FALSE(open->session.canRedo());
}

// --- a long session, through every kind of edit ---

// One random edit of the board through its operations, as the design view and the properties
// sheet make them.
void randomEdit(OpenBoard& open, std::mt19937& rng)
{
    PlancheStd& b = open.board;
    std::uniform_real_distribution<double> unit(-1, 1);
    std::uniform_int_distribution<int> pickEdit(0, 9);
    const Composant components[] = {Composant::Outline, Composant::Hull, Composant::Thickness, Composant::Slices};
    // Each of the four components is equally likely to be chosen.
    const Composant component = components[std::uniform_int_distribution<int>(0, 3)(rng)];
    b.editComponent(component);
    // A component with no selected curve gives a count of 0.
    const int count = b.getSelectedCurve() ? b.getSelectedCurve()->pointCount() : 0;
    // An inner point excludes the first and last points; a curve with fewer than three points
    // gives -1, which turns off the point edits below.
    const int inner = count > 2 ? std::uniform_int_distribution<int>(1, count - 2)(rng) : -1;
    // Outline points move in x and y, slice points in y and z, and hull and thickness points in x
    // and in z at half the range, each part drawn from -1 to 1.
    const Point3d step = component == Composant::Outline ? Point3d{unit(rng), unit(rng), 0}
                         : component == Composant::Slices ? Point3d{0, unit(rng), unit(rng)}
                                               : Point3d{unit(rng), 0, unit(rng) * 0.5};
    // Cases 0 and 1 both drag, so a drag has two chances in ten; value 9 falls through to the
    // default case.
    switch (pickEdit(rng)) {
    case 0:
    case 1:
        if (inner >= 0)
            open.edit(EditKind::MovePoint, component, [&](PlancheStd& board) {
                if (pick(board, component, inner))
                    drag(board, component, step);
            });
        break;
    case 2:
        // The pick happens outside any edit, since picking changes nothing; the four presses that
        // follow make up one step.
        if (inner >= 0 && pick(b, component, inner)) {
            for (int n = 0; n < 4; ++n)
                open.edit(EditKind::MovePoint, component,
                          [&](PlancheStd& board) {
                              board.movePoint(inner, board.getSelectedCurve()->points()[inner] + step * 0.1);
                          },
                          n == 0 ? BoardSession::Join::New : BoardSession::Join::WithLast);
        }
        break;
    case 3:
        open.edit(EditKind::InsertPoint, component, [&](PlancheStd& board) {
            const CourbeBezier& curve = *board.getSelectedCurve();
            // Samples 1 to count - 2 leave out the two end samples, which requires at least three
            // samples.
            const int s = std::uniform_int_distribution<int>(1, curve.samples().count() - 2)(rng);
            const Camera view = designView(component, curve.samples()[s].x);
            board.insertPointAt(view, logicalAt(view, curve.samples()[s]), component);
        });
        break;
    case 4:
        // More than three points are required, so the curve keeps at least three after a deletion.
        if (inner >= 0 && count > 3)
            open.edit(EditKind::DeletePoint, component, [&](PlancheStd& board) {
                if (pick(board, component, inner))
                    board.deleteSelectedPoint();
            });
        break;
    case 5: {
        const double length = b.getLongueur();
        // The new slice lands between 10% and 90% of the length read before the edit, for example
        // between 20 and 180 when the length is 200.
        const double x = length * std::uniform_real_distribution<double>(0.1, 0.9)(rng);
        open.edit(EditKind::AddSlice, Composant::Slices, [&](PlancheStd& board) { board.addSlice(x); });
        break;
    }
    case 6:
        open.edit(EditKind::MoveSlice, Composant::Slices, [&](PlancheStd& board) {
            const int c = board.getCurrentSlice();
            // The current slice is assumed to have a slice on either side; it moves to between 20%
            // and 80% of the gap between them, so it never reaches either neighbour.
            const double low = board.getSlices()[std::size_t(c - 1)].samples()[0].x;
            const double high = board.getSlices()[std::size_t(c + 1)].samples()[0].x;
            board.moveCurrentSlice(low + (high - low) * std::uniform_real_distribution<double>(0.2, 0.8)(rng));
        });
        break;
    case 7:
        // Deletes a slice only when more than four remain.
        if (b.getSliceCount() > 4)
            open.edit(EditKind::DeleteSlice, Composant::Slices, [](PlancheStd& board) { board.deleteCurrentSlice(); });
        break;
    case 8:
        open.edit(EditKind::Properties, ChangeMask::everything(), [&](PlancheStd& board) {
            // Each value moves by at most its percentage either way: with a unit draw of 0.5, a
            // thickness of 6 becomes 6 × 1.015 = 6.09.
            board.setEpaisseur(board.getEpaisseur() * (1 + 0.03 * unit(rng)));
            board.setLargeur(board.getLargeur() * (1 + 0.03 * unit(rng)));
            board.setLongueur(board.getLongueur() * (1 + 0.02 * unit(rng)));
            board.setScoop(board.getScoop() * (1 + 0.05 * unit(rng)));
        });
        break;
    default:
        open.edit(EditKind::Properties, ChangeMask::everything(), [&](PlancheStd& board) {
            board.setIntermediateSlices(std::uniform_int_distribution<int>(20, 60)(rng));
            // Integers 2 to 8 halved give precisions from 1.0 to 4.0 in steps of 0.5.
            board.setPrecision(std::uniform_int_distribution<int>(2, 8)(rng) / 2.0);
        });
        break;
    }
}

// The board marks its own changes; the scene it is saved with (lights, background, grid) is the
// session's to follow. Undo and redo change the board, whatever the step changed.
TEST(BoardSession, ASavedBoardIsModifiedAgainByASceneEditAnUndoOrARedo)
{
    const auto open = OpenBoard::fromFile("template.mrl");
    // Only the scene changes here, so the board stays unmarked while the session still counts
    // itself modified.
    open->edit(EditKind::Properties, ChangeMask(), [&](PlancheStd&) { open->scene.background = 0x102030; });
    EXPECT_FALSE(open->board.isModified());
    EXPECT_TRUE(open->session.modified());

    // The board and the session are each told about the save, and only then is the session clean.
    open->board.savedAs("/boards/template.mrl");
    open->session.saved();
    EXPECT_FALSE(open->session.modified());
    // Undoing a scene-only step still marks the board as modified.
    ASSERT_TRUE(open->session.undo());
    EXPECT_TRUE(open->board.isModified());

    open->board.savedAs("/boards/template.mrl");
    open->session.saved();
    ASSERT_TRUE(open->session.redo());
    EXPECT_TRUE(open->session.modified());
    // Redo puts the scene change back along with the session's modified state.
    EXPECT_EQ(open->scene.background, Colour(0x102030));
}

TEST(BoardSession, AfterAnyEditsTheReopenedBoardIsTheEditedOneAndUndoGivesBackTheOriginalBytes)
{
    // A fixed seed for each file keeps every run the same, so a failure at a given edit can be
    // reproduced.
    const std::pair<const char*, unsigned> runs[] = {{"template.mrl", 1u}, {"gun_v41.mrl", 2u},
                                                     {"windsurf_v4.mrl", 3u}, {"retrofish_v1.mrl", 4u},
                                                     {"minimal_v3.mrl", 5u}, {"brd/shortboard.brd", 6u}};
    for (const auto& [name, seed] : runs) {
        SCOPED_TRACE(name);
        const auto open = OpenBoard::fromFile(name);
        const std::string original = open->text();
        std::mt19937 rng(seed);
        // The round trip is checked after every one of the thirty edits, not only at the end; a
        // random edit that changes nothing adds no step.
        for (int n = 0; n < 30; ++n) {
            randomEdit(*open, rng);
            const std::string saved = open->text();
            const auto reopened = OpenBoard::fromText(saved);
            ASSERT_EQ(reopened->text(), saved) << "after edit " << n;
            ASSERT_EQ(summaryValues(reopened->board), summaryValues(open->board)) << "after edit " << n;
        }
        const std::string edited = open->text();
        // Undoing every step must give back the original bytes, and redoing them all must give
        // back the edited bytes.
        while (open->session.undo())
            ;
        EXPECT_EQ(open->text(), original);
        while (open->session.redo())
            ;
        EXPECT_EQ(open->text(), edited);
    }
}

}  // namespace
}  // namespace marelune
