#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/pointer_events.h"
#include "engine/render/color.h"

namespace engine {

class Graphic;

// A tappable widget: `onClick` fires when a press is released over it without turning
// into a drag. While pressed it shrinks to `pressScale` at once (feedback within the
// frame) and tints its target graphic; while not interactable (its own flag or a canvas
// group above) it ignores touches and shows the disabled tint.
//
// Needs a raycast-target graphic on its object or below it to receive touches.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
  public:
    Event<> onClick;

    bool interactable = true;
    // 1 turns the press scale off (for buttons that scale with a HoldToScaleButton).
    float pressScale = 0.95f;
    Color normalTint = colors::White;
    Color pressedTint{0xE2, 0xE2, 0xE2, 0xFF};
    Color disabledTint{0xC8, 0xC8, 0xC8, 0x80};

    // Its own flag and every canvas group above it allow interaction.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }
    // Fires onClick as a tap would, if interactable (auto-repeat, keyboard, tests).
    void Click();

    // The graphic tinted by the button's state; by default the first on its object.
    void SetTargetGraphic(Graphic* graphic);
    Graphic* TargetGraphic() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;

  protected:
    void LateUpdate() override;
    void OnDisable() override;

  private:
    void Release();

    Handle<Graphic> targetGraphic_;
    bool pressed_ = false;
    Vec3 restScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
