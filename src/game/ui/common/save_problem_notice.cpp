#include "game/ui/common/save_problem_notice.h"

#include "framework/save/save_store.h"
#include "game/ui/common/toast_message_ui.h"

namespace Varnel {

void SaveProblemNotice::Follow(Korvane::SaveStore& store) {
    Unfollow();
    _store = &store;
    _storeLifetime = store.Lifetime();
    _failedToken = store.OnSaveFailed.Subscribe([this] {
        if (!_told) {
            _told = ToastMessageUI::Show(TEXT) != nullptr;
        }
    });
    _savedToken = store.OnSaved.Subscribe([this] { _told = false; });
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
