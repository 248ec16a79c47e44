#pragma once

#include <limits>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/pointer_events.h"

namespace Varnel {

class ElementObject;
class GameModeController;

// Turns touches on a piece into play field calls: a press hovers and picks the piece up
// (or, within 0.2 s of the press before, deletes it: a double tap), a release drops it.
// On a touch screen the finger enters a piece as it presses and leaves it as it lifts, so
// the hover begins with the press and ends with the release. Touches over a UI widget are
// left alone.
class ElementHandler : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler {
  public:
    static constexpr double DOUBLE_TAP_DELAY = 0.2;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    // A piece taken from the pool starts with no tap behind it.
    void ForgetTaps() { _lastClickTime = NEVER; }

  protected:
    void Awake() override;

  private:
    static constexpr double NEVER = -std::numeric_limits<double>::infinity();

    void OnPointerEnter();
    void OnPointerExit();
    ElementObject* Piece();
    // The field the piece lies on, if any.
    GameModeController* Field();

    float _delay = static_cast<float>(DOUBLE_TAP_DELAY);
    engine::Handle<ElementObject> _elementObject;
    double _lastClickTime = NEVER;
};

}  // namespace Varnel
