#pragma once

#include <functional>

#include "engine/core/game_object.h"
#include "game/content/view_ids.h"
#include "game/ui/popups/base_unlock_mode_popup.h"

namespace Varnel {

// Offers the hot craft mode once two challenge levels are won. OK hands true to the
// opener's callback and leaves the popup open (the opener closes it when it has moved
// on); Close closes it, then hands false.
class UnlockHotModePopupUI : public BaseUnlockModePopup {
  public:
    static constexpr const char* IDENTIFIER = ViewIds::UNLOCK_HOT_MODE_POPUP_UI;
    static UnlockHotModePopupUI* Build(engine::GameObject& root);

    void SetData(std::function<void(bool)> callback) { _callback = std::move(callback); }

    void OnButtonOkClicked();
    void OnButtonCloseClicked();

  private:
    void Answer(bool accepted);

    std::function<void(bool)> _callback;
};

}  // namespace Varnel
