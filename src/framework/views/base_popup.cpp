#include "framework/views/base_popup.h"

#include "engine/core/game_object.h"
#include "framework/core/invoke_delay.h"

namespace Korvane {

PopupAnimator* BasePopup::Animator() {
    if (!_animator) {
        _animator = gameObject()->GetComponent<PopupAnimator>();
    }
    return _animator.Get();
}

void BasePopup::OnOpen() {
    if (PopupAnimator* animator = Animator()) {
        animator->Play(PopupAnimator::OPEN);
    }
    engine::Handle<BasePopup> self = this;
    InvokeDelayRealtime(this, OPEN_SETTLE_SECONDS, [self] {
        if (self) {
            self->BaseUIView::OnOpen();
            self->OnOpenSettled();
        }
    });
}

void BasePopup::OnClose() {
    if (PopupAnimator* animator = Animator()) {
        animator->Play(PopupAnimator::CLOSE);
    }
    engine::Handle<BasePopup> self = this;
    InvokeDelayRealtime(this, CLOSE_SETTLE_SECONDS, [self] {
        if (self) {
            self->BaseUIView::OnClose();
            self->OnCloseSettled();
        }
    });
}

}  // namespace Korvane
