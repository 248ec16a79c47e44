#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Varnel {

// A marquee for a frame holding one text: when the text is wider than the frame it runs
// from `_startPos` leftwards until it has gone by, over and over (5 s a run); otherwise it
// sits centred and still. Decided anew each time the frame is shown, once the text has
// its final width (at the end of that frame). Put a RectMask on the frame to cut the
// text off at its edges.
class ScrollingTextAnimation : public engine::Component {
  public:
    static constexpr double SCROLL_SECONDS = 5.0;

    void SetTarget(engine::Text* text) { _txtTarget = text; }
    void SetStartPos(float x) { _startPos = x; }

    // The text is wider than the frame.
    bool NeedPlayEffect() const;
    float TextWidth() const { return _txtWidth; }
    bool IsScrolling() const;

    // The width `text` is set in, on one line, at the player's text scale.
    static float MeasureWidth(const engine::Text& text);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    static engine::Routine Arrange(engine::Handle<ScrollingTextAnimation> self);
    void Play();
    void StopTween();

    engine::Handle<engine::Text> _txtTarget;
    float _startPos = 0.0f;
    engine::TweenHandle _tween;
    engine::Handle<engine::RectTransform> _rectTransform;
    float _txtWidth = 0.0f;
};

}  // namespace Varnel
