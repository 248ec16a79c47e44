#include "game/ui/endless/new_element_bubble.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/ui_shortcuts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/endless/endless_look.h"

namespace Varnel {

void NewElementBubble::SetParts(engine::RectTransform* rect, engine::Text* emoji) {
    _rect = rect;
    _emoji = emoji;
}

void NewElementBubble::Launch(int symbolIndex, engine::Vec2 start, float seconds) {
    engine::RectTransform* rect = _rect.Get();
    if (!rect) {
        return;
    }
    Land();
    if (engine::Text* emoji = _emoji.Get()) {
        emoji->SetText("<sprite index=" + std::to_string(symbolIndex) + ">");
    }
    rect->SetAnchoredPosition(start);
    engine::Handle<NewElementBubble> self(this);
    // The default ease, as every crossing of the offer has always had.
    engine::DOAnchorPosX(rect, -rect->Size().x, seconds)->OnUpdate([self] {
        if (self) {
            self->MaybeStartDrift();
        }
    });
    gameObject()->SetActive(true);
}

void NewElementBubble::MaybeStartDrift() {
    engine::RectTransform* rect = _rect.Get();
    if (!rect || (_drift && _drift->IsActive())) {
        return;
    }
    const float y = rect->AnchoredPosition().y;
    const float target =
        engine::Random::Range(y - EndlessLook::BUBBLE_DRIFT, y + EndlessLook::BUBBLE_DRIFT);
    const float seconds = engine::Random::Range(EndlessLook::BUBBLE_DRIFT_MIN_SECONDS,
                                                EndlessLook::BUBBLE_DRIFT_MAX_SECONDS);
    _drift = engine::DOAnchorPosY(rect, target, seconds);
    _drift->SetEase(engine::Ease::InOutSine);
}

void NewElementBubble::Land() {
    engine::DOKill(gameObject(), false);
    _drift.reset();
    gameObject()->SetActive(false);
}

bool NewElementBubble::IsFlying() const {
    return gameObject()->activeSelf();
}

}  // namespace Varnel
