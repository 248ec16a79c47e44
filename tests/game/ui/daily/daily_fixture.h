#pragma once

// The daily element over the real play field and catalogue: the play field fixture's
// "Main" managers and "Game" scene, the view manager, the ad managers (debug mode: every
// video completes at once), the daily record and views, and the hint popup. The day is
// fixed with the "today" setting. SetUp enters the daily mode, which opens its screen.

#include <string>

#include "engine/app/dev_settings.h"
#include "framework/views/base_ui_view.h"
#include "framework/views/ui_manager.h"
#include "framework/views/view_registry.h"
#include "game/content/view_ids.h"
#include "game/modes/daily_mode.h"
#include "game/playfield/playfield_fixture.h"
#include "game/progress/daily_save_data.h"
#include "game/ui/common/common_views.h"
#include "game/ui/daily/daily_menu.h"
#include "game/ui/daily/daily_views.h"
#include "game/ui/element/formula_popup.h"
#include "game/ui/library/library_views.h"
#include "services/ads/ads_manager.h"
#include "services/ads/google_mobile_ads_manager.h"

namespace Varnel::testing {

inline constexpr const char* DAILY_TODAY = "2027-03-10";

class DailyFixture : public PlayfieldFixture {
  protected:
    void SetUp() override {
        engine::DevSettings::Set(TODAY_SETTING, DAILY_TODAY);
        views = rt.CreateGameObject("UIManager")->AddComponent<Korvane::UIManager>();
        rt.CreateGameObject("AdsManager")->AddComponent<services::AdsManager>();
        rt.CreateGameObject("GoogleMobileAdsManager")
            ->AddComponent<services::GoogleMobileAdsManager>();
        Korvane::ViewRegistry* registry = Korvane::ViewRegistry::I();
        if (!registry->Contains(ViewIds::TOAST_MESSAGE_UI)) {
            RegisterCommonViews();
        }
        PlayfieldFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        daily = Main("DailySaveData")->AddComponent<DailySaveData>();
        daily->SetData("");
        const SceneContext& ctx = Scene();
        RegisterDailyViews(ctx);
        RegisterLibraryViews(ctx);
        Enter();
    }

    void TearDown() override {
        engine::DevSettings::Clear();
        PlayfieldFixture::TearDown();
    }

    // Enters the daily mode as the home screen's card does.
    void Enter() {
        controller->ChangeGameMode(EGameMode::Daily);
        mode = DailyMode::OfPlayField();
        ASSERT_NE(mode, nullptr);
        ASSERT_TRUE(mode->SessionData().puzzle.has_value());
        menu = Shown<DailyMenu>(DailyMenu::IDENTIFIER);
        ASSERT_NE(menu, nullptr) << "entering the daily mode opens its screen";
        Frame();
    }

    template <class View>
    View* Shown(const std::string& identifier) const {
        Korvane::BaseUIView* view = nullptr;
        return views->IsSpecificViewShown(identifier, view) ? dynamic_cast<View*>(view) : nullptr;
    }

    const DailyMode::Session& Session() const { return mode->SessionData(); }
    static CalendarDate Day(const char* text) { return ParseDate(text).value(); }

    // Drops a piece of `first` on a piece of `second`.
    void Combine(const std::string& first, const std::string& second) {
        controller->CombineElement(Spawn(first, {-3.0f, 4.0f}), Spawn(second, {0.0f, 0.0f}));
        Frame();
    }
    // A pair of the day's panel that makes nothing.
    void TryInVain() { Combine(pairs.failFirst, pairs.failSecond); }
    // Follows the hint's next step until the target is made.
    void PlayToTheTarget() {
        for (int guard = 0; guard < 20 && !Session().solved; ++guard) {
            const std::optional<HintPair> step = mode->NextStep();
            ASSERT_TRUE(step.has_value()) << "no step left before the target";
            Combine(step->first, step->second);
        }
        ASSERT_TRUE(Session().solved);
    }

    Korvane::UIManager* views = nullptr;
    DailySaveData* daily = nullptr;
    DailyMode* mode = nullptr;
    DailyMenu* menu = nullptr;
};

}  // namespace Varnel::testing
