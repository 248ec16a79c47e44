/*
 * Starts the popup's animation, then runs the base view's step and the settled hook after a fixed
 * delay. The delay does not depend on the animation's end, and applies without an animator too.
 */
#include "framework/views/base_popup.h"

#include "engine/core/game_object.h"
#include "engine/core/if_alive.h"
#include "framework/comfort/comfort_settings.h"
#include "framework/core/invoke_delay.h"

namespace Korvane {

PopupAnimator* BasePopup::Animator() {
    // Looked up again whenever the handle is empty, so an animator added later is still found.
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
    // Without the pop there is nothing to wait for: the popup settles on the next frame.
    const float settle = ComfortSettings::Current().ReducedMotion() ? 0.0f : OPEN_SETTLE_SECONDS;
    InvokeDelayRealtime(this, settle, engine::IfAlive(self, [](BasePopup& live) {
                            // The qualified name matters: a plain OnOpen would come back to this
                            // class and schedule itself again without end.
                            live.BaseUIView::OnOpen();
                            live.OnOpenSettled();
                        }));
}

void BasePopup::OnClose() {
    if (PopupAnimator* animator = Animator()) {
        animator->Play(PopupAnimator::CLOSE);
    }
    engine::Handle<BasePopup> self = this;
    // Unlike opening, closing keeps its full delay under reduced motion.
    InvokeDelayRealtime(this, CLOSE_SETTLE_SECONDS, engine::IfAlive(self, [](BasePopup& live) {
                            live.BaseUIView::OnClose();
                            live.OnCloseSettled();
                        }));
}

}  // namespace Korvane
