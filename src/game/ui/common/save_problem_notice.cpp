#include "game/ui/common/save_problem_notice.h"

#include "framework/save/save_store.h"
#include "game/ui/common/toast_message_ui.h"

namespace Varnel {

void SaveProblemNotice::Follow(Korvane::SaveStore& store) {
    Unfollow();
    _store = &store;
    _storeLifetime = store.Lifetime();
    _failedToken = store.OnSaveFailed.Subscribe([] { ToastMessageUI::ShowHeld(TEXT); });
    _savedToken = store.OnSaved.Subscribe([] { ToastMessageUI::HideHeld(); });
}

void SaveProblemNotice::OnDestroy() {
    Unfollow();
}

void SaveProblemNotice::Unfollow() {
    if (_store && !_storeLifetime.expired()) {
        _store->OnSaveFailed.Unsubscribe(_failedToken);
        _store->OnSaved.Unsubscribe(_savedToken);
    }
    _store = nullptr;
}

}  // namespace Varnel
