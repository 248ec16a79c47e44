/*
 * Lays out a text in its frame and loops it past the frame when it does not fit. Enabling starts
 * Arrange, which waits for the end of the frame and calls Play. Play measures the text, compares
 * it with the frame and sets up one of two layouts; disabling kills the tween.
 */
#include "game/ui/common/scrolling_text_animation.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_tweens.h"
#include "engine/ui/text.h"
#include "engine/ui/text_metrics.h"

namespace Varnel {

float ScrollingTextAnimation::MeasureWidth(const engine::Text& text) {
    engine::TextStyle style = text.StyleFor({0.0f, 0.0f});
    // A wrapped text would measure no wider than its wrap width and could seem to fit.
    style.wrapWidth = 0.0f;
    style.size = text.fontSize * engine::Text::PlayerScale();
    return engine::TextMetrics::Measure(text.text(), style).x;
}

void ScrollingTextAnimation::Awake() {
    _rectTransform = gameObject()->GetComponent<engine::RectTransform>();
}

bool ScrollingTextAnimation::NeedPlayEffect() const {
    const engine::RectTransform* frame = _rectTransform.Get();
    return frame && _txtWidth > frame->Size().x;
}

bool ScrollingTextAnimation::IsScrolling() const {
    return _tween.IsActive();
}

void ScrollingTextAnimation::OnEnable() {
    StartRoutine(Arrange(this));
}

void ScrollingTextAnimation::OnDisable() {
    StopTween();
}

void ScrollingTextAnimation::StopTween() {
    _tween.Kill();
}

engine::Routine ScrollingTextAnimation::Arrange(engine::Handle<ScrollingTextAnimation> self) {
    co_await engine::WaitForEndOfFrame{};
    if (self) {
        self->Play();
    }
}

void ScrollingTextAnimation::Play() {
    engine::Text* text = _txtTarget.Get();
    engine::RectTransform* rect =
        text ? text->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) {
        return;
    }
    // Must come before NeedPlayEffect, which reads this width and not the text itself.
    _txtWidth = MeasureWidth(*text);
    const float height = rect->Size().y;
    StopTween();
    if (NeedPlayEffect()) {
        // With anchor and pivot on the left, x is the text's left end: a text 900 wide ends its
        // run at -900, its right end just on the frame's left edge.
        rect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
        rect->SetPivot({0.0f, 0.5f});
        rect->SetSizeDelta({_txtWidth, height});
        rect->SetAnchoredPosition({_startPos, 0.0f});
        _tween = engine::DOAnchorPos(rect, {-_txtWidth, 0.0f}, SCROLL_SECONDS)
                     ->SetEase(engine::Ease::Linear)
                     .SetLoops(-1, engine::LoopType::Restart)
                     .Handle();
    } else {
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta({_txtWidth, height});
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }
}

}  // namespace Varnel
