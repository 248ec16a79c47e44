/*
 * Turns the start and end of a drag, or a button press, into a glide to a neighbouring page.
 * OnBeginDrag notes the position and the page, OnEndDrag picks a direction from the distance, and
 * MoveBy or SnapBack starts the glide. Flick enters at MoveBy without a drag.
 */
#include "game/ui/endless/flick_snap.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/scroll_list.h"

namespace Varnel {

float FlickSnap::AxisDelta(engine::Vec2 v) const {
    const engine::ScrollList* scroller = _scroller.Get();
    const bool horizontal =
        !scroller || scroller->scrollDirection == engine::ScrollDirection::Horizontal;
    return horizontal ? v.x : v.y;
}

void FlickSnap::OnBeginDrag(engine::PointerEventData& e) {
    engine::ScrollList* scroller = _scroller.Get();
    // A drag that begins during a glide is ignored as a whole: _isDragging stays false, so
    // OnEndDrag returns at once.
    if (!scroller || scroller->IsTweening()) {
        return;
    }
    _isDragging = true;
    _dragStartPosition = e.position;
    _currentIndex = scroller->LastVisibleDataIndex();
}

void FlickSnap::OnEndDrag(engine::PointerEventData& e) {
    if (!_isDragging) {
        return;
    }
    _isDragging = false;
    if (_flickBlocked && _flickBlocked()) {
        SnapBack();
        return;
    }
    const float delta = AxisDelta(e.position - _dragStartPosition);
    // With the default 80, a drag of +120 goes one page back, -120 one forward, and exactly 80
    // glides back.
    if (delta > _minDelta) {
        _isFlickLeft = true;
        MoveBy(-1);
    } else if (delta < -_minDelta) {
        _isFlickLeft = false;
        MoveBy(+1);
    } else {
        SnapBack();
    }
}

void FlickSnap::Flick(bool isLeft) {
    engine::ScrollList* scroller = _scroller.Get();
    if (!scroller || scroller->IsTweening()) {
        return;
    }
    _currentIndex = scroller->LastVisibleDataIndex();
    _isFlickLeft = isLeft;
    MoveBy(isLeft ? -1 : +1);
}

void FlickSnap::MoveBy(int step) {
    engine::ScrollList* scroller = _scroller.Get();
    if (!scroller) {
        return;
    }
    const int target = _currentIndex + step;
    if (target < 0 || target >= scroller->NumberOfCells()) {
        SnapBack();
        return;
    }
    OnStartFlick.Invoke();
    const bool isFlickLeft = _isFlickLeft;
    // MaxDataElements caps the target as well: with 3, page 3 becomes page 2. Left at 0 it would
    // send each move to page 0.
    const int clamped = std::clamp(target, 0, std::max(0, MaxDataElements - 1));
    // The callback captures only the copied flag, not this, so it doesn't depend on the component
    // still existing when the glide ends.
    scroller->JumpToDataIndex(clamped, 0.0f, 0.0f, _snapTweenTime, _snapTweenType,
                              [isFlickLeft] { OnFlickLeft.Invoke(isFlickLeft); });
}

void FlickSnap::SnapBack() {
    if (engine::ScrollList* scroller = _scroller.Get(); scroller && _currentIndex >= 0) {
        scroller->JumpToDataIndex(_currentIndex, 0.0f, 0.0f, _snapTweenTime, _snapTweenType);
    }
}

void FlickSnap::OnDisable() {
    _isDragging = false;
}

}  // namespace Varnel
