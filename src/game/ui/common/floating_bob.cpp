/*
 * Runs an endless up-and-down tween on the object's rectangle. Enabling, a comfort settings change
 * and new values while enabled all lead to Apply, which ends the old bob before it starts the
 * next. Disabling drops the subscription and stops the bob.
 */
#include "game/ui/common/floating_bob.h"

#include "engine/core/game_object.h"
#include "engine/core/if_alive.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_tweens.h"
#include "framework/comfort/comfort_settings.h"

namespace Varnel {

void FloatingBob::Set(float rise, double seconds) {
    _rise = rise;
    _seconds = seconds;
    if (IsActiveAndEnabled()) {
        Apply();
    }
}

bool FloatingBob::IsBobbing() const {
    return _tween.IsActive();
}

void FloatingBob::OnEnable() {
    const engine::Handle<FloatingBob> self(this);
    _whileShown.Add(Korvane::ComfortSettings::OnChanged,
                    engine::IfAlive(self, &FloatingBob::Apply));
    Apply();
}

void FloatingBob::OnDisable() {
    _whileShown.Clear();
    Stop();
}

void FloatingBob::Apply() {
    // Must come before the position is read: caught mid-rise at 90 on the way from 100 to 80, the
    // rectangle would take 90 as its new rest and creep a little each time.
    Stop();
    auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    if (!rect || Korvane::ComfortSettings::Current().ReducedMotion()) {
        return;
    }
    _rest = rect->AnchoredPosition();
    _hasRest = true;
    _tween = engine::DOAnchorPosY(rect, _rest.y - _rise, _seconds)
                 ->SetEase(engine::Ease::InOutQuad)
                 .SetLoops(-1, engine::LoopType::Yoyo)
                 .Handle();
}

// Back at rest, so a bob stopped mid-rise never leaves the decoration out of place.
void FloatingBob::Stop() {
    _tween.Kill();
    _tween = {};
    // Without a recorded rest, the first Stop would move the rectangle to (0, 0).
    if (_hasRest) {
        if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) {
            rect->SetAnchoredPosition(_rest);
        }
        _hasRest = false;
    }
}

}  // namespace Varnel
