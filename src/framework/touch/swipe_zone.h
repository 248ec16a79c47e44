#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/pointer_events.h"

namespace Korvane {

enum class ESwipeDirection { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

// A touch area that tells swipes from presses. On release, a movement longer than
// `_minimalSwipeLength` fires `OnZoneSwiped` with its direction, and one shorter than
// `_maximumPressLength` fires `OnZonePressed`; anything between fires nothing. Lengths
// are in canvas pixels.
//
// Needs a raycast-target graphic on its object (an invisible image will do).
class SwipeZone : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler {
  public:
    engine::Event<> OnZonePressed;
    engine::Event<ESwipeDirection> OnZoneSwiped;

    void SetMinimalSwipeLength(float length) { _minimalSwipeLength = length; }
    void SetMaximumPressLength(float length) { _maximumPressLength = length; }
    ESwipeDirection LastSwipeDirection() const { return _swipeDirection; }
    float LastAngle() const { return _angle; }

    // The direction of a swipe whose angle is measured counter-clockwise from the right.
    static ESwipeDirection DirectionOfAngle(float degrees);

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

  private:
    float _minimalSwipeLength = 50.0f;
    float _maximumPressLength = 10.0f;
    engine::Vec2 _firstTouchPosition{};
    float _length = 0.0f;
    engine::Vec2 _destination{};
    ESwipeDirection _swipeDirection = ESwipeDirection::None;
    float _angle = 0.0f;
    engine::Vec2 _deltaSwipe{};
    int64_t _lastPointerUpAt = -1;
};

}  // namespace Korvane
