/*
 * Pointer down starts a timer, Update advances it, and whichever comes first, the release or the
 * threshold, ends the press.
 */
#include "framework/touch/hold_clickable_button.h"

#include "engine/core/clock.h"
#include "engine/core/current_run.h"

namespace Korvane {

void HoldClickableButton::OnPointerDown(engine::PointerEventData&) {
    ToggleHoldingButton(true);
    OnPointerDownEvent.Invoke();
}

void HoldClickableButton::OnPointerUp(engine::PointerEventData&) {
    // HoldClick clears the flag, so a release after 0.3 s clicks and one after 0.6 s, past the
    // default 0.5, does not.
    if (_isHoldingButton) {
        Click();
    }
    _isHoldingButton = false;
    OnPointerUpEvent.Invoke();
}

void HoldClickableButton::Update() {
    if (!_isHoldingButton) {
        return;
    }
    _elapsedTime += static_cast<float>(engine::CurrentRun::clock().DeltaTime());
    if (_elapsedTime > _holdDuration) {
        HoldClick();
    }
}

void HoldClickableButton::Click() {
    OnClicked.Invoke();
}

void HoldClickableButton::HoldClick() {
    // Cleared before the listeners run, so Update stops counting and the coming release is no
    // click.
    _isHoldingButton = false;
    OnHoldClicked.Invoke();
}

void HoldClickableButton::ToggleHoldingButton(bool isPointerDown) {
    _isHoldingButton = isPointerDown;
    if (isPointerDown) {
        _elapsedTime = 0.0f;
    }
}

void HoldClickableButton::RemoveHoldClickedListener() {
    OnHoldClicked.Clear();
}

}  // namespace Korvane
