/*
 * Turns a state name into one tween sequence that moves the fade group's alpha and the card's
 * scale together. A call first checks the name, then stops the running sequence, then checks its
 * targets, and only then sets the first pose and builds the tweens. The sequence's handle is kept
 * so that the next call can stop it.
 */
#include "framework/views/popup_animator.h"

#include "engine/core/game_object.h"
#include "engine/log.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/canvas_group.h"
#include "framework/comfort/comfort_settings.h"

namespace Korvane {
namespace {

engine::TweenPtr FadeTo(engine::Handle<engine::CanvasGroup> group, float alpha, double seconds) {
    // The lambdas hold a handle, not a raw pointer, because the tween calls them on later frames,
    // when the group may be gone.
    return engine::DOFade(
        group->gameObject(), [group] { return group ? group->alpha : 0.0f; },
        [group](float a) {
            if (group) {
                group->alpha = a;
            }
        },
        alpha, seconds);
}

}  // namespace

void PopupAnimator::SetTargets(engine::CanvasGroup* fade, engine::GameObject* card) {
    _fade = fade;
    _card = card;
}

engine::GameObject* PopupAnimator::Card() const {
    return _card.Get();
}

bool PopupAnimator::IsPlaying() const {
    return _playing.IsActive();
}

void PopupAnimator::Stop() {
    _playing.Kill();
}

bool PopupAnimator::Play(std::string_view state) {
    const bool open = state == OPEN;
    if (!open && state != CLOSE) {
        engine::Log::Warning("PopupAnimator: no animation state \"", state, "\"");
        return false;
    }
    // Placed before the target and reduced-motion checks, so those early returns also end the old
    // sequence; otherwise it would go on changing the pose. An unknown state has returned by now
    // and leaves it playing.
    Stop();
    engine::CanvasGroup* fade = _fade.Get();
    engine::GameObject* card = _card.Get();
    if (!fade || !card) {
        engine::Log::Warning("PopupAnimator: ", gameObject()->name(), " has nothing to animate");
        return false;
    }
    if (ComfortSettings::Current().ReducedMotion()) {
        // Straight to the state's last pose: no pop, no fade.
        fade->alpha = open ? 1.0f : 0.0f;
        const float scale = open ? 1.0f : CLOSE_END_SCALE;
        card->transform().SetLocalScale({scale, scale, 1.0f});
        return true;
    }
    auto sequence = engine::NewSequence();
    if (open) {
        fade->alpha = 0.0f;
        card->transform().SetLocalScale({OPEN_START_SCALE, OPEN_START_SCALE, 1.0f});
        auto pop = engine::DOScale(card, 1.0f, OPEN_SCALE_SECONDS);
        pop->SetEase(engine::Ease::OutBack);
        sequence->Append(pop);
        // Joined, not appended: both start together, and the fade is done at 0.2 s while the scale
        // settles until 0.25 s.
        sequence->Join(FadeTo(fade, 1.0f, OPEN_FADE_SECONDS));
    } else {
        auto shrink = engine::DOScale(card, CLOSE_END_SCALE, CLOSE_SECONDS);
        shrink->SetEase(engine::Ease::InQuad);
        sequence->Append(shrink);
        sequence->Join(FadeTo(fade, 0.0f, CLOSE_SECONDS));
    }
    sequence->SetTarget(gameObject());
    sequence->SetRealTime();
    _playing = sequence->Handle();
    return true;
}

}  // namespace Korvane
