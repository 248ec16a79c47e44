/*
 * Marks a world point with a ring for a fixed time, then closes and tells the caller. Build makes
 * the ring, OnOpen resets it and starts its pulse, and Init moves it and starts the countdown.
 * Opening alone starts no countdown, so Init is needed for the ring to go away by itself.
 */
#include "game/ui/element/highlight_element_popup.h"

#include "engine/core/game_object.h"
#include "engine/render/draw_command.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/comfort/comfort_settings.h"
#include "framework/core/invoke_delay.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/playfield/utilities.h"
#include "game/ui/element/element_look.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

}  // namespace

HighlightElementPopup* HighlightElementPopup::Build(engine::GameObject& root) {
    auto* popup = root.AddComponent<HighlightElementPopup>();
    // The player keeps playing under the ring.
    popup->CanvasGroup()->blocksRaycasts = false;
    engine::GameObject* ring =
        CreateRect(root, "Highlight", {0.0f, 0.0f}, {},
                   {ElementLook::HIGHLIGHT_RING_SIZE, ElementLook::HIGHLIGHT_RING_SIZE});
    // With the pivot in the middle, the anchored position is the ring's centre, so Init can write
    // the converted point without an offset.
    ring->GetComponent<engine::RectTransform>()->SetPivot({0.5f, 0.5f});
    engine::Image* glow = AddBox(*ring, Style::REWARD.WithAlpha(ElementLook::HIGHLIGHT_FILL_ALPHA),
                                 engine::RoundedRectCommand::PILL);
    glow->outlineWidth = ElementLook::HIGHLIGHT_RING_WIDTH;
    glow->outlineColor = Style::REWARD;
    glow->shadow = ElementLook::HIGHLIGHT_GLOW;
    glow->raycastTarget = false;
    popup->_tfImg = ring;
    return popup;
}

void HighlightElementPopup::OnOpen() {
    BaseUIView::OnOpen();
    if (engine::GameObject* ring = _tfImg.Get()) {
        // Ends the pulse of an earlier opening and restores the scale, or the new pulse would
        // start from whatever size the old one had reached.
        engine::DOKill(ring, false);
        ring->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        // Comes after the reset, so with reduced motion the ring stays still at its normal size.
        if (Korvane::ComfortSettings::Current().ReducedMotion()) {
            return;
        }
        // Swings between normal size and the pulse scale without end, until a later opening kills
        // it or the ring goes away.
        engine::DOScale(ring, ElementLook::HIGHLIGHT_PULSE_SCALE,
                        ElementLook::HIGHLIGHT_PULSE_SECONDS)
            ->SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

// Calling this during a countdown starts the full time again, and the earlier callback is dropped
// with the old countdown.
void HighlightElementPopup::Init(float x, float y, std::function<void()> callbackEndHighlight) {
    if (engine::GameObject* ring = _tfImg.Get()) {
        const engine::Vec2 canvasPoint = Utilities::WorldToScreen({x, y});
        ring->GetComponent<engine::RectTransform>()->SetAnchoredPosition(canvasPoint);
    }
    // A new Init replaces the countdown of an earlier one.
    StopAllRoutines();
    engine::Handle<HighlightElementPopup> self(this);
    // The callback is moved into the delayed action and doesn't depend on the popup's handle. The
    // popup closes first, so the callback may ask for a new highlight.
    Korvane::InvokeDelay(this, HIGHLIGHT_SECONDS,
                         [self, callback = std::move(callbackEndHighlight)] {
                             if (self) {
                                 self->CloseSelf(false);
                             }
                             // An empty callback is allowed; calling an empty std::function would
                             // throw.
                             if (callback) {
                                 callback();
                             }
                         });
}

void HighlightElementPopup::Init(engine::Vec2 sparkleWorldPosition,
                                 std::function<void()> callbackEndHighlight) {
    Init(sparkleWorldPosition.x, sparkleWorldPosition.y, std::move(callbackEndHighlight));
}

// Gives zero when the ring is gone, which looks the same as a ring at the canvas origin.
engine::Vec2 HighlightElementPopup::RingCanvasPosition() const {
    engine::GameObject* ring = _tfImg.Get();
    return ring ? ring->GetComponent<engine::RectTransform>()->AnchoredPosition() : engine::Vec2{};
}

}  // namespace Varnel
