/*
 * Turns the store's save events into showing and hiding the held toast. Follow drops the earlier
 * subscriptions before it makes new ones, and OnDestroy drops the last, so at most one store is
 * followed at a time.
 */
#include "game/ui/common/save_problem_notice.h"

#include "framework/save/save_store.h"
#include "framework/views/ui_manager.h"
#include "game/ui/common/toast_message_ui.h"

namespace Varnel {

void SaveProblemNotice::Follow(Korvane::SaveStore& store, Korvane::UIManager& views) {
    Unfollow();
    _store = &store;
    _storeLifetime = store.Lifetime();
    // The store may outlive the views (it is the process's): the handle reads empty then.
    const engine::Handle<Korvane::UIManager> shown(&views);
    _failedToken = store.OnSaveFailed.Subscribe([shown] {
        if (shown) {
            ToastMessageUI::ShowHeld(*shown, TEXT);
        }
    });
    _savedToken = store.OnSaved.Subscribe([shown] {
        if (shown) {
            ToastMessageUI::HideHeld(*shown);
        }
    });
}

void SaveProblemNotice::OnDestroy() {
    Unfollow();
}

void SaveProblemNotice::Unfollow() {
    // The raw pointer may be used only while the store lives, which the lifetime token tells.
    if (_store && !_storeLifetime.expired()) {
        _store->OnSaveFailed.Unsubscribe(_failedToken);
        _store->OnSaved.Unsubscribe(_savedToken);
    }
    _store = nullptr;
}

}  // namespace Varnel
