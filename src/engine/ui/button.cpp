/*
 * Turns pointer events into a press state and clicks. Pressing saves the current scale and shrinks
 * the button, Release puts the scale back, and LateUpdate sets the tint from the state each time
 * it runs.
 */
#include "engine/ui/button.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

bool Button::IsInteractable() const {
    return interactable && CanvasGroup::EffectOn(*gameObject()).interactable;
}

void Button::Click() {
    if (IsInteractable()) {
        onClick.Invoke();
    }
}

void Button::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
}

Graphic* Button::TargetGraphic() const {
    // Falls back to the object's own graphic when none was chosen or the chosen one is gone.
    if (Graphic* chosen = targetGraphic_.Get()) {
        return chosen;
    }
    return gameObject()->GetComponent<Graphic>();
}

void Button::OnPointerDown(PointerEventData&) {
    // A second press while held would save the shrunken scale as the rest scale: 0.95, then
    // 0.9025.
    if (!IsInteractable() || pressed_) {
        return;
    }
    pressed_ = true;
    restScale_ = transform().LocalScale();
    transform().SetLocalScale(restScale_ * pressScale);
}

void Button::OnPointerUp(PointerEventData&) {
    Release();
}

void Button::OnPointerClick(PointerEventData&) {
    Click();
}

void Button::Release() {
    // Without a press, restScale_ may be out of date and must not be written.
    if (!pressed_) {
        return;
    }
    pressed_ = false;
    transform().SetLocalScale(restScale_);
}

void Button::LateUpdate() {
    if (Graphic* graphic = TargetGraphic()) {
        graphic->SetStateTint(!IsInteractable() ? disabledTint
                              : pressed_        ? pressedTint
                                                : normalTint);
    }
}

void Button::OnDisable() {
    Release();
    if (Graphic* graphic = TargetGraphic()) {
        graphic->SetStateTint(normalTint);
    }
}

}  // namespace engine
