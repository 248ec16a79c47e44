/*
 * Assembles the home screen's reusable pieces from plain rects, boxes, labels and pictures, all
 * attached to the parent the caller passes. Positions inside a piece are worked out from its
 * centre or from an edge anchor, using the sizes in HomeLook. Decorations take no taps, so a press
 * on a picture reaches the button face behind it. Nothing is remembered between calls: callers get
 * pointers to the parts they may want to change later.
 */
#include "game/ui/home/home_widgets.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_tweens.h"
#include "engine/ui/text.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/ui/common/floating_bob.h"
#include "game/ui/home/home_look.h"

namespace Varnel::HomeWidgets {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

namespace Look = HomeLook;
constexpr engine::Vec2 MODE_CARD_SIZE = Look::MODE_CARD_SIZE;
constexpr float PICTURE_SIZE = Look::MODE_PICTURE_SIZE;
constexpr float BADGE_SIZE = Look::LOCK_BADGE_SIZE;
constexpr float ROUND_BUTTON_SIZE = Look::ROUND_BUTTON_SIZE;

engine::Image* AddPicture(engine::GameObject& go, int emojiIndex) {
    auto* picture = go.AddComponent<engine::Image>();
    picture->emojiIndex = emojiIndex;
    picture->raycastTarget = false;
    return picture;
}

engine::Shadow SoftShadow() {
    return Look::SOFT_SHADOW;
}

}  // namespace

// Two nested objects make up the card: the outer one carries the position and size, and the
// stretched face inside it carries the box, the button and all the content. Scaling the outer
// object therefore takes everything along.
ModeCard CreateModeCard(engine::GameObject& parent, const std::string& name, int emojiIndex,
                        const std::string& title, const std::string& subtitle, bool primary,
                        engine::Vec2 anchor, engine::Vec2 offset) {
    ModeCard card;
    card.pulse = CreateRect(parent, name, anchor, offset, MODE_CARD_SIZE);
    engine::GameObject* faceObject = CreateStretched(*card.pulse, "Face");
    engine::Image* face =
        AddBox(*faceObject, primary ? Style::ACCENT : Style::CARD, Look::MODE_CARD_RADIUS);
    face->shadow = SoftShadow();
    card.button = faceObject->AddComponent<engine::Button>();
    card.button->SetTargetGraphic(face);

    // Children are placed from the card's centre, so its left edge is at minus half the width; for
    // a card 800 wide that is -400.
    const float left = -MODE_CARD_SIZE.x * 0.5f;
    AddPicture(*CreateRect(*faceObject, "Picture", CENTER,
                           {left + Look::MODE_PICTURE_LEFT + PICTURE_SIZE * 0.5f, 0},
                           {PICTURE_SIZE, PICTURE_SIZE}),
               emojiIndex);

    // The primary card has an accent face, so its text takes the light card colour instead of ink.
    const engine::Color ink = primary ? Style::CARD : Style::INK;
    const float textLeft = left + Look::MODE_PICTURE_LEFT + PICTURE_SIZE + Look::MODE_TEXT_GAP;
    // The text fills what the picture and margins leave. With a width of 800, picture left 40,
    // picture 120, gap 30 and right margin 50, textLeft is -210, textWidth is 400 + 210 - 50 = 560
    // and textCenter is 70, so the box ends at 350, 50 short of the edge.
    const float textWidth = MODE_CARD_SIZE.x * 0.5f - textLeft - Look::MODE_TEXT_RIGHT;
    const float textCenter = textLeft + textWidth * 0.5f;
    engine::Text* titleText = CreateLabel(
        *faceObject, "Title", title, {.size = Look::MODE_TITLE_SIZE, .color = ink, .bold = true},
        CENTER, {textCenter, Look::MODE_TITLE_Y}, {textWidth, Look::MODE_TITLE_HEIGHT});
    // The title and subtitle boxes share a centre and width, so aligning both left starts them on
    // the same line.
    titleText->alignment = engine::TextAlign::Left;
    card.subtitle = CreateLabel(
        *faceObject, "Subtitle", subtitle,
        {.size = Style::SMALL_SIZE, .color = primary ? Style::CARD : Style::INK_SOFT}, CENTER,
        {textCenter, Look::MODE_SUBTITLE_Y}, {textWidth, Look::MODE_SUBTITLE_HEIGHT});
    card.subtitle->alignment = engine::TextAlign::Left;

    // Measured from the top right corner to the badge's centre, so an inset smaller than half the
    // badge lets it hang over the card's edge.
    card.lockBadge = CreateRect(*faceObject, "Lock", CENTER,
                                {MODE_CARD_SIZE.x * 0.5f - Look::LOCK_BADGE_INSET,
                                 -MODE_CARD_SIZE.y * 0.5f + Look::LOCK_BADGE_INSET},
                                {BADGE_SIZE, BADGE_SIZE});
    engine::Image* badge = AddBox(*card.lockBadge, Style::REWARD, BADGE_SIZE * 0.5f);
    // A tap on the badge goes through to the card, so a locked mode's button still answers there.
    badge->raycastTarget = false;
    badge->shadow = SoftShadow();
    AddPicture(*CreateRect(*card.lockBadge, "Picture", CENTER, {},
                           {Look::LOCK_PICTURE_SIZE, Look::LOCK_PICTURE_SIZE}),
               Emoji::LOCKED);
    card.lockBadge->SetActive(false);
    return card;
}

engine::Button* CreateRoundButton(engine::GameObject& parent, const std::string& name,
                                  int emojiIndex, const std::string& caption, engine::Vec2 anchor,
                                  engine::Vec2 offset) {
    // The holder is taller than the button by the caption's room. The face hangs from its top and
    // the caption stands on its bottom, so the two stay apart without further arithmetic.
    engine::GameObject* holder =
        CreateRect(parent, name, anchor, offset,
                   {ROUND_BUTTON_SIZE, ROUND_BUTTON_SIZE + Look::ROUND_CAPTION_ROOM});
    engine::GameObject* faceObject =
        CreateRect(*holder, "Face", TOP, {}, {ROUND_BUTTON_SIZE, ROUND_BUTTON_SIZE});
    // A radius of half the side turns the square box into a circle.
    engine::Image* face = AddBox(*faceObject, Style::CARD, ROUND_BUTTON_SIZE * 0.5f);
    face->shadow = SoftShadow();
    auto* button = faceObject->AddComponent<engine::Button>();
    button->SetTargetGraphic(face);
    AddPicture(*CreateRect(*faceObject, "Picture", CENTER, {},
                           {Look::ROUND_PICTURE_SIZE, Look::ROUND_PICTURE_SIZE}),
               emojiIndex);
    // The caption box is wider than the button and centred under it, which gives longer words room
    // on both sides.
    CreateLabel(*holder, "Caption", caption, {.size = Style::SMALL_SIZE, .color = Style::INK_SOFT},
                BOTTOM, {},
                {ROUND_BUTTON_SIZE + Look::ROUND_CAPTION_EXTRA_WIDTH, Look::ROUND_CAPTION_HEIGHT});
    return button;
}

engine::GameObject* CreateFloatingEmoji(engine::GameObject& parent, int emojiIndex,
                                        engine::Vec2 anchor, engine::Vec2 offset, float size,
                                        float bobSeconds) {
    engine::GameObject* go = CreateRect(parent, "Floating", anchor, offset, {size, size});
    AddPicture(*go, emojiIndex);
    // The bob distance is the same for all of these pictures; callers vary only the time.
    go->AddComponent<FloatingBob>()->Set(Look::FLOATING_BOB, bobSeconds);
    return go;
}

}  // namespace Varnel::HomeWidgets
