// Taking a board to a new size, checked by measuring the board it gives: its length, width and
// thickness within 0.01 cm of what was asked, its volume within 0.05 l of a target reached by
// scaling the width and the thickness or the thickness alone; the rocker staying unless it scales
// with the length; and scaling then scaling back giving the board back.
#include "BoardFixtures.h"
#include "board/BoardScaling.h"
#include "platform/UserError.h"

#include <gtest/gtest.h>

#include <optional>

namespace marelune {
namespace {

using test::loadedBoard;

// The six numbers each scaling check compares, all read back from a board built from the contents
// rather than from the contents themselves.
struct Measured {
    double length, width, thickness, volume, scoop, rocker;
};

// Loads the contents into a fresh board and recomputes its sections before reading, so the volume
// comes from these contents and not from the empty board's. Length is the hull's extent in x.
// Width is twice the outline's greatest y, since the outline holds one half of the board.
// Thickness is the highest z of the scaled thickness curve.
Measured measure(const BoardContents& contents)
{
    PlancheStd board;
    board.takeContents(contents);
    board.recompute(Recompute::Sections);
    const Polygone3d& hull = board.getHull().samples();
    return {hull.maxX() - hull.minX(), 2 * board.getOutline().samples().maxY(),
            board.getThicknessScaled().samples().maxZ(), board.getVolume(), board.getScoop(), board.getRocker()};
}

// What a shaper asks for: new dimensions (cm, none to keep one), a volume (litres) to reach.
struct Target {
    // Shown in the failure messages so that a failing target can be told from the others in the
    // one loop.
    const char* name;
    std::optional<double> length, width, thickness;  // times the board's own
    // Made into an absolute target by multiplying by the measured volume of the original: "more
    // volume" asks for 1.08 × before.volume.
    std::optional<double> volume;                     // times the board's own
    VolumeScaling how = VolumeScaling::WidthAndThickness;
};

const Target kTargets[] = {
    {"longer", 1.1, {}, {}, {}},
    {"narrower", {}, 0.93, {}, {}},
    {"thicker", {}, {}, 1.12, {}},
    {"all in proportion", 0.95, 0.95, 0.95, {}},
    {"more volume", {}, {}, {}, 1.08},
    {"less volume by the thickness", {}, {}, {}, 0.9, VolumeScaling::ThicknessOnly},
    {"longer with the same volume", 1.06, {}, {}, 1.0},
};

class Scaling : public testing::TestWithParam<const char*> {};

TEST_P(Scaling, EveryTargetMeasuresAsAsked)
{
    const BoardContents original = loadedBoard(GetParam())->contents();
    const Measured before = measure(original);
    for (const Target& t : kTargets) {
        // Starts from the asked dimension factors. factorsForVolume replaces them when a volume is
        // asked, starting from these.
        ScaleFactors k{t.length.value_or(1), t.width.value_or(1), t.thickness.value_or(1)};
        if (t.volume)
            k = factorsForVolume(original, k, *t.volume * before.volume, t.how);
        const Measured after = measure(scaledContents(original, k));
        EXPECT_NEAR(after.length, before.length * t.length.value_or(1), 0.01) << t.name;
        // Width is checked only where it is not one of the factors the volume search sets: with no
        // volume target, or when only the thickness scales.
        if (!t.volume || t.how == VolumeScaling::ThicknessOnly) {
            EXPECT_NEAR(after.width, before.width * t.width.value_or(1), 0.01) << t.name;
        }
        if (t.volume) {
            // A tolerance of 50 read as 0.05 l: the volume is in cubic centimetres.
            EXPECT_NEAR(after.volume, *t.volume * before.volume, 50) << t.name << ": within 0.05 l";
        } else {
            // With a volume target the thickness is what the search chose, so it is checked only
            // without one.
            EXPECT_NEAR(after.thickness, before.thickness * t.thickness.value_or(1), 0.01) << t.name;
        }
        // These factors are built without the fourth flag, so scoop and rocker must come out
        // unchanged even where the length grows by 10 %.
        EXPECT_NEAR(after.scoop, before.scoop, 0.01) << t.name << ": the rocker stays";
        EXPECT_NEAR(after.rocker, before.rocker, 0.01) << t.name;
    }
}

TEST_P(Scaling, ScalingBackGivesTheBoardBack)
{
    const BoardContents original = loadedBoard(GetParam())->contents();
    const ScaleFactors there{1.07, 0.91, 1.13, true};
    // Exact reciprocals, so any difference left after the round trip comes from the scaling
    // itself.
    const ScaleFactors back{1 / there.length, 1 / there.width, 1 / there.thickness, true};
    const BoardContents again = scaledContents(scaledContents(original, there), back);
    // Every point and both handle lists must agree within 0.01 cm. A size mismatch fails through
    // ASSERT, which returns from this lambda only, so the other curves are still compared.
    const auto expectSame = [](const CurveControl& a, const CurveControl& b, const char* name) {
        ASSERT_EQ(a.points.size(), b.points.size()) << name;
        for (std::size_t i = 0; i < a.points.size(); ++i) {
            EXPECT_LT(norm(a.points[i] - b.points[i]), 0.01) << name << " point " << i;
            EXPECT_LT(norm(a.handles1[i] - b.handles1[i]), 0.01) << name << " handle " << i;
            EXPECT_LT(norm(a.handles2[i] - b.handles2[i]), 0.01) << name << " handle " << i;
        }
    };
    expectSame(again.hull, original.hull, "hull");
    expectSame(again.thickness, original.thickness, "thickness");
    expectSame(again.outline, original.outline, "outline");
    for (std::size_t s = 0; s < original.slices.size(); ++s)
        expectSame(again.slices[s].curve, original.slices[s].curve, "slice");
    EXPECT_NEAR(again.longueur, original.longueur, 0.01);
    EXPECT_NEAR(again.scoop, original.scoop, 0.01);
    const Measured a = measure(again);
    const Measured b = measure(original);
    // The volume is measured from rebuilt sections, so it is allowed 1 cm³.
    EXPECT_NEAR(a.volume, b.volume, 1);
}

// Names each instance by the text before the first underscore: "gun_v41.mrl" becomes "gun".
INSTANTIATE_TEST_SUITE_P(Boards, Scaling, testing::Values("gun_v41.mrl", "windsurf_v4.mrl", "retrofish_v1.mrl"),
                         [](const auto& info) {
                             const std::string name = info.param;
                             return name.substr(0, name.find('_'));
                         });

TEST(ScalingDetails, LengthMovesTheFittingsAndGuidesAndTheRockerFollowsOnlyWhenAsked)
{
    BoardContents c = loadedBoard("windsurf_v4.mrl")->contents();
    // The mast-foot checks below need a board that has one.
    ASSERT_TRUE(c.piedDeMat);
    // Overwrites guide 0 with a cross at x = 100 and raises the count to at least 1, so the guide
    // is among those scaled.
    c.reperes[0] = Repere({100, 5, 3}, StyleRepere::Croix, Composant::Outline);
    c.repereCount = std::max(c.repereCount, 1);
    // Length only, with the rocker not following. Positions scale in x alone: the guide moves from
    // x = 100 to 120 and the mast foot's x grows by 1.2, while the fitting keeps its size and the
    // hull's end keeps its height.
    const BoardContents longer = scaledContents(c, {1.2, 1, 1, false});
    EXPECT_DOUBLE_EQ(longer.piedDeMat->position.x, c.piedDeMat->position.x * 1.2);
    EXPECT_DOUBLE_EQ(longer.piedDeMat->position.y, c.piedDeMat->position.y);
    EXPECT_DOUBLE_EQ(longer.piedDeMat->longueur, c.piedDeMat->longueur) << "the hardware keeps its size";
    EXPECT_EQ(longer.reperes[0].position, (Point3d{120, 5, 3}));
    EXPECT_EQ(longer.hull.points.back().z, c.hull.points.back().z);

    // With the flag set, the hull's last control point, the stored scoop and the measured scoop
    // all scale by the same 1.2.
    const BoardContents rockered = scaledContents(c, {1.2, 1, 1, true});
    EXPECT_DOUBLE_EQ(rockered.hull.points.back().z, c.hull.points.back().z * 1.2);
    EXPECT_DOUBLE_EQ(rockered.scoop, c.scoop * 1.2);
    const Measured m = measure(rockered);
    EXPECT_NEAR(m.scoop, measure(c).scoop * 1.2, 0.01);
}

// A target of zero or of a negative volume is refused with UserError for either way of scaling,
// starting from default factors.
TEST(ScalingDetails, AVolumeThatCannotBeReachedIsRefused)
{
    const BoardContents c = loadedBoard("gun_v41.mrl")->contents();
    EXPECT_THROW(factorsForVolume(c, {}, 0, VolumeScaling::WidthAndThickness), UserError);
    EXPECT_THROW(factorsForVolume(c, {}, -3000, VolumeScaling::ThicknessOnly), UserError);
}

}  // namespace
}  // namespace marelune
