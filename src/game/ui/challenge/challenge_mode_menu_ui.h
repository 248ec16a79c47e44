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
#include "game/content/view_ids.h"
#include "game/ui/challenge/challenge_mode_menu_animation_ui.h"
#include "game/ui/endless/element_panel_ui.h"

namespace Korvane {
class UIManager;
}  // namespace Korvane

namespace Varnel {

struct SceneContext;

// The screen of a challenge level, over the play field: the level, the clock, the target,
// the element panel with the attempt's elements, and home, clear, settings, rewarded hint
// and rewarded extra-time buttons. Each level opens with an intro; the countdown starts
// once the intro is gone. The result popups refill it for a revive or the next level.
class ChallengeModeMenuUI : public Korvane::BaseUIView {
  public:
    static constexpr const char* IDENTIFIER = ViewIds::CHALLENGE_MODE_MENU_UI;

    // The view's template (registered by RegisterChallengeViews).
    static ChallengeModeMenuUI* Build(engine::GameObject& root, const SceneContext& ctx);

    void OnOpen() override;
    void OnClose() override;

    // Refills the screen from the attempt being played and starts the countdown: after
    // the intro with `isPlayAnimation`, at once without.
    void SetData(bool isPlayAnimation);
    // SetData on the challenge screen, when it is shown.
    static void RefreshIfShown(Korvane::UIManager& views, bool isPlayAnimation);
    // "{0}s" with the time left.
    void UpdateTimeText(float time);
    // The extra-time button shows while the attempt has not used it.
    void UpdateButtonTimeAds();

    ElementPanelUI* GetElementPanelUI() const { return _parts.panel.Get(); }
    ChallengeModeMenuAnimationUI* Intro() const { return _parts.animation.Get(); }
    engine::Button* HintButton() const { return _parts.hint.Get(); }
    engine::Button* TimeAdsButton() const { return _parts.timeAds.Get(); }
    engine::Button* HomeButton() const { return _parts.home.Get(); }

    // The screen's widgets, named once: the builder fills them in and the screen keeps
    // them as they are (a part that has gone reads as empty).
    struct Parts {
        engine::Handle<ChallengeModeMenuAnimationUI> animation;
        engine::Handle<engine::Text> level;
        engine::Handle<engine::Text> timeLeft;
        engine::Handle<engine::Text> targetName;
        engine::Handle<engine::Text> targetIcon;
        engine::Handle<engine::Button> home;
        engine::Handle<engine::Button> clear;
        engine::Handle<engine::Button> setting;
        engine::Handle<engine::Button> timeAds;
        engine::Handle<engine::Button> hint;
        engine::Handle<ElementPanelUI> panel;
        // The controls over the play field besides the panel: pieces keep clear of them.
        std::vector<engine::GameObject*> fieldCovers;
    };
    void SetParts(Parts parts);

  private:
    void OnSessionElementAdded();
    void RestartHintDelay();
    engine::Routine HintDelay();
    engine::Routine StartCountdownAfterIntro();

    const SceneContext* _ctx = nullptr;  // set by Build; outlives the view
    void OnButtonHomeClicked();
    void OnButtonClearClicked();
    void OnButtonSettingClicked();
    void OnButtonHintClicked();
    void OnButtonTimeAdsClicked();
    void GoHome();

    Parts _parts;
    engine::RoutineHandle _coroutineShowHint;
    engine::RoutineHandle _introWait;
    std::optional<ElementInfo> _elementInfo;
    engine::EventSubscriptions _whileOpen;
};

}  // namespace Varnel
