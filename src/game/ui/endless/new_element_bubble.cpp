/*
 * Flies a badge across the screen with two independent tweens, one for x and one for y. Launch
 * places the bubble in the middle of its lane and starts the crossing, whose updates call
 * MaybeStartDrift to chain one short vertical drift after another. Land ends both and hides the
 * object, and IsFlying simply reads whether the object is active.
 */
#include "game/ui/endless/new_element_bubble.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/if_alive.h"
#include "engine/core/random.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_tweens.h"
#include "engine/ui/text.h"
#include "framework/comfort/comfort_settings.h"
#include "game/ui/endless/endless_look.h"

namespace Varnel {

void NewElementBubble::SetParts(engine::RectTransform* rect, engine::Text* emoji) {
    _rect = rect;
    _emoji = emoji;
}

// Walks the covers from top to bottom and keeps the tallest gap between them. For a range of 100
// to 1000 with covers at 200-300 and 700-800 the gaps are 100, 400 and 200 high, so the lane is
// 300-700. Equal gaps keep the upper one, and with no gap the lane has no height and sits at
// `top`.
NewElementBubble::Lane NewElementBubble::FreeLane(const std::vector<engine::Rect>& covers,
                                                  float top, float bottom) {
    std::vector<engine::Rect> sorted = covers;
    std::sort(sorted.begin(), sorted.end(),
              [](const engine::Rect& a, const engine::Rect& b) { return a.y < b.y; });
    Lane best{top, top};
    float freeFrom = top;
    auto offer = [&best](float from, float to) {
        if (to - from > best.bottom - best.top) {
            best = {from, to};
        }
    };
    for (const engine::Rect& cover : sorted) {
        offer(freeFrom, std::min(cover.y, bottom));
        // The maximum matters for overlapping covers: a short one inside a tall one must not pull
        // the free edge back up.
        freeFrom = std::max(freeFrom, cover.Bottom());
    }
    offer(freeFrom, bottom);
    return best;
}

void NewElementBubble::Launch(int symbolIndex, float startX, Lane lane, float seconds) {
    engine::RectTransform* rect = _rect.Get();
    if (!rect) {
        return;
    }
    // Clears a flight still under way, so that two crossings never pull on the same rectangle.
    Land();
    if (engine::Text* emoji = _emoji.Get()) {
        emoji->SetText("<sprite index=" + std::to_string(symbolIndex) + ">");
    }
    // The glow keeps a margin too; a lane narrower than the bubble holds it in its middle.
    const float half = rect->Size().y * 0.5f + EndlessLook::BUBBLE_LANE_MARGIN;
    const float middle = (lane.top + lane.bottom) * 0.5f;
    // With a half of 80, a lane of 100-500 gives centres from 180 to 420; a lane of 100-200 gives
    // 150 for both.
    _minY = std::min(lane.top + half, middle);
    _maxY = std::max(lane.bottom - half, middle);
    rect->SetAnchoredPosition({startX, middle});
    engine::Handle<NewElementBubble> self(this);
    // The default ease, as every crossing of the offer has always had.
    engine::DOAnchorPosX(rect, -rect->Size().x, seconds)
        ->OnUpdate(engine::IfAlive(self, &NewElementBubble::MaybeStartDrift));
    gameObject()->SetActive(true);
}

void NewElementBubble::MaybeStartDrift() {
    engine::RectTransform* rect = _rect.Get();
    // Called on each update of the crossing, so the active check keeps it to one vertical tween at
    // a time.
    if (!rect || _drift.IsActive() || Korvane::ComfortSettings::Current().ReducedMotion()) {
        return;
    }
    const float y = rect->AnchoredPosition().y;
    const float target = std::clamp(
        engine::Random::Range(y - EndlessLook::BUBBLE_DRIFT, y + EndlessLook::BUBBLE_DRIFT), _minY,
        _maxY);
    const float seconds = engine::Random::Range(EndlessLook::BUBBLE_DRIFT_MIN_SECONDS,
                                                EndlessLook::BUBBLE_DRIFT_MAX_SECONDS);
    _drift = engine::DOAnchorPosY(rect, target, seconds)->SetEase(engine::Ease::InOutSine).Handle();
}

void NewElementBubble::Land() {
    engine::DOKill(gameObject(), false);
    _drift = {};
    gameObject()->SetActive(false);
}

bool NewElementBubble::IsFlying() const {
    return gameObject()->activeSelf();
}

}  // namespace Varnel
