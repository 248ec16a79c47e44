// Writes the gallery to <build>/gallery/views/ for people to look at; the checks only make
// sure every picture was written.
#include "game/ui/gallery/gallery.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/runtime.h"
#include "engine/log.h"
#include "framework/views/view_registry.h"
#include "game/ui/gallery/gallery_stage.h"
#include "support/log_lines.h"

namespace Varnel {
namespace {

TEST(Gallery, WritesEveryPictureAtBothCanvasSizes) {
    const std::filesystem::path dir =
        std::filesystem::path(ELEMIX_BINARY_DIR) / "gallery" / "views";
    engine::Log::StartCapture();
    ASSERT_EQ(RunGallery(dir.string()), 0);
    // The rich-text page shows that a picture outside the sheet draws nothing, and says
    // so as a warning, since it is meant; nothing may fail.
    const std::string log = engine::Log::StopCapture();
    EXPECT_THAT(test_support::ErrorLines(log), ::testing::IsEmpty());
    EXPECT_NE(log.find("warning: TextRenderer: no emoji picture 999999"), std::string::npos);
    for (const char* size : {"1080x1920", "1080x2400"}) {
        for (const char* name :
             {"widget_image", "widget_rich_text", "widget_scroll_list", "view_LoadingUI",
              "view_ToastMessageUI", "popup_mid_animation", "comfort_popup_first_frame"}) {
            EXPECT_TRUE(std::filesystem::exists(dir / size / (std::string(name) + ".png")))
                << size << "/" << name;
        }
    }
}

TEST(Gallery, StepsOnWhileAPopupHasStoppedGameTime) {
    // The settings and progression popups stop game time while they are open.
    GalleryStage stage({1080.0f, 1920.0f},
                       std::filesystem::path(ELEMIX_BINARY_DIR) / "gallery" / "stopped");
    ASSERT_TRUE(stage.IsReady());
    stage.Runtime().clock().SetTimeScale(0.0f);
    const double before = stage.Runtime().clock().UnscaledTime();
    stage.Step(0.5);
    EXPECT_NEAR(stage.Runtime().clock().UnscaledTime() - before, 0.5, GalleryStage::DT);
}

}  // namespace
}  // namespace Varnel
