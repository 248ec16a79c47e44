#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "framework/views/base_popup.h"

namespace Varnel {

// Announces that the challenge mode is open. OK (pulsing) goes there behind an
// interstitial break; Close keeps the player in the endless mode.
class UnlockChallengeModePopupUI : public Korvane::BasePopup {
  public:
    static constexpr const char* IDENTIFIER = "Popup/UnlockChallengeModePopupUI";
    static UnlockChallengeModePopupUI* Build(engine::GameObject& root);

    void OnOpen() override;
    void OnClose() override;

    void OnButtonOkClicked();
    void OnButtonCloseClicked();

    engine::Button* OkButton() const { return _btnOk.Get(); }
    engine::Button* CloseButton() const { return _btnClose.Get(); }

  private:
    engine::Handle<engine::Button> _btnOk;
    engine::Handle<engine::Button> _btnClose;
};

}  // namespace Varnel
