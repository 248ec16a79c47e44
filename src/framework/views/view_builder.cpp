/*
 * Builds the widgets of views in code by nesting small steps: an object with a rectangle comes
 * first, then boxes, texts and buttons are added to it as components. CreateRect and
 * CreateStretched differ only in how the rectangle is laid out, and both put the new object in its
 * parent's layer. CreateButton joins a box with a stretched label, and CreatePopupFrame joins a
 * backdrop, card, title and body. CreateCardButton needs the frame that CreatePopupFrame returned,
 * because it places its button on that frame's card.
 */
#include "framework/views/view_builder.h"

#include <algorithm>

#include "engine/core/current_run.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/views/popup_animator.h"
#include "framework/views/view_style.h"

namespace Korvane::ViewBuilder {

engine::GameObject* CreateRect(engine::GameObject& parent, const std::string& name,
                               engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size) {
    engine::GameObject* go = engine::CurrentRun::CreateGameObject(name, &parent);
    go->SetLayer(parent.layer());
    go->AddComponent<engine::RectTransform>()->Place(anchor, offset, size);
    return go;
}

engine::GameObject* CreateStretched(engine::GameObject& parent, const std::string& name) {
    engine::GameObject* go = engine::CurrentRun::CreateGameObject(name, &parent);
    go->SetLayer(parent.layer());
    go->AddComponent<engine::RectTransform>()->StretchToParent();
    return go;
}

engine::Image* AddBox(engine::GameObject& go, engine::Color color, float cornerRadius) {
    auto* image = go.AddComponent<engine::Image>();
    image->color = color;
    image->cornerRadius = cornerRadius;
    return image;
}

engine::Text* AddLabel(engine::GameObject& go, const std::string& markup, const LabelStyle& style) {
    auto* text = go.AddComponent<engine::Text>();
    text->SetText(markup);
    text->fontSize = style.size;
    text->color = style.color;
    text->bold = style.bold;
    text->wrap = style.wrap;
    text->autoSize = style.autoSize;
    // A label smaller than MIN_TEXT_SIZE takes its own size as the minimum, so the lower bound for
    // shrinking never exceeds the starting size: 42 gives 28, while 20 gives 20.
    text->minFontSize = std::min(style.size, ViewStyle::MIN_TEXT_SIZE);
    text->raycastTarget = false;
    return text;
}

engine::Text* CreateLabel(engine::GameObject& parent, const std::string& name,
                          const std::string& markup, const LabelStyle& style, engine::Vec2 anchor,
                          engine::Vec2 offset, engine::Vec2 size) {
    return AddLabel(*CreateRect(parent, name, anchor, offset, size), markup, style);
}

ButtonParts CreateButton(engine::GameObject& parent, const std::string& name,
                         const std::string& text, ButtonStyle style, engine::Vec2 anchor,
                         engine::Vec2 offset, engine::Vec2 size) {
    ButtonParts parts;
    parts.object = CreateRect(parent, name, anchor, offset, size);
    const bool primary = style == ButtonStyle::Primary;
    // The radius stops at half the height, where the ends become half circles: 128 high gives 64,
    // and 80 high gives 40.
    parts.face = AddBox(*parts.object, primary ? ViewStyle::ACCENT : ViewStyle::CARD,
                        std::min(ViewStyle::BUTTON_RADIUS, size.y * 0.5f));
    if (!primary) {
        parts.face->outlineWidth = ViewStyle::OUTLINE_WIDTH;
        parts.face->outlineColor = ViewStyle::ACCENT;
    }
    parts.button = parts.object->AddComponent<engine::Button>();
    parts.button->SetTargetGraphic(parts.face);
    engine::GameObject* labelObject = CreateStretched(*parts.object, "Label");
    // Min moves the top-left corner and max the bottom-right one, so an inset is positive here and
    // negative below. A button 378 wide leaves 330 for its text.
    labelObject->GetComponent<engine::RectTransform>()->SetOffsetMin({24.0f, 0.0f});
    labelObject->GetComponent<engine::RectTransform>()->SetOffsetMax({-24.0f, 0.0f});
    parts.label = AddLabel(*labelObject, text,
                           {.size = ViewStyle::BODY_SIZE,
                            .color = primary ? ViewStyle::CARD : ViewStyle::ACCENT,
                            .bold = true});
    return parts;
}

// Call it once per root: each call adds another backdrop, card and animator, and only the
// CanvasGroup is reused. The body gets a height only when cardHeight is above 392, the sum of its
// top and bottom insets.
PopupFrame CreatePopupFrame(engine::GameObject& root, float cardHeight, const std::string& title) {
    PopupFrame frame;
    frame.backdrop = CreateStretched(root, "Backdrop");
    // A little past the screen's edges: the edge pixels would otherwise be only partly
    // covered by the feathered box and show as a light frame.
    auto* backdropRect = frame.backdrop->GetComponent<engine::RectTransform>();
    backdropRect->SetOffsetMin({-8.0f, -8.0f});
    backdropRect->SetOffsetMax({8.0f, 8.0f});
    AddBox(*frame.backdrop, ViewStyle::BACKDROP);

    frame.card = CreateRect(root, "Card", CENTER, {}, {ViewStyle::CARD_WIDTH, cardHeight});
    engine::Image* card = AddBox(*frame.card, ViewStyle::CARD, ViewStyle::CARD_RADIUS);
    card->shadow = engine::Shadow{.color = {0, 0, 0, 70}, .offset = {0.0f, 16.0f}, .blur = 48.0f};

    const float pad = ViewStyle::CARD_PADDING;
    const float titleHeight = 96.0f;
    const float innerWidth = ViewStyle::CARD_WIDTH - 2.0f * pad;
    frame.title =
        CreateLabel(*frame.card, "Title", title, {.size = ViewStyle::TITLE_SIZE, .bold = true}, TOP,
                    {0.0f, pad}, {innerWidth, titleHeight});

    // Between the title and the button row.
    frame.body = CreateStretched(*frame.card, "Body");
    auto* body = frame.body->GetComponent<engine::RectTransform>();
    // 176 from the card's top (56 padding, 96 title, 24 gap) and 216 from its bottom (56 padding,
    // 128 button, 32 gap). CreateCardButton places its row from the same padding and height, so
    // change the two together.
    body->SetOffsetMin({pad, pad + titleHeight + 24.0f});
    body->SetOffsetMax({-pad, -(pad + ViewStyle::BUTTON_HEIGHT + 32.0f)});

    auto* group = root.GetComponent<engine::CanvasGroup>();
    // The animator has to work on the group the view already uses, so one is added only when the
    // root has none.
    if (!group) {
        group = root.AddComponent<engine::CanvasGroup>();
    }
    frame.animator = root.AddComponent<PopupAnimator>();
    frame.animator->SetTargets(group, frame.card);
    return frame;
}

ButtonParts CreateCardButton(const PopupFrame& frame, const std::string& name,
                             const std::string& text, ButtonStyle style, int index, int count) {
    const float pad = ViewStyle::CARD_PADDING;
    const float gap = 32.0f;
    // Keeps the divisor below at 1 or 2: a count of 0 acts as 1, and a count of 3 acts as 2.
    const int slots = std::clamp(count, 1, 2);
    const float width = (ViewStyle::CARD_WIDTH - 2.0f * pad - gap * (slots - 1)) / slots;
    // Measured from the card's centre line, because the button is anchored at BOTTOM. Two buttons
    // are (900 - 112 - 32) / 2 = 378 wide, centred at -205 and 205; a single one is 788 wide,
    // centred at 0.
    const float left = -ViewStyle::CARD_WIDTH * 0.5f + pad + width * 0.5f;
    const float x = left + std::clamp(index, 0, slots - 1) * (width + gap);
    return CreateButton(*frame.card, name, text, style, BOTTOM, {x, -pad},
                        {width, ViewStyle::BUTTON_HEIGHT});
}

}  // namespace Korvane::ViewBuilder
