// The picture shown while a shaded board is turned follows the time its last frames took.
#include "render/TurningPicture.h"

#include <gtest/gtest.h>

namespace marelune {
namespace {

// The time 16 is the threshold: 15.9 keeps the chosen solid, while 16, a 60th of a second by the
// case's own label, drops to the fast solid.
TEST(TurningPicture, StepsDownFromTheChosenSolidToTheFastOneThenToWire)
{
    constexpr DrawingMode wire = DrawingMode::WireDragging;
    // frames holds the last time of the chosen picture, then that of the fast solid, as the second
    // test confirms with chosen 30 and fast 4.
    struct Case {
        const char* what;
        DrawingMode chosen;
        TurningFrames frames;
        DrawingMode expected;
    };
    // A time of zero means not yet drawn, so the chosen picture is tried; a fast solid at 3 is
    // kept but at 20 gives way to wire; wire and shape-line modes turn as the wire mode passed in.
    const Case cases[] = {
        {"not drawn yet: the chosen picture", DrawingMode::SolidSmoothed, {0, 0}, DrawingMode::SolidSmoothed},
        {"fast enough", DrawingMode::SolidSmoothed, {15.9, 0}, DrawingMode::SolidSmoothed},
        {"a 60th of a second is too slow", DrawingMode::SolidSmoothed, {16, 0}, DrawingMode::SolidFast},
        {"the fast solid fast enough", DrawingMode::Decoration, {40, 5}, DrawingMode::SolidFast},
        {"even the fast solid too slow", DrawingMode::SolidSmoothed, {40, 20}, wire},
        {"the fast solid chosen and too slow", DrawingMode::SolidFast, {20, 0}, wire},
        {"the fast solid chosen and fast", DrawingMode::SolidFast, {3, 0}, DrawingMode::SolidFast},
        {"a wire picture stays wire", DrawingMode::Wire, {0, 0}, wire},
        {"the shape-line solids turn as wire", DrawingMode::ShapeLines1, {1, 1}, wire},
    };
    for (const Case& c : cases)
        EXPECT_EQ(turningPicture(c.chosen, c.frames, wire), c.expected) << c.what;
}

TEST(TurningPicture, EachFrameTimeGoesToThePictureItDrew)
{
    TurningFrames frames;
    recordTurningFrame(frames, DrawingMode::SolidSmoothed, DrawingMode::SolidSmoothed, 30);
    recordTurningFrame(frames, DrawingMode::SolidSmoothed, DrawingMode::SolidFast, 4);
    // Recording the wire frame's time leaves chosen and fast as they were, so the choice below
    // rests on 30 and 4.
    recordTurningFrame(frames, DrawingMode::SolidSmoothed, DrawingMode::WireDragging, 1);
    EXPECT_EQ(frames.chosen, 30);
    EXPECT_EQ(frames.fast, 4);
    // The chosen solid at 30 is too slow and the fast one at 4 is fast enough, so the fast solid
    // turns.
    EXPECT_EQ(turningPicture(DrawingMode::SolidSmoothed, frames, DrawingMode::Wire), DrawingMode::SolidFast);
}

}  // namespace
}  // namespace marelune
