#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/views/base_ui_view.h"
#include "game/content/game_mode_type.h"
#include "game/content/view_ids.h"
#include "game/ui/daily/daily_home_card.h"

namespace Varnel {

class HomeTutorialPanelUI;
struct SceneContext;

// The first screen after start-up and the screen every mode returns to: the three modes,
// the library, the profile and the settings. A new player (tutorial step 0) sees the
// tutorial panel over it; everyone else sees the mode buttons pulse gently.
class HomeMenu : public Korvane::BaseUIView {
  public:
    static constexpr const char* IDENTIFIER = ViewIds::HOME_MENU;
    static constexpr float PULSE_SCALE = 1.05f;
    static constexpr double PULSE_SECONDS = 1.0;
    static constexpr const char* CHALLENGE_LOCKED_HINT = "Create 20 new elements to unlock";
    static constexpr const char* HOT_LOCKED_HINT = "Win 2 challenge levels to unlock";

    static HomeMenu* Build(engine::GameObject& root, const SceneContext& ctx);

    void OnOpen() override;
    void OnClose() override;

    void Init();
    // Shows the tutorial panel exactly for a new player; the buttons pulse otherwise.
    void CheckTutorial();
    void PlayButtonAnim(bool isPlay);
    // Stops the pulses and puts the three mode buttons back at scale 1.
    void KillButtonTween();

    void OnClickPlay();
    void OnClickMinigame();
    void OnClickHot();
    void OnClickLibrary();
    void OnClickProfile();
    void OnClickSetting();
    // Today's daily element, or its month and result once today is solved.
    void OnClickDaily();

    bool IsTutorialShown() const;
    HomeTutorialPanelUI* TutorialPanel() const;
    engine::Button* PlayButton() const { return _btnPlay.Get(); }
    engine::Button* MinigameButton() const { return _btnMinigame.Get(); }
    engine::Button* HotButton() const { return _btnHot.Get(); }
    engine::Button* LibraryButton() const { return _btnLibrary.Get(); }
    engine::Button* ProfileButton() const { return _btnProfile.Get(); }
    engine::Button* SettingButton() const { return _btnSetting.Get(); }
    // Null in a build or run without the daily element.
    DailyHomeCard* DailyCard() const { return _dailyCard.Get(); }
    // The object a mode button's pulse scales.
    static engine::GameObject* PulseTargetOf(engine::Button* button);

  private:
    // Loads the play field, then enters `mode`; the home screen goes into the cache.
    void EnterMode(EGameMode mode);
    // The lock badges and hints of the two modes that open later.
    void RefreshLocks();
    // The daily card shows where the build and the run have the daily element.
    void RefreshDaily();

    const SceneContext* _ctx = nullptr;  // set by Build; outlives the view
    engine::Handle<engine::GameObject> _goTutorial;
    engine::Handle<engine::Button> _btnPlay;
    engine::Handle<engine::Button> _btnSetting;
    engine::Handle<engine::Button> _btnLibrary;
    engine::Handle<engine::Button> _btnMinigame;
    engine::Handle<engine::Button> _btnHot;
    engine::Handle<engine::Button> _btnProfile;
    engine::Handle<engine::GameObject> _goMinigameLock;
    engine::Handle<engine::Text> _txtMinigameHint;
    engine::Handle<engine::GameObject> _goHotLock;
    engine::Handle<engine::Text> _txtHotHint;
    engine::Handle<DailyHomeCard> _dailyCard;
};

}  // namespace Varnel
