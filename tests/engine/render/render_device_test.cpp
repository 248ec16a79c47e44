/*
 * Draws through a real render device and reads pixels back to check where things land. Most tests
 * fill the list of a HeadlessTarget, call DrawFrame and then compare ReadPixel with the expected
 * colour, choosing points well inside or outside a shape so that blended edges do not matter.
 * ReadPixel counts in output pixels, while draw commands use canvas or world units, so the
 * expected points include the scale and the letterbox offset. The remaining tests cover text
 * measuring, the canvas mapping by itself, saving to PNG, a window device and the errors logged on
 * failure.
 */
#include "engine/render/render_device.h"

#include <SDL2/SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include <filesystem>

#include "engine/log.h"
#include "headless_target.h"
#include "support/log_lines.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::HeadlessTarget;

constexpr Color BACKGROUND{0xF6, 0xF4, 0xEF, 0xFF};
constexpr Color RED{0xE0, 0x31, 0x31, 0xFF};

TEST(RenderDevice, DrawsADiscIntoAHeadlessTarget) {
    HeadlessTarget target(64, 64, {64.0f, 64.0f});
    ASSERT_NE(target.device, nullptr);
    target.list.Add({.shape = DiscCommand{.center = {32, 32}, .radius = 20, .color = RED}});
    target.DrawFrame(BACKGROUND);

    EXPECT_EQ(target.device->ReadPixel(32, 32), RED);
    // 17 pixels from the centre is inside the radius of 20, and the 24 used below is outside it.
    EXPECT_EQ(target.device->ReadPixel(32 + 17, 32), RED);
    EXPECT_EQ(target.device->ReadPixel(0, 0), BACKGROUND);
    EXPECT_EQ(target.device->ReadPixel(63, 63), BACKGROUND);
    EXPECT_EQ(target.device->ReadPixel(32 + 24, 32), BACKGROUND);
    // Valid columns are 0 to 63, so x 64 is the first one outside and gives no colour at all.
    EXPECT_EQ(target.device->ReadPixel(64, 0), std::nullopt);
    // The rim is blended: neither background nor full red.
    Color rim = *target.device->ReadPixel(32 + 19, 32);
    EXPECT_NE(rim, RED);
    EXPECT_NE(rim, BACKGROUND);
}

TEST(RenderDevice, WorldCommandsGoThroughTheCamera) {
    HeadlessTarget target(108, 192, {108.0f, 192.0f});
    Camera2D camera;
    // The camera and the disc share x 2, so the disc lands in the middle column.
    camera.SetPosition({2.0f, 0.0f});
    target.painter.SetCamera(camera);
    // 192 px for 20 units: 9.6 px per unit. World (2, 5) is at canvas (54, 48).
    target.list.Add({.space = Space::World,
                     .shape = DiscCommand{.center = {2.0f, 5.0f}, .radius = 0.5f, .color = RED}});
    target.DrawFrame(BACKGROUND);
    EXPECT_EQ(target.device->ReadPixel(54, 48), RED);
    // The mirror image of the disc's place about the middle row, 96 + 48. A disc here would mean
    // that world y pointed down.
    EXPECT_EQ(target.device->ReadPixel(54, 144), BACKGROUND);
}

TEST(RenderDevice, SpritesTurnAnticlockwiseAboutTheirPivot) {
    HeadlessTarget target(64, 64, {64.0f, 64.0f});
    SDL_Surface* bar = SDL_CreateRGBSurfaceWithFormat(0, 20, 6, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(bar, nullptr, SDL_MapRGBA(bar->format, RED.r, RED.g, RED.b, RED.a));
    // The command keeps only a pointer, so the texture has to live until the frame is drawn. Being
    // declared after the target, it is also destroyed before the target's renderer.
    Texture texture = Texture::FromSurface(target.device->Renderer(), bar);
    SDL_FreeSurface(bar);

    // A 20x6 bar pivoting on its left end, turned a quarter anticlockwise: it points up.
    target.list.Add({.shape = SpriteCommand{.texture = &texture,
                                            .position = {32, 32},
                                            .size = {20, 6},
                                            .pivot = {0.0f, 0.5f},
                                            .rotation = 90.0f}});
    target.DrawFrame(BACKGROUND);
    // Ten pixels from the pivot in three directions: up is where the bar must be, down is where a
    // clockwise turn would put it, and right is where it would lie unturned.
    EXPECT_EQ(target.device->ReadPixel(32, 22), RED);
    EXPECT_EQ(target.device->ReadPixel(32, 42), BACKGROUND);
    EXPECT_EQ(target.device->ReadPixel(42, 32), BACKGROUND);
}

TEST(RenderDevice, WorldTextIsMeasuredInWorldUnits) {
    HeadlessTarget target(540, 960);  // half-size output: measuring must not depend on it
    TextStyle world{.size = 0.4f};    // 38.4 canvas pixels, set at 38
    TextStyle canvas{.size = 38.0f};
    Vec2 inWorld = target.painter.MeasureRichText("<sprite index=2814> Fire", world, Space::World);
    Vec2 onCanvas = target.text.MeasureRichText("<sprite index=2814> Fire", canvas);
    // One world unit is 96 canvas pixels, 1920 / 20. The text is measured at the whole size 38 and
    // the result divided by 96.
    EXPECT_FLOAT_EQ(inWorld.x, onCanvas.x / 96.0f);
    EXPECT_FLOAT_EQ(inWorld.y, onCanvas.y / 96.0f);
    EXPECT_EQ(target.painter.MeasureRichText("Fire", canvas, Space::Canvas),
              target.text.MeasureRichText("Fire", canvas));
}

TEST(CanvasMapping, LetterboxesAndMapsInputBothWays) {
    struct Case {
        Vec2 output;
        float scale;
        Vec2 offset;
    };
    // The smaller of the two ratios sets the scale and the rest is split evenly. For 1920 by 1080
    // the scale is 1080 / 1920 = 0.5625, the canvas becomes 607.5 wide, and (1920 - 607.5) / 2 =
    // 656.25 is left on each side.
    for (const Case& c :
         {Case{{1080, 1920}, 1.0f, {0, 0}}, Case{{540, 960}, 0.5f, {0, 0}},
          Case{{1080, 2400}, 1.0f, {0, 240}}, Case{{1920, 1080}, 0.5625f, {656.25f, 0}}}) {
        CanvasMapping mapping = CanvasMapping::Fit(REFERENCE_CANVAS, c.output);
        EXPECT_FLOAT_EQ(mapping.scale, c.scale);
        EXPECT_FLOAT_EQ(mapping.offset.x, c.offset.x);
        EXPECT_FLOAT_EQ(mapping.offset.y, c.offset.y);
        // Sent to the output and back, the point must return to itself, or input would miss what
        // is drawn.
        Vec2 canvasPoint{300.0f, 1700.0f};
        Vec2 back = mapping.OutputToCanvas(mapping.CanvasToOutput(canvasPoint));
        EXPECT_NEAR(back.x, canvasPoint.x, 1e-3f);
        EXPECT_NEAR(back.y, canvasPoint.y, 1e-3f);
    }
}

TEST(RenderDevice, LetterboxBarsKeepTheBackground) {
    HeadlessTarget target(100, 300, {100.0f, 200.0f});  // bars of 50 px above and below
    // Much larger than the canvas: with the offset of 50 it would span rows -50 to 350 and cover
    // the bars too, so they keep the background only if drawing is clipped to the canvas.
    target.list.Add({.shape = RoundedRectCommand{
                         .center = {50, 100}, .size = {400, 400}, .cornerRadius = 0, .fill = RED}});
    target.DrawFrame(BACKGROUND);
    EXPECT_EQ(target.device->ReadPixel(50, 25), BACKGROUND);
    EXPECT_EQ(target.device->ReadPixel(50, 150), RED);
    EXPECT_EQ(target.device->ReadPixel(50, 275), BACKGROUND);
}

TEST(RenderDevice, SavesTheFrameAsPng) {
    HeadlessTarget target(32, 48, {32.0f, 48.0f});
    target.DrawFrame(RED);
    // A name of this process's own: two runs of the suite in one build tree (a developer's
    // targeted run beside a full one) must not read each other's half-written file.
    auto path = std::filesystem::path(ELEMIX_TEST_TMP) /
                ("render_device_frame-" + std::to_string(getpid()) + ".png");
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(target.device->SavePng(path));
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    // Removed before the result is checked, so a failed load leaves no file behind either.
    std::filesystem::remove(path);
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 32);
    EXPECT_EQ(loaded->h, 48);
    // On a little-endian machine this format stores its bytes as red, green, blue, alpha, the
    // order in which they are read into a Color below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    const auto* pixel = static_cast<const std::uint8_t*>(rgba->pixels);
    EXPECT_EQ((Color{pixel[0], pixel[1], pixel[2], pixel[3]}), RED) << "the frame's pixels";
    SDL_FreeSurface(rgba);
    // The capture starts only now, so that the one expected error line belongs to the failing
    // save.
    Log::StartCapture();
    EXPECT_FALSE(target.device->SavePng("/nonexistent/dir/frame.png"));
    EXPECT_THAT(test_support::ErrorLines(Log::StopCapture()),
                ElementsAre(HasSubstr("cannot write /nonexistent/dir/frame.png")));
}

TEST(RenderDevice, DrawsIntoAWindowScaledToItsSize) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("render test", 0, 0, 540, 1200, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        // The dummy video driver has no accelerated renderer: this also covers the fallback.
        auto device = RenderDevice::CreateForWindow(window, RenderDevice::Backend::Accelerated);
        ASSERT_NE(device, nullptr);
        EXPECT_FALSE(device->IsHeadless());
        TextRenderer text(device->Renderer());
        Painter painter(*device, text);
        RenderList list;
        // The centre of the canvas: 540 * 0.5 = 270 across and 960 * 0.5 + 120 = 600 down in the
        // window.
        list.Add({.shape = DiscCommand{.center = {540, 960}, .radius = 100, .color = RED}});
        device->BeginFrame(BACKGROUND);
        // The width limits the scale: 540 / 1080 = 0.5 against 1200 / 1920 = 0.625. The canvas is
        // then 960 high, which leaves bars of 120 above and below.
        EXPECT_FLOAT_EQ(device->Mapping().scale, 0.5f);
        EXPECT_FLOAT_EQ(device->Mapping().offset.y, 120.0f);
        list.Draw(painter);
        // The canvas centre lands on the window centre.
        EXPECT_EQ(device->ReadPixel(270, 600), RED);
        EXPECT_EQ(device->ReadPixel(270, 60), BACKGROUND);
        // Comes after the pixel reads, because SDL does not promise that the back buffer keeps its
        // contents once it is presented.
        device->Present();
    }
    // The block above has ended, so the device and the objects using its renderer are gone before
    // their window is.
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(RenderDevice, RejectsAnEmptyHeadlessSize) {
    Log::StartCapture();
    // A width of zero must give a null device and one error line that names the size, not an
    // unusable target.
    EXPECT_EQ(RenderDevice::CreateHeadless(0, 100), nullptr);
    EXPECT_THAT(test_support::ErrorLines(Log::StopCapture()),
                ElementsAre(HasSubstr("invalid headless size 0x100")));
}

}  // namespace
}  // namespace engine
