/*
 * Builds the pointing hand and the caption card of the tutorials and places them on the canvas.
 * Each creator makes a rectangle under the given parent and returns the text inside it. For a
 * caption that text is also the way back to the card: PlaceCaptionBy moves the text's parent, so
 * the text must stay a direct child of the card. Canvas y grows downward, so a smaller top is
 * higher on the screen.
 */
#include "game/ui/tutorial/tutorial_look.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/ui/element/icon_markup.h"

namespace Varnel::TutorialLook {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

}  // namespace

engine::Text* CreateHand(engine::GameObject& parent, const std::string& name) {
    engine::GameObject* hand =
        CreateRect(parent, name, {0.0f, 0.0f}, {0.0f, 0.0f}, {HAND_SIZE, HAND_SIZE});
    // Shifts the box so that a point 63 px from its left and 9 px from its top lands on the
    // anchored position.
    hand->GetComponent<engine::RectTransform>()->SetPivot(FINGERTIP);
    return AddLabel(*hand, IconMarkup("👆", "^"),
                    {.size = HAND_SIZE * HAND_EMOJI_SHARE, .autoSize = false});
}

engine::Text* CreateCaption(engine::GameObject& parent, const std::string& name,
                            const std::string& text, float top, float width) {
    engine::GameObject* card = CreateRect(parent, name, TOP, {0.0f, top}, {width, CAPTION_HEIGHT});
    engine::Image* face = AddBox(*card, Style::CARD, CAPTION_RADIUS);
    face->raycastTarget = false;
    face->shadow = CAPTION_SHADOW;
    engine::GameObject* inner = CreateStretched(*card, "Text");
    inner->GetComponent<engine::RectTransform>()->SetOffsetMin(CAPTION_PADDING);
    // The max corner is inset by a negative offset; a 920 by 170 card leaves 840 by 138 for the
    // text.
    inner->GetComponent<engine::RectTransform>()->SetOffsetMax(-CAPTION_PADDING);
    return AddLabel(*inner, text, {.size = Style::BODY_SIZE, .bold = true, .wrap = true});
}

void PlaceAtCanvasPoint(engine::GameObject& object, engine::Vec2 canvasPoint) {
    if (auto* rect = object.GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(canvasPoint);
    }
}

void PlaceCaptionBy(engine::Text& caption, const engine::Rect& target, bool above,
                    engine::Vec2 canvasSize) {
    engine::GameObject* card = caption.gameObject()->Parent();
    auto* rect = card ? card->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) {
        return;
    }
    const float lowest = canvasSize.y - CAPTION_BOTTOM_MARGIN - CAPTION_HEIGHT;
    // A target in the column of side buttons gets its caption beside it: a full-width
    // card above or below would cover the buttons stacked next to it. The card ends level
    // with the target's top, so the middle of the field (where a new piece sits) stays clear.
    const float besideWidth = target.x - CAPTION_GAP - CAPTION_SIDE_MARGIN;
    // On a 1080 wide canvas a target at x 905 leaves 825 px, so the card goes beside it; one at
    // 770 leaves 690 and takes the full-width path.
    if (target.x > canvasSize.x * 0.5f && besideWidth >= CAPTION_MIN_BESIDE_WIDTH) {
        rect->SetSizeDelta({besideWidth, CAPTION_HEIGHT});
        const float centreX = CAPTION_SIDE_MARGIN + besideWidth * 0.5f;
        const float top = target.y - CAPTION_HEIGHT;
        rect->SetAnchoredPosition(
            {centreX - canvasSize.x * 0.5f, std::clamp(top, CAPTION_MIN_TOP, lowest)});
        return;
    }
    // Restores the full size, which an earlier placement beside a target may have narrowed.
    rect->SetSizeDelta(CAPTION_SIZE);
    const float over = target.y - CAPTION_GAP - CAPTION_HEIGHT;
    const float under = target.Bottom() + HAND_SIZE + CAPTION_GAP;
    float top = above ? over : under;
    // A target at y 300 gives an upper top of 90, under the minimum of 220, so the card goes below
    // the hand; the clamp covers the case where neither side fits.
    if (top < CAPTION_MIN_TOP || top > lowest) {
        top = above ? under : over;  // no room on the preferred side
    }
    rect->SetAnchoredPosition({0.0f, std::clamp(top, CAPTION_MIN_TOP, lowest)});
}

}  // namespace Varnel::TutorialLook
