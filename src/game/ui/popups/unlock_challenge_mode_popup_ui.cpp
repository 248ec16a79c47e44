/*
 * Fills the unlock card with the challenge mode's texts and binds its two buttons. OK asks for an
 * interstitial and leaves the closing and the mode change to its callback, while Close hides the
 * ads and closes at once.
 */
#include "game/ui/popups/unlock_challenge_mode_popup_ui.h"

#include "engine/core/game_object.h"
#include "game/playfield/game_mode_controller.h"
#include "game/playfield/scene_context.h"
#include "game/ui/element/icon_markup.h"
#include "game/ui/element/view_calls.h"
#include "game/ui/popups/click_binding.h"

namespace Varnel {

UnlockChallengeModePopupUI* UnlockChallengeModePopupUI::Build(engine::GameObject& root,
                                                              const SceneContext& ctx) {
    auto* popup = root.AddComponent<UnlockChallengeModePopupUI>();
    popup->_ctx = &ctx;
    popup->BuildCard(root, {.title = "Challenge unlocked!",
                            .icon = IconMarkup("⏱️", IconMarkup("🏆", "")),
                            .message = "Craft each level's target element before the clock "
                                       "runs out.",
                            .okText = "Play",
                            .closeText = "Later"});
    BindClick(*popup->_btnOk, popup, &UnlockChallengeModePopupUI::OnButtonOkClicked);
    BindClick(*popup->_btnClose, popup, &UnlockChallengeModePopupUI::OnButtonCloseClicked);
    return popup;
}

void UnlockChallengeModePopupUI::OnButtonOkClicked() {
    ViewCalls::PlayClickSound();
    // The callback may run after this popup is gone, so it checks a handle before closing. The
    // context pointer is copied in separately, which lets the mode change go ahead without the
    // popup.
    engine::Handle<UnlockChallengeModePopupUI> self(this);
    ViewCalls::ShowInterstitial(
        [self, ctx = _ctx] {
            ViewCalls::HideMRECs();
            if (self) {
                self->CloseSelf(false);
            }
            // The controller is looked up when the callback runs, not at the tap; if there is
            // none, the mode stays as it is.
            if (GameModeController* controller = ctx->PlayField()) {
                controller->ChangeGameMode(EGameMode::Challenge);
            }
        },
        "ok_new_mode");
}

void UnlockChallengeModePopupUI::OnButtonCloseClicked() {
    ViewCalls::PlayClickSound();
    ViewCalls::HideMRECs();
    CloseSelf(false);
}

}  // namespace Varnel
