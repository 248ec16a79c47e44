/*
 * Fills the unlock card with the hot mode's texts and reports the player's choice through a stored
 * callback: true for OK, false for Close. Which mode follows is left to that callback.
 */
#include "game/ui/popups/unlock_hot_mode_popup_ui.h"

#include "game/ui/element/icon_markup.h"
#include "game/ui/element/view_calls.h"
#include "game/ui/popups/click_binding.h"

namespace Varnel {

UnlockHotModePopupUI* UnlockHotModePopupUI::Build(engine::GameObject& root) {
    auto* popup = root.AddComponent<UnlockHotModePopupUI>();
    popup->BuildCard(root, {.title = "Hot craft unlocked!",
                            .icon = IconMarkup("🔥", IconMarkup("🏆", "")),
                            .message = "Themed levels, each with its own elements to craft.",
                            .okText = "Let's see",
                            .closeText = "Not now"});
    BindClick(*popup->_btnOk, popup, &UnlockHotModePopupUI::OnButtonOkClicked);
    BindClick(*popup->_btnClose, popup, &UnlockHotModePopupUI::OnButtonCloseClicked);
    return popup;
}

void UnlockHotModePopupUI::OnButtonOkClicked() {
    ViewCalls::PlayClickSound();
    Answer(true);
}

void UnlockHotModePopupUI::OnButtonCloseClicked() {
    ViewCalls::PlayClickSound();
    // Closing comes before the answer, so a callback that opens the popup again isn't undone by
    // this close.
    CloseSelf(false);
    Answer(false);
}

void UnlockHotModePopupUI::Answer(bool accepted) {
    // Taken before the call: the callback may open this popup again with a new one.
    std::function<void(bool)> callback = _callback;
    // The callback is optional, and calling an empty std::function would throw.
    if (callback) {
        callback(accepted);
    }
}

}  // namespace Varnel
