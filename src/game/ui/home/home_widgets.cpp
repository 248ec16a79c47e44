#include "game/ui/home/home_widgets.h"

#include "engine/core/game_object.h"
#include "engine/tween/ui_shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/ui/common/floating_bob.h"

namespace Varnel::HomeWidgets {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

constexpr float CARD_RADIUS = 56.0f;
constexpr float PICTURE_SIZE = 128.0f;
constexpr float BADGE_SIZE = 72.0f;

engine::Image* AddPicture(engine::GameObject& go, int emojiIndex) {
    auto* picture = go.AddComponent<engine::Image>();
    picture->emojiIndex = emojiIndex;
    picture->raycastTarget = false;
    return picture;
}

engine::Shadow SoftShadow() {
    return engine::Shadow{.color = {0, 0, 0, 40}, .offset = {0.0f, 10.0f}, .blur = 28.0f};
}

}  // namespace

ModeCard CreateModeCard(engine::GameObject& parent, const std::string& name, int emojiIndex,
                        const std::string& title, const std::string& subtitle, bool primary,
                        engine::Vec2 anchor, engine::Vec2 offset) {
    ModeCard card;
    card.pulse = CreateRect(parent, name, anchor, offset, MODE_CARD_SIZE);
    engine::GameObject* faceObject = CreateStretched(*card.pulse, "Face");
    engine::Image* face = AddBox(*faceObject, primary ? Style::ACCENT : Style::CARD, CARD_RADIUS);
    face->shadow = SoftShadow();
    card.button = faceObject->AddComponent<engine::Button>();
    card.button->SetTargetGraphic(face);

    const float left = -MODE_CARD_SIZE.x * 0.5f;
    AddPicture(*CreateRect(*faceObject, "Picture", CENTER, {left + 56.0f + PICTURE_SIZE * 0.5f, 0},
                           {PICTURE_SIZE, PICTURE_SIZE}),
               emojiIndex);

    const engine::Color ink = primary ? Style::CARD : Style::INK;
    const float textLeft = left + 56.0f + PICTURE_SIZE + 40.0f;
    const float textWidth = MODE_CARD_SIZE.x * 0.5f - textLeft - 48.0f;
    const float textCenter = textLeft + textWidth * 0.5f;
    engine::Text* titleText =
        CreateLabel(*faceObject, "Title", title, {.size = 64.0f, .color = ink, .bold = true},
                    CENTER, {textCenter, -28.0f}, {textWidth, 84.0f});
    titleText->alignment = engine::TextAlign::Left;
    card.subtitle =
        CreateLabel(*faceObject, "Subtitle", subtitle,
                    {.size = Style::SMALL_SIZE, .color = primary ? Style::CARD : Style::INK_SOFT},
                    CENTER, {textCenter, 46.0f}, {textWidth, 56.0f});
    card.subtitle->alignment = engine::TextAlign::Left;

    card.lockBadge = CreateRect(*faceObject, "Lock", CENTER,
                                {MODE_CARD_SIZE.x * 0.5f - 36.0f, -MODE_CARD_SIZE.y * 0.5f + 36.0f},
                                {BADGE_SIZE, BADGE_SIZE});
    engine::Image* badge = AddBox(*card.lockBadge, Style::REWARD, BADGE_SIZE * 0.5f);
    badge->raycastTarget = false;
    badge->shadow = SoftShadow();
    AddPicture(*CreateRect(*card.lockBadge, "Picture", CENTER, {}, {44.0f, 44.0f}), Emoji::LOCKED);
    card.lockBadge->SetActive(false);
    return card;
}

engine::Button* CreateRoundButton(engine::GameObject& parent, const std::string& name,
                                  int emojiIndex, const std::string& caption, engine::Vec2 anchor,
                                  engine::Vec2 offset) {
    engine::GameObject* holder =
        CreateRect(parent, name, anchor, offset, {ROUND_BUTTON_SIZE, ROUND_BUTTON_SIZE + 64.0f});
    engine::GameObject* faceObject =
        CreateRect(*holder, "Face", TOP, {}, {ROUND_BUTTON_SIZE, ROUND_BUTTON_SIZE});
    engine::Image* face = AddBox(*faceObject, Style::CARD, ROUND_BUTTON_SIZE * 0.5f);
    face->shadow = SoftShadow();
    auto* button = faceObject->AddComponent<engine::Button>();
    button->SetTargetGraphic(face);
    AddPicture(*CreateRect(*faceObject, "Picture", CENTER, {}, {80.0f, 80.0f}), emojiIndex);
    CreateLabel(*holder, "Caption", caption, {.size = Style::SMALL_SIZE, .color = Style::INK_SOFT},
                BOTTOM, {}, {ROUND_BUTTON_SIZE + 60.0f, 52.0f});
    return button;
}

engine::GameObject* CreateFloatingEmoji(engine::GameObject& parent, int emojiIndex,
                                        engine::Vec2 anchor, engine::Vec2 offset, float size,
                                        float bobSeconds) {
    engine::GameObject* go = CreateRect(parent, "Floating", anchor, offset, {size, size});
    AddPicture(*go, emojiIndex);
    go->AddComponent<FloatingBob>()->Set(24.0f, bobSeconds);
    return go;
}

}  // namespace Varnel::HomeWidgets
