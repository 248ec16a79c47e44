#pragma once

#include "engine/core/class_event.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/pointer_events.h"

namespace Korvane {

// Tells a tap from a hold: a press released within `_holdDuration` seconds is a click
// (`OnClicked`); one held strictly longer becomes a hold (`OnHoldClicked`) the moment it
// passes the threshold, and its release clicks nothing. Every press and release of any
// instance also raises the static `OnPointerDownEvent` / `OnPointerUpEvent` (the element
// panel stops scrolling while a tile is held).
//
// Needs a raycast-target graphic on its object to receive touches.
class HoldClickableButton : public engine::Component,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler {
  public:
    static inline engine::ClassEvent<> OnPointerDownEvent;
    static inline engine::ClassEvent<> OnPointerUpEvent;

    engine::Event<> OnClicked;
    engine::Event<> OnHoldClicked;

    float HoldDuration() const { return _holdDuration; }
    void SetHoldDuration(float seconds) { _holdDuration = seconds; }
    bool IsHoldingButton() const { return _isHoldingButton; }
    float ElapsedTime() const { return _elapsedTime; }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    void Click();
    // Ends the press as a hold.
    void HoldClick();
    void ToggleHoldingButton(bool isPointerDown);
    void RemoveHoldClickedListener();

  protected:
    void Update() override;

  private:
    float _holdDuration = 0.5f;
    bool _isHoldingButton = false;
    float _elapsedTime = 0.0f;
};

}  // namespace Korvane
