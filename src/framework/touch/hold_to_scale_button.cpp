/*
 * Drives the object's scale from two flags: _onHold, set by an accepted press, and _pointerInside,
 * which Update keeps current. Awake has to run first, as it captures the scale that release and
 * disabling restore.
 */
#include "framework/touch/hold_to_scale_button.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_raycaster.h"

namespace Korvane {

void HoldToScaleButton::Awake() {
    _scaleTarget = gameObject();
    _baseScale = transform().LocalScale();
    _button = gameObject()->GetComponent<engine::Button>();
    if (engine::Button* button = _button.Get()) {
        button->pressScale = 1.0f;  // this component gives the press feedback instead
    }
}

bool HoldToScaleButton::ButtonInteractable() const {
    const engine::Button* button = _button.Get();
    // An object without a Button counts as interactable, so it scales too.
    return !button || button->IsInteractable();
}

void HoldToScaleButton::ShowPressed(bool pressed) {
    transform().SetLocalScale(pressed ? _scaleValue : _baseScale);
}

void HoldToScaleButton::OnPointerDown(engine::PointerEventData&) {
    _onHold = ButtonInteractable();
    _pointerInside = true;
    if (_onHold) {
        ShowPressed(true);
    }
}

void HoldToScaleButton::OnPointerUp(engine::PointerEventData&) {
    _onHold = false;
    ShowPressed(false);
}

// The event system reports no enter or exit, so a held button watches the pointer.
void HoldToScaleButton::Update() {
    if (!_onHold) {
        return;
    }
    const bool inside = engine::IsPointerOver(*engine::Runtime::Current(), *gameObject());
    // The scale is written only when the pointer crosses the edge, not on every held frame.
    if (inside != _pointerInside) {
        _pointerInside = inside;
        ShowPressed(inside);
    }
}

void HoldToScaleButton::OnDisable() {
    // Dropping the hold keeps Update from enlarging the object when it is shown again without a
    // new press.
    _onHold = false;
    ShowPressed(false);
}

}  // namespace Korvane
