#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "game/content/view_ids.h"
#include "game/ui/popups/time_freezing_popup.h"

namespace Varnel {

struct SceneContext;

// Asks before emptying the play field; game time stands still while it asks. Yes sends
// every piece back to its pool (no deletion events); the discoveries stay.
class ClearNoticePopup : public TimeFreezingPopup {
  public:
    static constexpr const char* IDENTIFIER = ViewIds::CLEAR_NOTICE_POPUP;
    static ClearNoticePopup* Build(engine::GameObject& root, const SceneContext& ctx);

    void OnButtonYesClicked();
    void OnButtonNoClicked();

    engine::Button* YesButton() const { return _btnYes.Get(); }
    engine::Button* NoButton() const { return _btnNo.Get(); }

  private:
    const SceneContext* _ctx = nullptr;  // set by Build; outlives the view
    engine::Handle<engine::Button> _btnYes;
    engine::Handle<engine::Button> _btnNo;
};

}  // namespace Varnel
