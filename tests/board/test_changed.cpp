// What an edit makes stale: the change notification of each component, the surface parameters,
// the mesh level, and the appearance that reaches the existing strips without a rebuild.
#include "BoardFixtures.h"

#include "board/ChangeMask.h"
#include "board/Composant.h"
#include "board/EtatCalcul.h"
#include "geometry/Facettes.h"

#include <gtest/gtest.h>

namespace marelune {
namespace {

using test::BoxShape;
using test::boxBoard;

// These are the flags builtBoard leaves set. Both tests compare whole states exactly, so a build
// that set one more flag would fail every case.
constexpr BuiltParts kEverythingBuilt = EtatCalcul::BaseCurvesFitted | EtatCalcul::IntermediatesBuilt |
                                         EtatCalcul::ShapeLinesBuilt | EtatCalcul::MeshNormal |
                                         EtatCalcul::CoreSectionsBuilt;

std::unique_ptr<PlancheStd> builtBoard(const BoxShape& shape = {})
{
    auto board = boxBoard(shape);
    board->recompute(Recompute::Sections);
    board->recompute(Recompute::MeshStrips);
    BoardTestAccess::buildCoreSections(*board);
    return board;
}

// Each case clears, through changed(mask), only the flags that depend on the mask. For example, a
// single component keeps the fitted base curves and the intermediates, and drops the shape lines,
// the mesh and the core sections.
TEST(Changed, EachMaskKeepsOnlyWhatDoesNotDependOnIt)
{
    struct Case {
        const char* what;
        ChangeMask mask;
        BuiltParts expected;
    };
    const Case cases[] = {
        {"outline", Composant::Outline, EtatCalcul::BaseCurvesFitted | EtatCalcul::IntermediatesBuilt},
        {"hull", Composant::Hull, EtatCalcul::BaseCurvesFitted | EtatCalcul::IntermediatesBuilt},
        {"thickness", Composant::Thickness, EtatCalcul::BaseCurvesFitted | EtatCalcul::IntermediatesBuilt},
        {"slices", Composant::Slices, EtatCalcul::BaseCurvesFitted | EtatCalcul::IntermediatesBuilt},
        {"slices and fittings", ChangeMask(Composant::Slices) | ChangeMask::fittings(), EtatCalcul::BaseCurvesFitted | EtatCalcul::IntermediatesBuilt},
        {"all components", ChangeMask::allComponents(), EtatCalcul::BaseCurvesFitted | EtatCalcul::IntermediatesBuilt | EtatCalcul::ShapeLinesBuilt},
        {"outline and hull", ChangeMask::ofComponents(Composant::Outline | Composant::Hull), kEverythingBuilt},
        {"nothing", ChangeMask(), kEverythingBuilt},
        {"fittings", ChangeMask::fittings(), kEverythingBuilt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh board, so no case sees what an earlier one cleared.
        auto board = builtBoard();
        ASSERT_EQ(board->builtState(), kEverythingBuilt);
        board->changed(c.mask);
        EXPECT_EQ(board->builtState(), c.expected);
    }
}

TEST(Changed, OutlineEditSetsTheWidthAndTheSections)
{
    auto board = builtBoard();
    // The outline is mirrored, so moving it 5 cm outward widens the board by 10 cm, from 50 to 60.
    BoardTestAccess::outline(*board).translate({0, 5, 0});
    board->changed(Composant::Outline);
    EXPECT_NEAR(board->getLargeur(), 60, 1e-12);
    // The box section of intermediate 4 becomes 60 wide by 6 thick, which gives 360 cm².
    EXPECT_NEAR(board->getIntermediates()[4].sectionArea(), 60 * 6, 1e-6);
    EXPECT_NEAR(board->getVolume(), test::prismVolume(*board, 60 * 6), 1e-6);
}

TEST(Changed, ThicknessEditInCentimetresReachesTheProfileAndTheDeck)
{
    auto board = builtBoard();
    // Raising the first two points of the centimetre profile by 2 cm takes the box from 6 to 8 cm
    // thick.
    BoardTestAccess::thicknessScaled(*board).move(0, {0, 0, 2});
    BoardTestAccess::thicknessScaled(*board).move(1, {0, 0, 2});
    board->changed(Composant::Thickness);
    EXPECT_NEAR(board->getEpaisseur(), 8, 1e-12);
    EXPECT_NEAR(board->getThicknessProfile().samples().maxZ(), 8, 1e-12);
    EXPECT_NEAR(board->getThicknessProfile().samples().minX(), 0, 1e-12);
    // The unit profile keeps x from 0 to 1 while taking the heights of the centimetre profile.
    EXPECT_NEAR(board->getThicknessProfile().samples().maxX(), 1, 1e-12);
    EXPECT_NEAR(board->getDeck().minZ(), 8, 1e-12);
    EXPECT_NEAR(board->getIntermediates()[4].maxZ(), 8, 1e-9);
}

// The thickness profile edited in centimetres is laid over the hull again; the reference
// thicknesses are those of the profile the deck now stands on. Here the profile was drawn
// ending at 180 cm: it is stretched back over the whole 200 cm hull.
TEST(Changed, ThicknessEditIsMeasuredOnTheProfileLaidOverTheHull)
{
    auto board = builtBoard();
    // The new profile rises from 2 cm to 6 cm but ends at 180 cm, 20 cm short of the hull.
    BoardTestAccess::thicknessScaled(*board) = test::straightCurve({{0, 0, 2}, {180, 0, 6}}, true, Mirror::None, PlaneCode::XZ);
    board->changed(Composant::Thickness);
    // The profile is stretched back to the full 200 cm of the hull.
    EXPECT_NEAR(board->getThicknessScaled().samples().maxX(), 200, 1e-9);
    // Stretched, the profile gives z = 2 + 4x / 200. The reference at 30 cm is 2 + 0.6 = 2.6, and
    // the one at 170 cm is 2 + 3.4 = 5.4.
    EXPECT_NEAR(board->tailRefThickness(), 2 + 4 * 30.0 / 200, 1e-9);
    EXPECT_NEAR(board->noseRefThickness(), 2 + 4 * 170.0 / 200, 1e-9);
}

TEST(Changed, HullEditRaisesTheDeckAndTheSections)
{
    auto board = builtBoard();
    // Raising the hull's point 1 by 10 cm gives the board a scoop of 10 cm. The length stays 200
    // cm.
    BoardTestAccess::hull(*board).move(1, {0, 0, 10});
    board->changed(Composant::Hull);
    EXPECT_NEAR(board->getScoop(), 10, 1e-12);
    EXPECT_NEAR(board->getLongueur(), 200, 1e-12);
    // The nose section stands on the lifted nose end of the hull.
    EXPECT_NEAR(board->getIntermediates().back().minZ(), 10, 0.05);
    // The deck at the nose stands more than 5.9 cm above the lifted hull.
    EXPECT_GT(board->getDeck().last().z, 10 + 5.9);
}

TEST(Changed, SliceEditKeepsTheNoseSliceAtTheNose)
{
    auto board = builtBoard();
    // Slice 2 is moved 10 cm toward the tail; changed() puts it back at the 200 cm nose station.
    BoardTestAccess::slices(*board)[2].translate({-10, 0, 0});
    board->changed(Composant::Slices);
    EXPECT_NEAR(board->getSlices()[2].samples()[0].x, 200, 1e-9);
}

TEST(Changed, AllComponentsRefitTheBoardToItsDimensions)
{
    auto board = builtBoard();
    // Setting the width only marks the board modified; the curves are refitted by changed().
    board->setLargeur(60);
    EXPECT_TRUE(board->isModified());
    board->changed(ChangeMask::allComponents());
    // The outline is mirrored, so a width of 60 gives a half-width of 30.
    EXPECT_NEAR(board->getOutline().samples().maxY(), 30, 1e-12);
    EXPECT_NEAR(board->getIntermediates()[4].sectionArea(), 60 * 6, 1e-6);
    ASSERT_EQ(board->getShapeLines().size(), 5u);
}

// A new count keeps the fitted curves; a new accuracy samples the curves again, so everything
// is fitted again.
TEST(SurfaceParameters, ANewValueInvalidatesWhatDependsOnIt)
{
    struct Case {
        const char* name;
        // same true passes the value the box board already has; same false passes a different one.
        void (*set)(PlancheStd&, bool same);
        BuiltParts expected;
    };
    const Case cases[] = {
        {"intermediate slices", [](PlancheStd& b, bool same) { b.setIntermediateSlices(same ? 10 : 12); },
         EtatCalcul::BaseCurvesFitted},
        {"lines", [](PlancheStd& b, bool same) { b.setLineCount(same ? 4 : 6); }, EtatCalcul::BaseCurvesFitted},
        {"meshes", [](PlancheStd& b, bool same) { b.setMeshesPerSlice(same ? 8 : 9); }, EtatCalcul::BaseCurvesFitted},
        {"precision", [](PlancheStd& b, bool same) { b.setPrecision(same ? 1 : 2); }, BuiltParts{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto board = builtBoard();
        c.set(*board, true);
        // Setting the value the board already has invalidates nothing.
        EXPECT_EQ(board->builtState(), kEverythingBuilt);
        c.set(*board, false);
        // A new count keeps only the fitted base curves, and a new accuracy clears every flag.
        EXPECT_EQ(board->builtState(), c.expected);
    }
}

TEST(SurfaceParameters, AccuracyResamplesEveryCurve)
{
    auto board = builtBoard();
    // Sample counts are read at the box board's default accuracy, before it is raised to 3.
    const int hullSamples = board->getHull().samples().count();
    const int sliceSamples = board->getSlices()[1].samples().count();
    board->setPrecision(3);
    EXPECT_GT(board->getHull().samples().count(), hullSamples);
    EXPECT_GT(board->getSlices()[1].samples().count(), sliceSamples);
    EXPECT_EQ(board->getOutline().precision(), 3);
    board->recompute(Recompute::MeshStrips);
    // The box section keeps its 50 by 6 area, to within 1e-9, at the new accuracy.
    EXPECT_NEAR(board->getIntermediates()[4].sectionArea(), 50 * 6, 1e-9);
}

TEST(SurfaceParameters, NewCountsAreUsedByTheNextBuild)
{
    auto board = builtBoard();
    board->setIntermediateSlices(12);
    board->setMeshesPerSlice(5);
    board->recompute(Recompute::MeshStrips);
    EXPECT_EQ(board->getIntermediates().size(), 12u);
    // Twelve sections bound 11 strips, one between each neighbouring pair.
    ASSERT_EQ(board->getMeshStrips().size(), 11u);
    // Five meshes per slice give 10 facets per strip.
    EXPECT_EQ(board->getMeshStrips()[0]->facetCount(), 10);
}

TEST(MeshLevel, FineModeTriplesTheCountsButKeepsAtMost100Sections)
{
    struct Case {
        int intermediates;
        int expectedFine;
    };
    // Fine mode triples the count and caps it at 100: 33 becomes 99, 34 would become 102 and is
    // cut to 100, and 98 becomes 100.
    for (const Case c : {Case{10, 30}, Case{33, 99}, Case{34, 100}, Case{98, 100}}) {
        SCOPED_TRACE(c.intermediates);
        BoxShape shape;
        shape.intermediates = c.intermediates;
        auto board = builtBoard(shape);
        board->setMeshLevel(true);
        EXPECT_EQ(board->getActiveIntermediates(), c.expectedFine);
        // The mesh count is tripled with no cap.
        EXPECT_EQ(board->getActiveMeshes(), 3 * shape.meshes);
        EXPECT_EQ(board->getIntermediates().size(), std::size_t(c.expectedFine));
        EXPECT_EQ(board->getMeshStrips().size(), std::size_t(c.expectedFine - 1));
        // In fine mode the fine flag replaces the normal one; they are not both set.
        EXPECT_EQ(board->builtState() & (EtatCalcul::MeshFine | EtatCalcul::MeshNormal), EtatCalcul::MeshFine);
        board->setMeshLevel(false);
        EXPECT_EQ(board->getActiveIntermediates(), c.intermediates);
        EXPECT_EQ(board->getIntermediates().size(), std::size_t(c.intermediates));
        EXPECT_EQ(board->builtState() & (EtatCalcul::MeshFine | EtatCalcul::MeshNormal), EtatCalcul::MeshNormal);
    }
}

// The views draw only once the board says a picture's data is ready, and build it when it is
// not: every mode must be ready after its ensure, and stale again after what makes it stale.
TEST(Ready, EveryModeIsReadyAfterItsEnsureAndStaleAfterAnEditOrAMeshLevelChange)
{
    // Every mode from None to FullScaleOutlineProjected is walked by its integer value.
    for (int m = int(DrawingMode::None); m <= int(DrawingMode::FullScaleOutlineProjected); ++m) {
        const DrawingMode mode = DrawingMode(m);
        SCOPED_TRACE(m);
        auto board = boxBoard();
        // A fresh box board is ready for no mode, None included.
        EXPECT_FALSE(board->isReadyFor(mode));
        board->ensure(mode);
        EXPECT_TRUE(board->isReadyFor(mode));
        const BuiltParts built = board->builtState();
        board->ensure(mode);
        EXPECT_EQ(board->builtState(), built) << "a ready mode builds nothing";
        board->changed(Composant::Hull);
        // The mode stays ready only if every flag it had built is still set. (state | built) ==
        // state holds exactly when built is a subset of state.
        EXPECT_EQ(board->isReadyFor(mode), (board->builtState() | built) == board->builtState());
        board->ensure(mode);
        board->setMeshLevel(true);
        // Only the 3D solid modes, from SolidFast to ShapeLines2, are required to go stale at the
        // fine level; the others may stay ready.
        if (mode >= DrawingMode::SolidFast && mode <= DrawingMode::ShapeLines2) {
            EXPECT_FALSE(board->isReadyFor(mode)) << "the 3D solids are drawn at the normal level";
        }
        board->ensure(mode);
        EXPECT_TRUE(board->isReadyFor(mode));
    }
}

TEST(Appearance, ColourAndReflectionReachTheExistingStrips)
{
    auto board = builtBoard();
    const BuiltParts before = board->builtState();
    // Colour and shine reach the existing strips in place, so nothing is rebuilt and no flag
    // changes.
    board->setCouleur(0x00ff00);
    board->setCoefReflexion(30);
    EXPECT_EQ(board->builtState(), before);
    for (const auto& strip : board->getMeshStrips()) {
        EXPECT_EQ(strip->reflexion(), 30);
        for (Colour c : strip->facetColours())
            EXPECT_EQ(c, 0x00ff00u);
    }
}

// Everything here is saved with the board, so a change must be saved (and asked about on close).
TEST(Setters, DimensionsIdentitySettingsAndLooksMarkTheBoardModifiedOnlyWhenTheyChange)
{
    struct Case {
        const char* name;
        // For counts and numbers, + !same adds 0 for the same value and 1 for a new one.
        void (*set)(PlancheStd&, bool same);
    };
    const Case cases[] = {
        {"thickness", [](PlancheStd& b, bool same) { b.setEpaisseur(same ? 6 : 7); }},
        {"width", [](PlancheStd& b, bool same) { b.setLargeur(same ? 50 : 51); }},
        {"rocker", [](PlancheStd& b, bool same) { b.setRocker(same ? 0 : 1); }},
        {"scoop", [](PlancheStd& b, bool same) { b.setScoop(same ? 0 : 1); }},
        {"sandwich", [](PlancheStd& b, bool same) { b.setSandwich(same ? 0 : 0.5); }},
        {"name", [](PlancheStd& b, bool same) { b.changeNom(same ? "" : "Fish"); }},
        {"shaper", [](PlancheStd& b, bool same) { b.changeAuteur(same ? "" : "Someone"); }},
        {"sections", [](PlancheStd& b, bool same) { b.setIntermediateSlices(b.getIntermediateSlices() + !same); }},
        {"lines", [](PlancheStd& b, bool same) { b.setLineCount(b.getLineCount() + !same); }},
        {"meshes", [](PlancheStd& b, bool same) { b.setMeshesPerSlice(b.getMeshesPerSlice() + !same); }},
        {"accuracy", [](PlancheStd& b, bool same) { b.setPrecision(b.getPrecision() + !same); }},
        {"colour", [](PlancheStd& b, bool same) { b.setCouleur(same ? b.getCouleur() : 0x123456); }},
        {"shine", [](PlancheStd& b, bool same) { b.setCoefReflexion(b.getCoefReflexion() + !same); }},
        {"fittings colour", [](PlancheStd& b, bool same) { b.setFittingsColour(same ? b.getFittingsColour() : 0x123456); }},
        {"fittings shine", [](PlancheStd& b, bool same) { b.setFittingsCoef(b.getFittingsCoef() + !same); }},
        {"decoration file", [](PlancheStd& b, bool same) { b.setDecorationFile(same ? "" : "deck.png"); }},
        {"decoration place",
         [](PlancheStd& b, bool same) { b.setDecorationPosition(b.getDecorationPosition() + Point3d{same ? 0.0 : 1.0, 0, 0}); }},
        {"decoration size",
         [](PlancheStd& b, bool same) {
             b.setDecorationSize(b.getDecoration().width + !same, b.getDecoration().height);
         }},
        {"decoration see-through colour",
         [](PlancheStd& b, bool same) { b.setDecorationTransparentColour(b.getDecoration().transparentColour + !same); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto board = boxBoard();
        c.set(*board, true);
        // Setting the value the board already has must not mark it modified.
        EXPECT_FALSE(board->isModified());
        c.set(*board, false);
        EXPECT_TRUE(board->isModified());
    }
}

TEST(Construction, AFreshBoardHasItsDefaults)
{
    PlancheStd board;
    // A fresh board starts with colour 0xff, shine 8 and current slice 1. It has no reperes, no
    // selection (-1), nothing built, no slices, an empty hull and no front pairs.
    EXPECT_EQ(board.getCouleur(), 0xffu);
    EXPECT_EQ(board.getCoefReflexion(), 8);
    EXPECT_EQ(board.getCurrentSlice(), 1);
    EXPECT_EQ(board.getRepereCount(), 0);
    EXPECT_EQ(board.getSelectedRepere(), -1);
    EXPECT_EQ(board.builtState(), BuiltParts{});
    EXPECT_EQ(board.getSliceCount(), 0);
    EXPECT_FALSE(board.isModified());
    EXPECT_FALSE(board.isLoaded());
    EXPECT_EQ(board.getHull().pointCount(), 0);
    EXPECT_EQ(board.getPiedDeMat(), nullptr);
    EXPECT_EQ(board.getFrontPairCount(), 0);
}

}  // namespace
}  // namespace marelune
