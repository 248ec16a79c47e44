/*
 * Judges a gesture by the straight line from press to release, whatever path the pointer took
 * between.
 */
#include "framework/touch/swipe_zone.h"

#include "engine/core/runtime.h"
#include "framework/core/extensions.h"

namespace Korvane {

ESwipeDirection SwipeZone::DirectionOfAngle(float degrees) {
    // Right spans the wrap at 360, hence two tests; each sector includes its lower bound, so 45 is
    // Up and 315 is Right.
    if (degrees < 45.0f || degrees >= 315.0f) {
        return ESwipeDirection::Right;
    }
    if (degrees < 135.0f) {
        return ESwipeDirection::Up;
    }
    if (degrees < 225.0f) {
        return ESwipeDirection::Left;
    }
    return ESwipeDirection::Down;
}

void SwipeZone::OnPointerDown(engine::PointerEventData&) {
    _firstTouchPosition = engine::Runtime::Current()->input().PointerPosition();
}

void SwipeZone::OnPointerUp(engine::PointerEventData&) {
    engine::Runtime& rt = *engine::Runtime::Current();
    const int64_t frame = rt.clock().FrameCount();
    // Only the first release in a frame counts; another in the same frame is ignored.
    if (_lastPointerUpAt == frame) {
        return;
    }
    _destination = rt.input().PointerPosition();
    _deltaSwipe = _destination - _firstTouchPosition;
    _length = _deltaSwipe.Length();
    if (_length > _minimalSwipeLength) {
        // Canvas y grows downwards; the angle is measured on screen, y up.
        _angle = MathUtils::AngleBetween2D({_deltaSwipe.x, -_deltaSwipe.y}, {1.0f, 0.0f});
        _swipeDirection = DirectionOfAngle(_angle);
        OnZoneSwiped.Invoke(_swipeDirection);
    }
    // Not an else: with the limits set to 20 and 40, a movement of 30 raises both events.
    if (_length < _maximumPressLength) {
        OnZonePressed.Invoke();
    }
    _lastPointerUpAt = frame;
}

}  // namespace Korvane
