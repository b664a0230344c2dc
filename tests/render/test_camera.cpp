// The camera: the standard views' screen axes, picking a board point under the mouse, and the
// labels the plans write beside projected points.
#include "render/Camera.h"
#include "render/Scene.h"
#include "support/PointAssertions.h"
#include "support/RecordingDeviceContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace marelune {
namespace {

using test::expectNear;
using test::Recorded;
using test::RecordingDeviceContext;

// The presets take this as the board's extent; every preset below expects the target at half the
// length, with y and z at zero.
constexpr Point3d board{240, 60, 8};  // length, width, highest hull point (cm)

TEST(CameraPreset, EachStandardViewShowsTheBoardAlongItsOwnScreenAxes)
{
    // Each case gives the screen coordinates a preset should produce for a board point, and the
    // light position that preset sets.
    struct Case {
        ViewPreset preset;
        const char* name;
        Point2d (*expected)(const Point3d&);
        Point3d light;
    };
    // Top and Bottom differ only in the sign of screen y, and so do Front and Rear; the light sits
    // at z 150 or -150, with x 0 or 120 depending on the preset.
    const Case cases[] = {
        {ViewPreset::Top, "Top", [](const Point3d& p) { return Point2d{p.x, -p.y}; }, {0, 0, 150}},
        {ViewPreset::Bottom, "Bottom", [](const Point3d& p) { return Point2d{p.x, p.y}; }, {120, 0, -150}},
        {ViewPreset::Side, "Side", [](const Point3d& p) { return Point2d{p.x, p.z}; }, {120, 0, 150}},
        {ViewPreset::Front, "Front", [](const Point3d& p) { return Point2d{-p.y, p.z}; }, {120, 0, -150}},
        {ViewPreset::Rear, "Rear", [](const Point3d& p) { return Point2d{p.y, p.z}; }, {0, 0, 150}},
    };
    for (const Case& c : cases) {
        Camera camera;
        Eclairage light;
        camera.applyPreset(c.preset, board, 150, light);
        expectNear(camera.target, {120, 0, 0}, c.name);
        expectNear(light.position, c.light, c.name);
        // Two points off every axis, one with a negative z, so that a swapped or sign-lost
        // coordinate shows up.
        for (const Point3d p : {Point3d{13, 7, -4}, Point3d{200, -25, 11}}) {
            expectNear(camera.project(p, true), c.expected(p), c.name);
            // Relative to the target, the same picture shifted by the target's projection.
            expectNear(camera.project(p, false), c.expected(p) - c.expected(camera.target), c.name);
        }
    }
}

TEST(CameraPreset, PerspectiveLooksObliquelyFromAbove)
{
    Camera camera;
    Eclairage light;
    camera.applyPreset(ViewPreset::Perspective, board, 150, light);
    // The expected azimuth is the direction from the target (120, 0) to x = 24000, y = 24000, that
    // is atan2(24000, 23880), just above 45 degrees.
    EXPECT_NEAR(camera.azimuth, std::atan2(24000 - 0.0, 24000 - 120.0), 1e-12);
    // An elevation above 0.5 rad, about 29 degrees, is what makes the view oblique from above.
    EXPECT_GT(camera.elevation, 0.5);
    expectNear(light.position, {120, 0, 150}, "light");
    // The axes stay unit and perpendicular to the view direction.
    const Point3d d = camera.eye - camera.target;
    EXPECT_NEAR(norm(camera.rightAxis()), 1, 1e-12);
    EXPECT_NEAR(norm(camera.upAxis()), 1, 1e-12);
    EXPECT_NEAR(dot(camera.rightAxis(), d), 0, 1e-6);
    EXPECT_NEAR(dot(camera.upAxis(), d), 0, 1e-6);
    EXPECT_NEAR(dot(camera.rightAxis(), camera.upAxis()), 0, 1e-12);
}

TEST(CameraPreset, AnUnknownPresetChangesNothing)
{
    Camera camera;
    Eclairage light;
    camera.applyPreset(ViewPreset::Side, board, 150, light);
    const Point3d eye = camera.eye;
    // ViewPreset(6) is outside the presets listed above; neither the camera nor the light moves,
    // even though the board size and the light height passed here differ.
    camera.applyPreset(ViewPreset(6), {10, 10, 10}, 30, light);
    EXPECT_EQ(camera.eye, eye);
    EXPECT_EQ(light.position, (Point3d{120, 0, 150}));
}

TEST(CameraAngles, FollowTheViewDirectionIncludingDegenerateOnes)
{
    struct Case {
        Point3d eye;
        double azimuth, elevation;
    };
    const double pi = std::numbers::pi;
    // An eye straight up gives elevation pi/2, one along -x gives azimuth pi, one along -y gives
    // -pi/2, and an eye at the origin, with no direction at all, must give zero for both angles.
    for (const Case c : {Case{{0, 0, 1}, 0, pi / 2}, Case{{-3, 0, 0}, pi, 0}, Case{{0, -2, 0}, -pi / 2, 0},
                         Case{{0, 0, 0}, 0, 0}}) {
        Camera camera;
        camera.eye = c.eye;
        camera.updateAngles();
        EXPECT_NEAR(camera.azimuth, c.azimuth, 1e-12);
        EXPECT_NEAR(camera.elevation, c.elevation, 1e-12);
    }
}

TEST(CameraUnproject, TheLineProjectsBackOntoThePointInBothFrames)
{
    Camera camera;
    Eclairage light;
    camera.applyPreset(ViewPreset::Perspective, board, 150, light);
    camera.roll = 0.3;  // a roll changes the axes without a call to updateAngles
    for (const bool absolute : {true, false}) {
        // unproject gives two points on the line of sight through the screen point; both must
        // project back onto that point, in the absolute frame and in the frame relative to the
        // target.
        const Segment3d line = camera.unproject(17.5, -4.25, absolute);
        const std::string frame = absolute ? "absolute" : "relative";
        expectNear(camera.project(line.first, absolute), {17.5, -4.25}, frame);
        expectNear(camera.project(line.second, absolute), {17.5, -4.25}, frame);
    }
}

TEST(CameraPick, ClickInTheTopViewLandsOnTheReferencePlane)
{
    Camera camera;
    Eclairage light;
    camera.applyPreset(ViewPreset::Top, board, 150, light);
    // A device mapping that is not the identity, so pickOnPlane has to undo the logical transform
    // as well as the projection.
    camera.transform.setDeviceSize(2000, 1000, false);
    camera.transform.setWorldSize(240, 60);
    camera.transform.place(0, -30);
    camera.refPlane = {0, 0, 1, 0};  // z = 0
    for (const Point3d p : {Point3d{30, 12, 7}, Point3d{200, -25, -3}}) {
        const Point2d logical = camera.transform.worldToLogical(camera.project(p, true));
        // In the top view the click fixes x and y, and the plane z = 0 supplies z, whatever the
        // point's own height (7 or -3).
        expectNear(camera.pickOnPlane(logical), {p.x, p.y, 0}, "pick");
    }
    // A plane containing the view direction cannot be hit: the origin stands in.
    camera.refPlane = {0, 1, 0, 0};
    EXPECT_EQ(camera.pickOnPlane({500.0, -500.0}), (Point3d{0, 0, 0}));
}

TEST(CameraPick, ClickInTheSideViewLandsOnTheCentrePlane)
{
    Camera camera;
    Eclairage light;
    camera.applyPreset(ViewPreset::Side, board, 150, light);
    camera.refPlane = {0, 1, 0, 0};  // y = 0
    const Point2d logical = camera.transform.worldToLogical(camera.project({80, 20, 6}, true));
    // The side view fixes x and z, and the plane y = 0 replaces the point's y of 20.
    expectNear(camera.pickOnPlane(logical), {80, 0, 6}, "pick");
}

TEST(CameraLabel, TextIsPlacedByAlignmentAroundTheMarker)
{
    // Scale 1 and device height 1: the board point (x, 0, z) of the Side view marks logical
    // (x, z - 1). The recording context makes "abcd" 40 x 20 units.
    const int x = 100, y = -51;
    using enum Camera::LabelPlace;
    struct Case {
        Camera::LabelPlace place;
        LogicalPoint corner;
    };
    // With the marker at (100, -51) and the text 40 x 20, BelowLeft puts the text's corner 40 to
    // the left and 20 below, FarBelowLeft 40 below, AboveCentred 20 left and 20 above, and Left
    // and Right start at the marker's own y.
    const Case cases[] = {
        {BelowLeft, {x - 40, y - 20}},    {BelowRight, {x, y - 20}}, {BelowCentred, {x - 20, -77}},
        {AboveCentred, {x - 20, y + 20}}, {FarBelowLeft, {x - 40, y - 40}}, {Left, {x - 40, y}},
        {Right, {x, y}},
    };
    Camera camera;
    Eclairage light;
    camera.applyPreset(ViewPreset::Side, board, 150, light);
    for (const Case& c : cases) {
        RecordingDeviceContext dc;
        // The 8 is the marker's radius: the recorded ellipse starts 8 to the left of and 8 above
        // the marker point.
        camera.drawLabel(dc, {100, 0, -50}, 8, c.place, "abcd", true);
        const auto texts = dc.of(Recorded::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, "abcd");
        EXPECT_EQ(texts[0].points[0], c.corner) << "place " << int(c.place);
        const auto marker = dc.of(Recorded::Ellipse);
        ASSERT_EQ(marker.size(), 1u);
        EXPECT_EQ(marker[0].points[0], (LogicalPoint{x - 8, y + 8}));
    }
}

TEST(Scene, StartsWithWhiteLightAndBackground)
{
    Scene scene;
    // 0xFFFFFF is white in the packed colour form used by rgb.
    EXPECT_EQ(scene.background, 0xFFFFFFu);
    EXPECT_EQ(scene.camera.transform.gridStep, 10);
    // setColour splits a packed colour into the three channel fields.
    scene.eclairage.setColour(rgb(10, 20, 30));
    EXPECT_EQ(scene.eclairage.red, 10);
    EXPECT_EQ(scene.eclairage.green, 20);
    EXPECT_EQ(scene.eclairage.blue, 30);
}

}  // namespace
}  // namespace marelune
