#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/pointer_events.h"

namespace engine {
class Button;
}

namespace Korvane {

// Auto-repeat: while an interactable button is held, its click fires every
// `_holdDuration` seconds (at most once a frame; the remainder carries over), on top of
// the plain click the button gives on release.
class HoldToTriggerButton : public engine::Component,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler {
  public:
    float HoldDuration() const { return _holdDuration; }
    void SetHoldDuration(float seconds) { _holdDuration = seconds; }
    bool IsOnHold() const { return _onHold; }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

  protected:
    void Awake() override;
    void Update() override;

  private:
    float _holdDuration = 0.15f;
    engine::Handle<engine::Button> _button;
    bool _onHold = false;
    float _holdingTime = 0.0f;
};

}  // namespace Korvane
