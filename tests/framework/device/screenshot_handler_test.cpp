/*
 * Checks screenshot file names and the moment at which a shot is taken. The capture function is
 * replaced by one that records path and size, so the test sees when it runs and with what.
 * Requesting a shot returns its path at once, and the capture itself follows in the next frame.
 */
#include "framework/device/screenshot_handler.h"

#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <regex>

#include "engine/core/runtime.h"

namespace Korvane {
namespace {

TEST(ScreenshotHandler, NamesFilesBySizeAndLocalTime) {
    const std::string name = ScreenshotHandler::FileName("shots", 3240, 5760, 0);
    // The local time for a given instant depends on the machine's time zone, so only the shape of
    // the date is matched.
    EXPECT_TRUE(std::regex_match(
        name, std::regex(R"(shots/screenshot_3240x5760_\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.png)")))
        << name;
}

TEST(ScreenshotHandler, WritesAfterTheFrameIsDrawnAndIgnoresTheKeyInARelease) {
    struct Shot {
        std::string path;
        int width, height;
    };
    std::vector<Shot> shots;
    engine::Runtime rt;
    auto* handler = rt.CreateGameObject("Shots")->AddComponent<ScreenshotHandler>();
    handler->SetFolderPath(std::string(ELEMIX_TEST_TMP) + "/screenshots");
    handler->SetCapture([&](const std::string& path, int w, int h) {
        shots.push_back({path, w, h});
        return true;
    });
    // Feeds the screenshot key as real input for one frame.
    rt.Frame(0.1, [](engine::Input& in) { in.FeedKeyDown(SDLK_k); });
    EXPECT_TRUE(shots.empty());  // this build is not a development one

    handler->resolutionWidth = 720;
    handler->resolutionHeight = 1280;
    const std::string path = handler->TakeRenderTextureScreenshot();
    // Nothing is recorded until a frame has run, although the path is already known.
    EXPECT_TRUE(shots.empty());
    rt.Frame(0.1);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].path, path);
    EXPECT_EQ(shots[0].width, 720);
    EXPECT_EQ(shots[0].height, 1280);

    handler->gameViewSizeMultiplier = 2;
    // The name carries the multiplied size: 2160x3840 is twice 1080x1920. The 720x1280 set above
    // plays no part in this kind of shot.
    EXPECT_NE(handler->TakeScreenCaptureScreenshot().find("_2160x3840_"), std::string::npos);
}

}  // namespace
}  // namespace Korvane
