#pragma once

#include <optional>
#include <vector>

#include "engine/core/event_subscriptions.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/views/base_ui_view.h"
#include "game/content/element_info.h"
#include "game/ui/challenge/challenge_mode_menu_animation_ui.h"
#include "game/ui/endless/element_panel_ui.h"
#include "game/ui/view_ids.h"

namespace Varnel {

// The screen of a challenge level, over the play field: the level, the clock, the target,
// the element panel with the attempt's elements, and home, clear, settings, rewarded hint
// and rewarded extra-time buttons. Each level opens with an intro; the countdown starts
// once the intro is gone. The result popups refill it for a revive or the next level.
class ChallengeModeMenuUI : public Korvane::BaseUIView {
  public:
    static constexpr const char* IDENTIFIER = ViewIds::CHALLENGE_MODE_MENU_UI;
    static constexpr const char* HOME_MENU = ViewIds::HOME_MENU;
    static constexpr const char* SETTING_POPUP = ViewIds::SETTING_POPUP;
    static constexpr const char* CLEAR_NOTICE_POPUP = ViewIds::CLEAR_NOTICE_POPUP;

    // The view's template (registered by RegisterChallengeViews).
    static ChallengeModeMenuUI* Build(engine::GameObject& root);

    void OnOpen() override;
    void OnClose() override;

    // Refills the screen from the attempt being played and starts the countdown: after
    // the intro with `isPlayAnimation`, at once without.
    void SetData(bool isPlayAnimation);
    // SetData on the challenge screen, when it is shown.
    static void RefreshIfShown(bool isPlayAnimation);
    // "{0}s" with the time left.
    void UpdateTimeText(float time);
    // The extra-time button shows while the attempt has not used it.
    void UpdateButtonTimeAds();

    ElementPanelUI* GetElementPanelUI() const { return _elementPanelUI.Get(); }
    ChallengeModeMenuAnimationUI* Intro() const { return _animation.Get(); }
    engine::Button* HintButton() const { return _btnHint.Get(); }
    engine::Button* TimeAdsButton() const { return _btnTimeAds.Get(); }
    engine::Button* HomeButton() const { return _btnHome.Get(); }

    // What the template wires into the screen.
    struct Parts {
        ChallengeModeMenuAnimationUI* animation = nullptr;
        engine::Text* level = nullptr;
        engine::Text* timeLeft = nullptr;
        engine::Text* targetName = nullptr;
        engine::Text* targetIcon = nullptr;
        engine::Button* home = nullptr;
        engine::Button* clear = nullptr;
        engine::Button* setting = nullptr;
        engine::Button* timeAds = nullptr;
        engine::Button* hint = nullptr;
        ElementPanelUI* panel = nullptr;
        // The controls over the play field besides the panel: pieces keep clear of them.
        std::vector<engine::GameObject*> fieldCovers;
    };
    void SetParts(const Parts& parts);

  private:
    void OnSessionElementAdded();
    void RestartHintDelay();
    engine::Routine HintDelay();
    engine::Routine StartCountdownAfterIntro();

    void OnButtonHomeClicked();
    void OnButtonClearClicked();
    void OnButtonSettingClicked();
    void OnButtonHintClicked();
    void OnButtonTimeAdsClicked();
    void GoHome();

    engine::Handle<ChallengeModeMenuAnimationUI> _animation;
    engine::Handle<engine::Text> _txtLevel;
    engine::Handle<engine::Text> _txtTimeLeft;
    engine::Handle<engine::Text> _txtTargetName;
    engine::Handle<engine::Text> _txtTargetIcon;
    engine::Handle<engine::Button> _btnHome;
    engine::Handle<engine::Button> _btnDelete;
    engine::Handle<engine::Button> _btnSetting;
    engine::Handle<engine::Button> _btnTimeAds;
    engine::Handle<engine::Button> _btnHint;
    engine::Handle<ElementPanelUI> _elementPanelUI;
    engine::RoutineHandle _coroutineShowHint;
    engine::RoutineHandle _introWait;
    std::optional<ElementInfo> _elementInfo;
    engine::EventSubscriptions _whileOpen;
};

}  // namespace Varnel
