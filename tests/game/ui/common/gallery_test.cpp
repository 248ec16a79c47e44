// Writes the gallery to <build>/gallery/views/ for people to look at; the checks only make
// sure every picture was written.
#include "game/ui/gallery/gallery.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "framework/views/view_registry.h"

namespace Varnel {
namespace {

TEST(Gallery, WritesEveryPictureAtBothCanvasSizes) {
    const std::filesystem::path dir =
        std::filesystem::path(ELEMIX_BINARY_DIR) / "gallery" / "views";
    ASSERT_EQ(RunGallery(dir.string()), 0);
    for (const char* size : {"1080x1920", "1080x2400"}) {
        for (const char* name : {"widget_image", "widget_rich_text", "widget_scroll_list",
                                 "view_LoadingUI", "view_ToastMessageUI", "popup_mid_animation"}) {
            EXPECT_TRUE(std::filesystem::exists(dir / size / (std::string(name) + ".png")))
                << size << "/" << name;
        }
    }
}

}  // namespace
}  // namespace Varnel
