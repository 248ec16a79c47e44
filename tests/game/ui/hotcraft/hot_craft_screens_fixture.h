#pragma once

// The hot craft screens and popups over the play field of the hot mode fixture: the view
// manager, the ad managers (debug mode: a rewarded video is earned at once), the hot craft
// progress of a new player, and a "Game" scene to load and unload (the field itself is
// already up).

#include <string>

#include "engine/core/game_object.h"
#include "framework/views/base_ui_view.h"
#include "framework/views/ui_manager.h"
#include "framework/views/view_registry.h"
#include "game/content/view_ids.h"
#include "game/modes/hot_mode_fixture.h"
#include "game/progress/hot_mode_save_data.h"
#include "game/ui/home/mode_entry.h"
#include "game/ui/hotcraft/hot_craft_selection_menu.h"
#include "game/ui/hotcraft/hot_craft_theme_show_popup_ui.h"
#include "game/ui/hotcraft/hot_craft_views.h"
#include "game/ui/hotcraft/hot_menu.h"
#include "game/ui/hotcraft/mission_complete_popup_ui.h"
#include "services/ads/ads_manager.h"
#include "services/ads/google_mobile_ads_manager.h"

namespace Varnel::testing {

class HotCraftScreensFixture : public HotModeFixture {
  protected:
    class StandInView : public Korvane::BaseUIView {};

    void SetUp() override {
        HotModeFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        Korvane::ViewRegistry::I()->Register<StandInView>(
            ViewIds::HOME_MENU, Korvane::EUILayer::Menu,
            [](engine::GameObject& root) { return root.AddComponent<StandInView>(); });
        views = Main("UIManager")->AddComponent<Korvane::UIManager>();
        ads = Main("AdsManager");
        ads->AddComponent<services::AdsManager>();
        Main("GoogleMobileAdsManager")->AddComponent<services::GoogleMobileAdsManager>();
        hotSave = Main("HotModeSaveData")->AddComponent<HotModeSaveData>();
        hotSave->SetData("");
        RegisterHotCraftViews(Scene());
        rt.RegisterScene(GAME_SCENE, [](engine::Scene&) {});
        Frame();
    }

    void TearDown() override {
        Korvane::ViewRegistry::I()->Unregister(ViewIds::HOME_MENU);
        HotModeFixture::TearDown();
    }

    template <class View>
    View* Shown(const char* identifier) const {
        Korvane::BaseUIView* view = nullptr;
        return views->IsSpecificViewShown(identifier, view) ? dynamic_cast<View*>(view) : nullptr;
    }

    HotCraftSelectionMenu* OpenSelection() {
        auto* menu = views->Open<HotCraftSelectionMenu>(HotCraftSelectionMenu::IDENTIFIER);
        Frame();
        return menu;
    }

    void PageTo(HotCraftSelectionMenu& menu, int index) {
        while (menu.CurIndex() < index) {
            menu.NextButton()->Click();
        }
    }

    bool GameSceneLoaded() const {
        const engine::Scene* scene = rt.GetSceneByName(GAME_SCENE);
        return scene && scene->isLoaded();
    }

    // From the selection: Play on theme `index`, until its play screen shows.
    HotMenu* PlayFromSelection(int index) {
        HotCraftSelectionMenu* menu = OpenSelection();
        PageTo(*menu, index);
        menu->PlayButton()->Click();
        for (int i = 0; i < 5 && !Shown<HotMenu>(HotMenu::IDENTIFIER); ++i) {
            Frame();
        }
        return Shown<HotMenu>(HotMenu::IDENTIFIER);
    }

    float Money() const { return user->GetCurrencyAmount(ECurrencyType::Money); }

    // Plays theme 1 to its win and takes Good job: the mission popup is up.
    MissionCompletePopupUI* WinAndOpenMission() {
        if (!PlayFromSelection(0)) {
            return nullptr;
        }
        Combine("HWA", "HFI");
        Combine("HWA", "HST");
        Combine("HST", "HCL");
        Seconds(HotMode::WIN_SHOW_SECONDS + 0.1);
        auto* theme = Shown<HotCraftThemeShowPopupUI>(HotCraftThemeShowPopupUI::IDENTIFIER);
        if (!theme) {
            ADD_FAILURE() << "the win shows the theme popup";
            return nullptr;
        }
        EXPECT_EQ(theme->ThemeName()->text(), "Weather 1");
        EXPECT_EQ(theme->Theme()->ThemeId(), 1);
        theme->GoodJobButton()->Click();
        Frame();
        EXPECT_FALSE(Shown<HotCraftThemeShowPopupUI>(HotCraftThemeShowPopupUI::IDENTIFIER));
        return Shown<MissionCompletePopupUI>(MissionCompletePopupUI::IDENTIFIER);
    }

    Korvane::UIManager* views = nullptr;
    engine::GameObject* ads = nullptr;
    HotModeSaveData* hotSave = nullptr;
};

}  // namespace Varnel::testing
