#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "framework/views/base_popup.h"
#include "game/content/view_ids.h"

namespace Varnel {

struct SceneContext;

// The clock ran out. Continue (after a rewarded video) plays on from 60 s with the same
// pieces; Replay starts the level afresh; Home leaves the mode.
class ChallengeModeLosePopupUI : public Korvane::BasePopup {
  public:
    static constexpr const char* IDENTIFIER = ViewIds::CHALLENGE_MODE_LOSE_POPUP_UI;

    static ChallengeModeLosePopupUI* Build(engine::GameObject& root, const SceneContext& ctx);

    void OnOpen() override;

    void OnButtonContinueClicked();
    void OnButtonReplayClicked();
    void OnButtonHomeClicked();

    engine::Button* ContinueButton() const { return _btnContinue.Get(); }
    engine::Button* ReplayButton() const { return _btnReplay.Get(); }
    engine::Button* HomeButton() const { return _btnHome.Get(); }

  private:
    void Continue();

    const SceneContext* _ctx = nullptr;  // set by Build; outlives the view
    engine::Handle<engine::Button> _btnReplay;
    engine::Handle<engine::Button> _btnContinue;
    engine::Handle<engine::Button> _btnHome;
};

}  // namespace Varnel
