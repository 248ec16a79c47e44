#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/pointer_events.h"

namespace engine {
class Button;
}

namespace Korvane {

// Press feedback by scaling: while an interactable button is held it grows to
// `_scaleValue`; it shrinks back when the pointer slides off it, grows again when the
// pointer comes back, and returns to the scale it was created with on release or when
// hidden. A button that is not interactable when pressed does not scale at all. It takes
// over the press feedback of the plain button on its object (whose press scale it turns
// off).
class HoldToScaleButton : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
  public:
    engine::Vec3 ScaleValue() const { return _scaleValue; }
    void SetScaleValue(engine::Vec3 scale) { _scaleValue = scale; }
    engine::Vec3 BaseScale() const { return _baseScale; }
    bool IsOnHold() const { return _onHold; }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

  protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

  private:
    bool ButtonInteractable() const;
    void ShowPressed(bool pressed);

    engine::Vec3 _scaleValue{1.2f, 1.2f, 1.2f};
    // Authored targets are ignored: the scaling always applies to the button itself.
    engine::Handle<engine::GameObject> _scaleTarget;
    engine::Vec3 _baseScale{1.0f, 1.0f, 1.0f};
    bool _onHold = false;
    bool _pointerInside = false;
    engine::Handle<engine::Button> _button;
};

}  // namespace Korvane
