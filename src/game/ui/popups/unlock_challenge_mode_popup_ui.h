#pragma once

#include "engine/core/game_object.h"
#include "game/content/view_ids.h"
#include "game/ui/popups/base_unlock_mode_popup.h"

namespace Varnel {

struct SceneContext;

// Announces that the challenge mode is open. OK (pulsing) goes there behind an
// interstitial break; Close keeps the player in the endless mode.
class UnlockChallengeModePopupUI : public BaseUnlockModePopup {
  public:
    static constexpr const char* IDENTIFIER = ViewIds::UNLOCK_CHALLENGE_MODE_POPUP_UI;
    static UnlockChallengeModePopupUI* Build(engine::GameObject& root, const SceneContext& ctx);

    void OnButtonOkClicked();
    void OnButtonCloseClicked();

  private:
    const SceneContext* _ctx = nullptr;  // set by Build; outlives the view
};

}  // namespace Varnel
