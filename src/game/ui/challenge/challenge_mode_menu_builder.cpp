// The challenge screen's template: top bar with the level, clock and target badges, the
// side buttons, the element panel, and the intro over everything.
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/playfield/scene_context.h"
#include "game/ui/challenge/challenge_look.h"
#include "game/ui/challenge/challenge_mode_menu_animation_ui.h"
#include "game/ui/challenge/challenge_mode_menu_ui.h"
#include "game/ui/common/mode_screen_card.h"
#include "game/ui/common/mode_screen_look.h"
#include "game/ui/common/undo_button.h"
#include "game/ui/common/video_mark.h"
#include "game/ui/element/icon_markup.h"
#include "game/ui/endless/element_panel_builder.h"
#include "game/ui/endless/endless_look.h"
#include "game/ui/endless/round_button.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;
namespace Look = ChallengeLook;
namespace Mode = ModeScreenLook;

using Badge = ModeScreenBadge;

// Both badges share one height and differ only in x. The clock, 300 wide around -270, spans -420
// to -120, and the target, 520 wide around 190, spans -70 to 450, which leaves 50 between them.
// Changing a width or a centre in ChallengeLook changes that gap.
engine::Vec2 BadgeOffset(float centreX) {
    return {centreX, Look::BADGE_TOP};
}

// Carries the bar's parts to two users: the menu takes the buttons and texts, and the intro takes
// the badges' rects as the ends of its flight.
struct TopBar {
    engine::Button* home = nullptr;
    engine::Button* setting = nullptr;
    engine::Text* level = nullptr;
    Badge clock;
    Badge target;
};

TopBar BuildTopBar(engine::GameObject& root) {
    TopBar bar;
    const float top = Mode::TOP_BAR_TOP;
    bar.home = CreateRoundButton(root, "HomeButton", EndlessLook::Icon::HOUSE, TOP_LEFT,
                                 {Mode::EDGE, top}, Style::CARD);
    // Offsets count from the anchored corner with x growing to the right, so the right-hand button
    // needs a negative x to come inwards.
    bar.setting = CreateRoundButton(root, "SettingButton", EndlessLook::Icon::GEAR, TOP_RIGHT,
                                    {-Mode::EDGE, top}, Style::CARD);
    engine::GameObject* level = CreateRect(root, "Level", TOP, {0.0f, top}, Look::LEVEL_SIZE);
    AddModeScreenCardFace(*level, engine::RoundedRectCommand::PILL);
    // The text box is the pill less 40 in width and 16 in height, so 380 wide, which keeps the
    // text off the rounded ends.
    bar.level =
        CreateLabel(*level, "Text", "Level 1", {.size = Look::LEVEL_TEXT_SIZE, .bold = true},
                    CENTER, {0.0f, 0.0f}, Look::LEVEL_TEXT_BOX);
    bar.clock =
        CreateModeScreenBadge(root, "ClockBadge", TOP, BadgeOffset(Look::CLOCK_CENTRE_X),
                              Look::CLOCK_WIDTH, SpriteMarkup(Look::Icon::STOPWATCH), Style::INK);
    // The clock's picture is fixed, but the target's depends on the level, so its icon label is
    // handed to the menu together with its text.
    bar.target = CreateModeScreenBadge(root, "TargetBadge", TOP, BadgeOffset(Look::TARGET_CENTRE_X),
                                       Look::TARGET_WIDTH, "", Style::INK);
    return bar;
}

// Only passes the buttons from BuildSideButtons() to Build(), which gives them to the menu and
// lists their objects among the field covers.
struct SideButtons {
    engine::Button* clear = nullptr;
    engine::Button* timeAds = nullptr;
    engine::Button* hint = nullptr;
};

// Along the right edge just above the panel: clear, then the two rewarded buttons.
SideButtons BuildSideButtons(engine::GameObject& root) {
    SideButtons side;
    // Gives the place of a slot counted upwards from the bottom-right corner. Both parts are
    // negative because x grows to the right and y downwards. Slot 0 lies SIDE_COLUMN_BOTTOM above
    // the edge, and slot 2 lies two spacings higher than that.
    auto at = [](int fromBottom) {
        return engine::Vec2{-Mode::EDGE,
                            -(Mode::SIDE_COLUMN_BOTTOM +
                              static_cast<float>(fromBottom) * Mode::SIDE_BUTTON_SPACING)};
    };
    side.clear = CreateRoundButton(root, "ClearButton", EndlessLook::Icon::BROOM, BOTTOM_RIGHT,
                                   at(0), Style::CARD);
    side.timeAds = CreateRoundButton(root, "TimeAdsButton", Look::Icon::HOURGLASS, BOTTOM_RIGHT,
                                     at(1), Style::REWARD);
    // A child of the time button, so it moves and hides with it.
    engine::GameObject* plus =
        CreateRect(*side.timeAds->gameObject(), "Plus", BOTTOM, {0.0f, Look::BOOSTER_PILL_BOTTOM},
                   Look::BOOSTER_PILL_SIZE);
    // The pill lies over the button's foot; with raycastTarget off it does not catch touches meant
    // for the button.
    AddBox(*plus, Style::ACCENT, engine::RoundedRectCommand::PILL)->raycastTarget = false;
    CreateLabel(*plus, "Text", "+30s",
                {.size = Look::BOOSTER_BADGE_SIZE, .color = Style::CARD, .bold = true}, CENTER,
                {0.0f, 0.0f}, Look::BOOSTER_TEXT_BOX);
    side.hint = CreateRoundButton(root, "HintButton", EndlessLook::Icon::LIGHT_BULB, BOTTOM_RIGHT,
                                  at(2), Style::REWARD);
    VideoMark::AddBadge(*side.timeAds->gameObject());
    VideoMark::AddBadge(*side.hint->gameObject());
    return side;
}

// The intro: a dark backdrop, the card with its continue button, and the two badges that
// fly from the card to their places in the top bar.
ChallengeModeMenuAnimationUI* BuildIntro(engine::GameObject& root, const TopBar& bar) {
    // Stretched over the whole root, so its centre is the screen's centre. The badges' offsets and
    // BadgePositionOf() both count from that point.
    engine::GameObject* intro = CreateStretched(root, "Intro");
    engine::GameObject* backdrop = CreateStretched(*intro, "Backdrop");
    auto* backdropRect = backdrop->GetComponent<engine::RectTransform>();
    const float bleed = Look::INTRO_BACKDROP_BLEED;
    // The minimum corner moves out by a negative offset and the maximum corner by a positive one.
    // With a bleed of 8, a 1080 wide canvas gets a backdrop 1096 wide.
    backdropRect->SetOffsetMin({-bleed, -bleed});
    backdropRect->SetOffsetMax({bleed, bleed});
    // It takes the touches meant for the screen below while the intro shows.
    engine::Image* fade = AddBox(*backdrop, Style::INK.WithAlpha(Look::INTRO_BACKDROP_ALPHA));

    engine::GameObject* card =
        CreateRect(*intro, "Card", CENTER, {0.0f, 0.0f}, Look::INTRO_CARD_SIZE);
    card->GetComponent<engine::RectTransform>()->SetPivot({0.5f, 0.5f});
    AddModeScreenCardFace(*card, Style::CARD_RADIUS);
    CreateLabel(*card, "Title", "Make this element", {.size = Look::INTRO_TITLE_SIZE, .bold = true},
                TOP, {0.0f, Look::INTRO_TITLE_TOP},
                {Look::INTRO_CARD_SIZE.x - 2 * Style::CARD_PADDING, Look::INTRO_TITLE_HEIGHT});
    // The caption's place is derived from the clock badge: its offset of 40, one badge height,
    // then a gap of 20. Moving the clock through INTRO_CLOCK_OFFSET therefore takes the caption
    // along.
    CreateLabel(*card, "Caption", "before the clock runs out",
                {.size = Look::INTRO_CAPTION_SIZE, .color = Style::INK_SOFT}, CENTER,
                {0.0f, Look::INTRO_CLOCK_OFFSET.y + Mode::BADGE_HEIGHT + Look::INTRO_CAPTION_GAP},
                {Look::INTRO_CARD_SIZE.x - 2 * Style::CARD_PADDING, Look::INTRO_CAPTION_HEIGHT});
    const ButtonParts go =
        CreateButton(*card, "Continue", "Let's go!", ButtonStyle::Primary, BOTTOM,
                     {0.0f, -Look::INTRO_BUTTON_BOTTOM}, Look::INTRO_BUTTON_SIZE);

    // The badges sit outside the card, so they stay in sight when the card goes.
    auto place = [](Badge& badge, engine::Vec2 offset) {
        auto* rect = badge.object->GetComponent<engine::RectTransform>();
        // An anchored position places the pivot, so a central pivot makes the offset name the
        // badge's centre. The flight's destinations are worked out as centres too; with another
        // pivot a badge would land beside its place by part of its size.
        rect->SetPivot({0.5f, 0.5f});
        rect->SetAnchoredPosition(offset);
    };
    // These two badges are separate objects from those in the top bar. The flight moves only these
    // and reads the others as destinations.
    Badge target = CreateModeScreenBadge(*intro, "TargetBadge", CENTER, {}, Look::TARGET_WIDTH, "",
                                         Style::INK);
    place(target, Look::INTRO_TARGET_OFFSET);
    Badge clock = CreateModeScreenBadge(*intro, "ClockBadge", CENTER, {}, Look::CLOCK_WIDTH,
                                        SpriteMarkup(Look::Icon::STOPWATCH), Style::INK);
    place(clock, Look::INTRO_CLOCK_OFFSET);

    auto* animation = intro->AddComponent<ChallengeModeMenuAnimationUI>();
    // Has to follow both place() calls, because SetParts() records the badges' positions at that
    // moment as the start to which Show() returns them.
    animation->SetParts({.group = card,
                         .fadeBG = fade,
                         .btnContinue = go.button,
                         .targetName = target.text,
                         .targetIcon = target.icon,
                         .clockText = clock.text,
                         .clock = clock.object->GetComponent<engine::RectTransform>(),
                         .target = target.object->GetComponent<engine::RectTransform>(),
                         .clockDest = bar.clock.object->GetComponent<engine::RectTransform>(),
                         .targetDest = bar.target.object->GetComponent<engine::RectTransform>()});
    // Hidden until Show() activates it. An intro left active here would count as playing, since
    // IsPlaying() looks at this flag alone.
    intro->SetActive(false);
    return animation;
}

}  // namespace

// Creates the parts from back to front: the intro comes last so that it lies over the bar, the
// buttons and the panel. It also needs the finished top bar, whose badges are its destinations.
// The context is kept by address, so it must outlive the menu.
ChallengeModeMenuUI* ChallengeModeMenuUI::Build(engine::GameObject& root, const SceneContext& ctx) {
    auto* menu = root.AddComponent<ChallengeModeMenuUI>();
    menu->_ctx = &ctx;
    const TopBar top = BuildTopBar(root);
    const SideButtons side = BuildSideButtons(root);
    // Across the field from the clear button, level with it.
    const UndoButton* undo =
        UndoButton::Create(root, BOTTOM_LEFT, {Mode::EDGE, -Mode::SIDE_COLUMN_BOTTOM});
    const ElementPanelParts panel = BuildElementPanel(root, ctx);
    ChallengeModeMenuAnimationUI* intro = BuildIntro(root, top);
    // The menu gets the top bar's labels here, not the intro's copies, which only the animation
    // knows. The field covers are the three side buttons and the undo button, which stand over the
    // play field.
    menu->SetParts({.animation = intro,
                    .level = top.level,
                    .timeLeft = top.clock.text,
                    .targetName = top.target.text,
                    .targetIcon = top.target.icon,
                    .home = top.home,
                    .clear = side.clear,
                    .setting = top.setting,
                    .timeAds = side.timeAds,
                    .hint = side.hint,
                    .panel = panel.panel,
                    .fieldCovers = {side.clear->gameObject(), side.timeAds->gameObject(),
                                    side.hint->gameObject(), undo->gameObject()}});
    return menu;
}

}  // namespace Varnel
