/*
 * Pins down the camera's mapping between world units, screen pixels and the viewport's 0 to 1
 * range. Known points are checked first, then round trips, then sizes it must refuse.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST(Camera2D, BaseSizeShowsTwentyUnitsOfHeightOnThePortraitCanvas) {
    Camera2D camera({1080.0f, 1920.0f});
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 10.0f);
    // The orthographic size is half the visible height: 10 shows 20 units. The width follows the
    // screen's shape, 20 * 1080 / 1920 = 11.25, and 1920 / 20 gives 96 pixels per unit.
    ExpectNear(camera.WorldViewSize(), {11.25f, 20.0f});
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 96.0f);
    ExpectNear(camera.WorldToScreen({0.0f, 0.0f}), {540.0f, 960.0f});
    ExpectNear(camera.WorldToScreen({0.0f, 10.0f}), {540.0f, 0.0f});  // y up in the world
    // The viewport's origin is the bottom left corner, while the screen's is the top left.
    ExpectNear(camera.WorldToViewport({-5.625f, -10.0f}), {0.0f, 0.0f});
    ExpectNear(camera.ScreenToWorld({1080.0f, 0.0f}), {5.625f, 10.0f});
}

TEST(Camera2D, ConversionsRoundTripForAMovedAndZoomedCamera) {
    Camera2D camera({1080.0f, 2400.0f});
    camera.SetPosition({3.0f, -2.0f});
    camera.SetOrthographicSize(12.5f);
    // Points outside the view must convert too, so nothing may be clamped to the screen.
    for (Vec2 world : {Vec2{0, 0}, Vec2{3, -2}, Vec2{-7.5f, 11.0f}, Vec2{100.0f, -40.0f}}) {
        ExpectNear(camera.ScreenToWorld(camera.WorldToScreen(world)), world);
        ExpectNear(camera.ViewportToWorld(camera.WorldToViewport(world)), world);
    }
    for (Vec2 screen : {Vec2{0, 0}, Vec2{1080, 2400}, Vec2{12.5f, 1999.0f}}) {
        ExpectNear(camera.WorldToScreen(camera.ScreenToWorld(screen)), screen);
        ExpectNear(camera.ViewportToScreen(camera.ScreenToViewport(screen)), screen);
    }
    ExpectNear(camera.WorldToViewport(camera.Position()), {0.5f, 0.5f});
}

TEST(Camera2D, RejectsSizesThatWouldCollapseTheView) {
    Camera2D camera;
    camera.SetOrthographicSize(0.0f);
    camera.SetOrthographicSize(-3.0f);
    // One zero side is enough to refuse the whole size; the valid height of 100 is not taken
    // either.
    camera.SetScreenSize({0.0f, 100.0f});
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 10.0f);
    ExpectNear(camera.ScreenSize(), {1080.0f, 1920.0f});
}

}  // namespace
}  // namespace engine
