#pragma once

#include <functional>

#include "engine/core/class_event.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/pointer_events.h"
#include "engine/tween/ease.h"

namespace engine {
class ScrollList;
}

namespace Varnel {

// Turns drags on a scroll list of equal pages into whole-page moves: a drag longer than
// `_minDelta` along the list's axis glides to the neighbouring page, a shorter one glides
// back. Also serves the previous/next buttons (Flick). Sits on the scroll list's object
// and takes the drag itself, so a drag that starts on a tile (which stops the list's own
// scrolling) still turns the page.
class FlickSnap : public engine::Component,
                  public engine::IBeginDragHandler,
                  public engine::IEndDragHandler {
  public:
    static inline engine::ClassEvent<> OnStartFlick;
    // True when the completed move went to the previous page.
    static inline engine::ClassEvent<bool> OnFlickLeft;

    int MaxDataElements = 0;

    void SetScroller(engine::ScrollList* scroller) { _scroller = scroller; }
    void SetSnap(engine::Ease ease, float seconds) {
        _snapTweenType = ease;
        _snapTweenTime = seconds;
    }
    void SetMinDelta(float pixels) { _minDelta = pixels; }
    float MinDelta() const { return _minDelta; }
    // While this answers true drags end without turning the page (a piece is being pulled
    // out of the panel).
    void SetFlickBlocked(std::function<bool()> blocked) { _flickBlocked = std::move(blocked); }

    // One page back (`isLeft`) or forward, as a flick would.
    void Flick(bool isLeft);

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

  protected:
    void OnDisable() override;

  private:
    float AxisDelta(engine::Vec2 v) const;
    void MoveBy(int step);
    void SnapBack();

    engine::Handle<engine::ScrollList> _scroller;
    engine::Ease _snapTweenType = engine::Ease::OutCubic;
    float _snapTweenTime = 0.25f;
    float _minDelta = 80.0f;
    int _currentIndex = -1;
    engine::Vec2 _dragStartPosition{0.0f, 0.0f};
    bool _isDragging = false;
    bool _isFlickLeft = false;
    std::function<bool()> _flickBlocked;
};

}  // namespace Varnel
