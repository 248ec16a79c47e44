/*
 * Repeats a held button's click by adding up frame time between pointer down and pointer up.
 */
#include "framework/touch/hold_to_trigger_button.h"

#include "engine/core/clock.h"
#include "engine/core/current_run.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"

namespace Korvane {

void HoldToTriggerButton::Awake() {
    _button = gameObject()->GetComponent<engine::Button>();
}

void HoldToTriggerButton::OnPointerDown(engine::PointerEventData&) {
    _holdingTime = 0.0f;
    const engine::Button* button = _button.Get();
    _onHold = button && button->IsInteractable();
}

void HoldToTriggerButton::OnPointerUp(engine::PointerEventData&) {
    _onHold = false;
}

void HoldToTriggerButton::Update() {
    engine::Button* button = _button.Get();
    // Checked every frame, since a click may disable the button; the count then pauses.
    if (!_onHold || !button || !button->IsInteractable()) {
        return;
    }
    _holdingTime += static_cast<float>(engine::CurrentRun::clock().DeltaTime());
    if (_holdingTime >= _holdDuration) {
        // Subtracting keeps the rhythm: at 0.15 s, a total of 0.17 leaves 0.02 towards the next
        // click.
        _holdingTime -= _holdDuration;
        button->onClick.Invoke();
    }
}

}  // namespace Korvane
