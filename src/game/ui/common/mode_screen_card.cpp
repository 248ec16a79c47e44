/*
 * Builds the white card face and the badge that uses it as its background. The badge gets an icon
 * label and an empty text label, and the caller receives pointers to the object and both labels,
 * to fill the text in later.
 */
#include "game/ui/common/mode_screen_card.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/ui/common/mode_screen_look.h"

namespace Varnel {

engine::Image* AddModeScreenCardFace(engine::GameObject& go, float radius) {
    engine::Image* face = Korvane::ViewBuilder::AddBox(go, Korvane::ViewStyle::CARD, radius);
    face->raycastTarget = false;
    face->shadow = ModeScreenLook::CARD_SHADOW;
    return face;
}

ModeScreenBadge CreateModeScreenBadge(engine::GameObject& parent, const std::string& name,
                                      engine::Vec2 anchor, engine::Vec2 offset, float width,
                                      const std::string& icon, engine::Color ink) {
    using namespace Korvane::ViewBuilder;
    namespace Look = ModeScreenLook;
    ModeScreenBadge badge;
    badge.object = CreateRect(parent, name, anchor, offset, {width, Look::BADGE_HEIGHT});
    AddModeScreenCardFace(*badge.object, Look::BADGE_RADIUS);
    const float iconBox = Look::BADGE_HEIGHT;
    badge.icon =
        CreateLabel(*badge.object, "Icon", icon, {.size = Look::BADGE_ICON_SIZE, .autoSize = false},
                    {0.0f, 0.5f}, {Look::BADGE_ICON_INSET, 0.0f}, {iconBox, iconBox});
    // The icon's square is as tall as the badge, 124, so the text starts at 124 + 8 = 132. A badge
    // 300 wide leaves 300 - 132 - 24 = 144 for the text; a width of 156 or less leaves nothing.
    const float textLeft = iconBox + Look::BADGE_TEXT_GAP;
    badge.text = CreateLabel(*badge.object, "Text", "",
                             {.size = Look::BADGE_TEXT_SIZE, .color = ink, .bold = true},
                             {0.0f, 0.5f}, {textLeft, 0.0f},
                             {width - textLeft - Look::BADGE_TEXT_END, Look::BADGE_TEXT_HEIGHT});
    badge.text->alignment = engine::TextAlign::Left;
    return badge;
}

}  // namespace Varnel
