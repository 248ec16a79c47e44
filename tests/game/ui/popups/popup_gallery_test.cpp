// Pictures of every popup and tutorial step for people to look at, written to
// <build>/gallery/popups/<canvas>/: the popups over the endless screen, the combine
// tutorial in both phases, the library tutorial's two steps, the comfort settings on, the
// connection banner.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "device_stand_ins.h"
#include "engine/core/runtime.h"
#include "engine/paths.h"
#include "engine/ui/button.h"
#include "framework/comfort/comfort_settings.h"
#include "framework/haptics/vibration_manager.h"
#include "framework/pool/pool_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/views/ui_manager.h"
#include "game/content/all_config.h"
#include "game/content/define.h"
#include "game/content/view_ids.h"
#include "game/playfield/element_object.h"
#include "game/playfield/game_manager.h"
#include "game/playfield/game_mode_controller.h"
#include "game/progress/minigame_save_data.h"
#include "game/progress/user_data.h"
#include "game/progress/uses_left_tracker.h"
#include "game/scene_context_fixture.h"
#include "game/scenes/game_scene.h"
#include "game/ui/endless/endless_menu.h"
#include "game/ui/endless/endless_views.h"
#include "game/ui/gallery/gallery_stage.h"
#include "game/ui/library/library_views.h"
#include "game/ui/popups/five_pack_element_popup_ui.h"
#include "game/ui/popups/popup_internet_connection.h"
#include "game/ui/popups/popup_views.h"
#include "game/ui/tutorial/tutorial_combine_element_popup.h"
#include "game/ui/tutorial/tutorial_library_popup.h"
#include "support/generated_content.h"

namespace Varnel {
namespace {

// The "Main" managers, their scene context (made in `ctx`, which outlives the stage's
// views) with the endless screen, and the play field in endless mode, on the
// stage's runtime.
class GalleryGame {
  public:
    // Builds the managers before the scene context, which is made from what the runtime holds by
    // then. The views are registered on that context, and the play field is built and put in
    // endless mode last.
    GalleryGame(GalleryStage& stage, std::optional<SceneContext>& ctx) : _stage(stage) {
        engine::Runtime& rt = stage.Runtime();
        config = rt.CreateGameObject("AllConfig")->AddComponent<AllConfig>();
        // A constructor can't use the fatal test assertions, so the outcome is kept in a flag for
        // the test to check. Init is skipped when loading fails.
        ready = config->Load(engine::Paths::ContentDir()) && config->Init();
        rt.CreateGameObject("PoolManager")->AddComponent<Korvane::PoolManager>();
        manager = rt.CreateGameObject("GameManager")->AddComponent<GameManager>();
        user = rt.CreateGameObject("UserData")->AddComponent<UserData>();
        user->SetData("");
        user->SetTutorialIndex(Define::END_TUTORIAL_INDEX);
        // The function looks up the player record each time it is called instead of holding on to
        // a pointer.
        manager->SetUnlockedElements(
            [] { return static_cast<const IUnlockedElements*>(UserData::I()); });
        rt.CreateGameObject("MinigameSaveData")->AddComponent<MinigameSaveData>()->SetData("");
        rt.CreateGameObject("VibrationManager")->AddComponent<Korvane::VibrationManager>();
        rt.CreateGameObject("SoundManager")->AddComponent<Korvane::SoundManager>();
        ctx.emplace(testing::PlaceSceneContext(rt));
        RegisterEndlessViews(*ctx);
        controller = GameScene::Build(rt);
        controller->ChangeGameMode(EGameMode::Endless);
    }

    // Opens a popup, lets it settle and takes its picture. Game time runs meanwhile even
    // under a popup that stops it, so the picture shows the popup as it rests.
    void Shoot(const std::string& identifier, const std::string& name) {
        // A view that fails to open is recorded without ending the test, so the remaining pictures
        // are still taken.
        Korvane::BaseUIView* view = _stage.Views().Open(identifier);
        EXPECT_NE(view, nullptr) << identifier;
        Settle();
        EXPECT_TRUE(_stage.Shot(name));
        _stage.Views().Close(identifier);
    }
    // Tests wait through here and not through the stage's own step, because a popup opened since
    // the last wait may have stopped game time again.
    void Settle(double seconds = 0.8) {
        _stage.Runtime().clock().SetTimeScale(1.0f);
        _stage.Step(seconds);
    }

    bool ready = false;
    AllConfig* config = nullptr;
    GameManager* manager = nullptr;
    UserData* user = nullptr;
    GameModeController* controller = nullptr;

  private:
    // Held by reference, so the stage must outlive this object; the test declares it first.
    GalleryStage& _stage;
};

TEST(PopupGallery, WritesEveryPopupAndTutorialStepAtBothCanvasSizes) {
    ASSERT_TRUE(elemix_testing::GeneratedContentExists());
    // Declared outside the loop and so shared by both passes, which is why the network has to be
    // back online at the end of each.
    testing::DeviceStandIns device;
    const std::filesystem::path dir =
        std::filesystem::path(ELEMIX_BINARY_DIR) / "gallery" / "popups";
    for (const engine::Vec2 canvas : {engine::Vec2{1080, 1920}, engine::Vec2{1080, 2400}}) {
        const std::string size = "1080x" + std::to_string(static_cast<int>(canvas.y));
        std::optional<SceneContext> ctx;  // outlives the stage's views
        GalleryStage stage(canvas, dir / size);
        ASSERT_TRUE(stage.IsReady());
        GalleryGame game(stage, ctx);
        ASSERT_TRUE(game.ready);
        RegisterPopupViews(*ctx);
        RegisterLibraryViews(*ctx);
        UserData* user = game.user;
        // The tutorials as a new player meets them.
        user->SetTutorialIndex(1);
        auto* endless = dynamic_cast<EndlessMenu*>(
            stage.Views().GetCurrentViewInLayer(Korvane::EUILayer::Menu));
        ASSERT_NE(endless, nullptr);
        endless->CheckTutorial();
        game.Settle(1.0);
        EXPECT_TRUE(stage.Shot("tutorial_combine_1_drag_to_the_field"));
        // Places a piece and raises the end-of-drag event by hand, which is what a real drop would
        // do. That moves the tutorial from dragging to the field on to dropping on the piece.
        ElementObject* piece =
            game.controller->SpawnElement(Define::TIER_1_ELEMENTS[0], {1.5f, 1.0f});
        GameModeController::OnEndDragElement.Invoke(piece);
        game.Settle(1.2);
        EXPECT_TRUE(stage.Shot("tutorial_combine_2_drop_on_the_piece"));
        stage.Views().Close(TutorialCombineElementPopup::IDENTIFIER);
        // Removes the tutorial's piece so it doesn't lie in the field behind the later pictures.
        game.controller->ClearAll();

        // The library tutorial's two steps, after the first discovery.
        std::string discovery;
        const ElementInfo* discoveryInfo = nullptr;
        // Fatal, because the library tutorial below needs a discovery to point at and the id is
        // filled in only by this call.
        ASSERT_TRUE(game.manager->GetNewElement(discovery, discoveryInfo));
        user->UnlockNewElement(discovery, false);
        auto* library = stage.Views().Open<TutorialLibraryPopup>(TutorialLibraryPopup::IDENTIFIER);
        game.Settle(0.5);
        EXPECT_TRUE(stage.Shot("tutorial_library_1_open_the_library"));
        // The button is pressed directly, without a pointer, and takes the tutorial to its second
        // step over the opened library.
        library->LibraryButton()->Click();
        game.Settle(0.5);
        EXPECT_TRUE(stage.Shot("tutorial_library_2_tap_an_element"));
        stage.Views().Close(library);
        stage.Views().CloseAll(ViewIds::LIBRARY_MENU);
        user->SetTutorialIndex(Define::END_TUTORIAL_INDEX);
        // Makes up to 40 further discoveries so the screen looks like a game well under way. A
        // pass that finds nothing new is simply skipped.
        for (int i = 0; i < 40; ++i) {
            std::string id;
            const ElementInfo* info = nullptr;
            if (game.manager->GetNewElement(id, info)) {
                user->UnlockNewElement(id, false);
            }
        }
        game.Settle(0.5);
        EXPECT_TRUE(stage.Shot("screen_endless_behind_the_popups"));

        game.Shoot(ViewIds::SETTING_POPUP, "popup_SettingPopup");
        game.Shoot(ViewIds::PROFILE_POPUP, "popup_ProfilePopup");
        game.Shoot(ViewIds::PROGRESSION_POPUP, "popup_ProgressionPopup");
        game.Shoot(ViewIds::CLEAR_NOTICE_POPUP, "popup_ClearNoticePopup");
        game.Shoot(ViewIds::NO_INTERNET_POPUP, "popup_NoInternetPopup");
        game.Shoot(ViewIds::UNLOCK_CHALLENGE_MODE_POPUP_UI, "popup_UnlockChallengeModePopupUI");
        game.Shoot(ViewIds::FIVE_PACK_ELEMENT_POPUP_UI, "popup_FivePackElementPopupUI_free");
        // With the free pack claimed, the same popup shows its other form, so it is opened a
        // second time for its own picture.
        user->SetHasClaimFreeFivePackElement(true);
        stage.Views().Open(FivePackElementPopupUI::IDENTIFIER);
        // The button to decline appears only after its delay, so the wait runs 0.2 seconds past
        // it.
        game.Settle(FivePackElementPopupUI::NO_THANKS_DELAY + 0.2);
        EXPECT_TRUE(stage.Shot("popup_FivePackElementPopupUI_claim_and_decline"));
        stage.Views().Close(FivePackElementPopupUI::IDENTIFIER);

        stage.Views().Open(ViewIds::SETTING_POPUP);
        // A tenth of the usual 0.8 seconds, short enough to catch the popup while it is still
        // opening.
        game.Settle(0.08);
        EXPECT_TRUE(stage.Shot("popup_SettingPopup_mid_animation"));
        stage.Views().Close(ViewIds::SETTING_POPUP);

        // Every comfort setting on: ticks and crosses on the switches, the larger text, the
        // popup whole on its first frame, the panel without its finished elements.
        {
            stage.Runtime().CreateGameObject("UsesLeftTracker")->AddComponent<UsesLeftTracker>();
            // Making the context again in the same optional keeps its address, so views registered
            // with a reference to it go on to see the one with the tracker.
            ctx.emplace(testing::PlaceSceneContext(stage.Runtime()));  // with the tracker
            Korvane::ComfortSettings comfort;
            comfort.TurnEverythingOn();
            // Holds the settings for this block only, so the banner picture further down is taken
            // without them.
            const Korvane::ScopedComfortSettings scope(comfort);
            stage.Views().Open(ViewIds::SETTING_POPUP);
            // A single step, and not Settle: a popup that still animated would be caught partly
            // open, while with the comfort settings it must already be whole.
            stage.Step(GalleryStage::DT);
            EXPECT_TRUE(stage.Shot("popup_SettingPopup_comfort_on_first_frame"));
            stage.Views().Close(ViewIds::SETTING_POPUP);
            game.Settle(0.5);
            EXPECT_TRUE(stage.Shot("screen_endless_comfort_on"));
        }

        // The banner is created last because its layer lies above the others and would otherwise
        // show in the earlier pictures.
        device.network.online = false;
        PopupInternetConnection::Create(
            *stage.Views().LayerContainer(Korvane::EUILayer::AlwaysOnTop));
        game.Settle(0.1);
        EXPECT_TRUE(stage.Shot("banner_PopupInternetConnection"));
        // Back online for the next canvas size, with a short wait so the banner can react before
        // this pass ends.
        device.network.online = true;
        game.Settle(0.1);

        // Checked at the end of each pass, since every canvas size has a stage of its own with its
        // own count.
        EXPECT_EQ(stage.Failures(), 0);
    }
}

}  // namespace
}  // namespace Varnel
