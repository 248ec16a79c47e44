// Pictures of the home screen for people to look at, written to <build>/gallery/home/:
// a new player's (with the tutorial panel) and a returning player's, on both canvases.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/runtime.h"
#include "framework/views/ui_manager.h"
#include "game/content/all_config.h"
#include "game/playfield/game_manager.h"
#include "game/progress/hot_mode_save_data.h"
#include "game/progress/minigame_save_data.h"
#include "game/progress/user_data.h"
#include "game/ui/gallery/gallery_stage.h"
#include "game/ui/home/home_menu.h"
#include "home_fixture.h"

namespace Varnel::testing {
namespace {

// Takes four pictures, two players on each of two canvas heights. The test checks that they can be
// written, not what they look like.
TEST(HomeGallery, WritesTheNewAndTheReturningPlayersHomeScreen) {
    const std::filesystem::path dir = std::filesystem::path(ELEMIX_BINARY_DIR) / "gallery" / "home";
    // Both canvases are 1080 wide, so the height alone tells the files apart, as in
    // "home_new_player_1920".
    for (const engine::Vec2 canvas : {engine::Vec2{1080, 1920}, engine::Vec2{1080, 2400}}) {
        const std::string size = std::to_string(static_cast<int>(canvas.y));
        std::optional<SceneContext> ctx;  // outlives the stage's views
        GalleryStage stage(canvas, dir);
        ASSERT_TRUE(stage.IsReady());
        engine::Runtime& rt = stage.Runtime();
        rt.CreateGameObject("AllConfig")->AddComponent<AllConfig>()->SetTables(HomeCatalogue());
        auto* user = rt.CreateGameObject("UserData")->AddComponent<UserData>();
        user->SetData("");
        rt.CreateGameObject("MinigameSaveData")->AddComponent<MinigameSaveData>()->SetData("");
        rt.CreateGameObject("HotModeSaveData")->AddComponent<HotModeSaveData>()->SetData("");
        rt.CreateGameObject("GameManager")->AddComponent<GameManager>();
        // The context is made from a runtime that already holds the tables, the records and the
        // game manager, and the home templates are then built with it.
        ctx.emplace(PlaceSceneContext(rt));
        RegisterHomeScreen(*ctx);

        auto* home = stage.Views().Open<HomeMenu>(HomeMenu::IDENTIFIER);
        ASSERT_NE(home, nullptr);
        // Half a second of frames lets the screen settle before the picture is taken.
        stage.Step(0.5);
        EXPECT_TRUE(stage.Shot("home_new_player_" + size));

        // The home screen decides about the tutorial when it opens, so changing the step under an
        // open screen would not be enough; it is closed and opened again.
        stage.Views().Close(home);
        user->SetTutorialIndex(1);
        stage.Views().Open(HomeMenu::IDENTIFIER);
        stage.Step(0.5);
        EXPECT_TRUE(stage.Shot("home_returning_" + size));
        // Checked inside the loop because each canvas has its own stage, with its own count.
        EXPECT_EQ(stage.Failures(), 0);
    }
}

}  // namespace
}  // namespace Varnel::testing
