#pragma once

// The challenge screen over the real play field: the play field fixture's "Main" managers
// and "Game" scene, the view manager, the ad managers (debug mode: every ad completes at
// once) and the mode records, with the challenge views, the hint-step popup and the
// rating and hot craft popups registered. The home screen is a stand-in. SetUp enters the
// challenge mode at level 1, which opens the screen with its intro.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "framework/views/base_ui_view.h"
#include "framework/views/ui_manager.h"
#include "framework/views/view_registry.h"
#include "game/content/view_ids.h"
#include "game/modes/challenge_mode.h"
#include "game/playfield/playfield_fixture.h"
#include "game/progress/hot_mode_save_data.h"
#include "game/ui/challenge/challenge_mode_menu_ui.h"
#include "game/ui/challenge/challenge_views.h"
#include "game/ui/element/hint_step_popup.h"
#include "game/ui/library/library_views.h"
#include "game/ui/popups/popup_views.h"
#include "game/ui/popups/rate_us_popup.h"
#include "services/ads/ads_manager.h"
#include "services/ads/google_mobile_ads_manager.h"

namespace Varnel::testing {

class ChallengeFixture : public PlayfieldFixture {
  protected:
    void SetUp() override {
        views = rt.CreateGameObject("UIManager")->AddComponent<Korvane::UIManager>();
        rt.CreateGameObject("AdsManager")->AddComponent<services::AdsManager>();
        rt.CreateGameObject("GoogleMobileAdsManager")
            ->AddComponent<services::GoogleMobileAdsManager>();
        Korvane::ViewRegistry* registry = Korvane::ViewRegistry::I();
        registry->Register<Korvane::BaseUIView>(
            ViewIds::HOME_MENU, Korvane::EUILayer::Menu,
            [](engine::GameObject& root) { return root.AddComponent<Korvane::BaseUIView>(); });
        PlayfieldFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        hot = Main("HotModeSaveData")->AddComponent<HotModeSaveData>();
        hot->SetData("");
        const SceneContext& ctx = Scene();
        RegisterChallengeViews(ctx);
        RegisterPopupViews(ctx);
        RegisterLibraryViews(ctx);
        challenge->SetIsUnlockMode(true);
        prefs.DeleteAll();
        RateUsPopup::UsePreferences(&prefs);
        Enter(1);
    }

    void TearDown() override {
        RateUsPopup::UsePreferences(nullptr);
        Korvane::ViewRegistry::I()->Unregister(ViewIds::HOME_MENU);
        PlayfieldFixture::TearDown();
    }

    // A new attempt at `level`, as the home screen's challenge button makes one.
    void Enter(int level) {
        challenge->SetCurLevel(level);
        controller->ChangeGameMode(EGameMode::Challenge);
        mode = ChallengeMode::OfPlayField();
        ASSERT_NE(mode, nullptr);
        menu = Shown<ChallengeModeMenuUI>(ChallengeModeMenuUI::IDENTIFIER);
        ASSERT_NE(menu, nullptr) << "entering the challenge opens its screen";
        Frame();
    }

    template <class View>
    View* Shown(const std::string& identifier) const {
        Korvane::BaseUIView* view = nullptr;
        return views->IsSpecificViewShown(identifier, view) ? dynamic_cast<View*>(view) : nullptr;
    }
    bool IsShown(const std::string& identifier) const {
        return views->IsSpecificViewShown(identifier);
    }

    const ChallengeMode::ChallengeSessionData& Session() const { return mode->SessionData(); }
    const MinigameConfigData& Level(int level) const {
        return config->MinigameConfigDic().at(level);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Frame();
        }
    }

    // --- touches, in canvas points ---------------------------------------------------
    static engine::Vec2 CentreOf(const engine::GameObject* go) {
        return engine::RectTransform::PlacementOf(*go).CanvasPointAt({0.5f, 0.5f});
    }
    void TapAt(engine::Vec2 p) {
        Frame([p](engine::Input& in) { in.FeedPointerDown(p); });
        Frame([p](engine::Input& in) { in.FeedPointerUp(p); });
    }
    void Tap(const engine::Button* button) {
        ASSERT_NE(button, nullptr);
        TapAt(CentreOf(button->gameObject()));
    }
    // Presses the intro's continue button and lets the badges fly home.
    void DismissIntro() {
        Tap(menu->Intro()->ContinueButton());
        Seconds(1.5);
    }
    // Crafts the level's last hint step on the field: its result is the target.
    void CraftTarget(int level) {
        const RecipeElement& last = Level(level).HintStepList.back();
        controller->CombineElement(Spawn(last.ElementList[0], {-3.0f, 4.0f}),
                                   Spawn(last.ElementList[1], {0.0f, 0.0f}));
    }

    Korvane::UIManager* views = nullptr;
    HotModeSaveData* hot = nullptr;
    ChallengeMode* mode = nullptr;
    ChallengeModeMenuUI* menu = nullptr;
};

}  // namespace Varnel::testing
