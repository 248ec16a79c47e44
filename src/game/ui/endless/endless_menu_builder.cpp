// The endless screen's template: top bar, side buttons, element panel, bubble, tutorial.
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/playfield/scene_context.h"
#include "game/ui/common/mode_screen_card.h"
#include "game/ui/common/mode_screen_look.h"
#include "game/ui/common/undo_button.h"
#include "game/ui/common/video_mark.h"
#include "game/ui/element/icon_markup.h"
#include "game/ui/endless/currency_panel_ui.h"
#include "game/ui/endless/element_item_view.h"
#include "game/ui/endless/element_panel_builder.h"
#include "game/ui/endless/element_panel_ui.h"
#include "game/ui/endless/endless_look.h"
#include "game/ui/endless/endless_menu.h"
#include "game/ui/endless/endless_menu_tutorial.h"
#include "game/ui/endless/new_element_bubble.h"
#include "game/ui/endless/round_button.h"
#include "game/ui/tutorial/tutorial_targets.h"
#include "services/ads/ad_clear_screen.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;
namespace Look = EndlessLook;
namespace Mode = ModeScreenLook;

// Centred at size 34 in a 580 by 96 box inside a 640-wide pill, which leaves 30 units at each end;
// a longer wording has to fit that box.
constexpr const char* TAP_TUTORIAL_TEXT = "Tap an element to drop it on the field";

// Carries the top bar's pieces from BuildTopBar to Build. The buttons, labels and fill end up in
// the menu's Parts; the score card and the money pill are kept as plain objects because Build only
// needs them as field covers.
struct TopBar {
    engine::Button* home = nullptr;
    engine::Button* setting = nullptr;
    engine::Text* score = nullptr;
    engine::Text* progress = nullptr;
    engine::Image* progressFill = nullptr;
    engine::GameObject* scoreCard = nullptr;
    engine::GameObject* money = nullptr;
};

// Home and settings at the corners; the score over the discovery bar in the middle, and
// the player's money under it.
TopBar BuildTopBar(engine::GameObject& root, const UserData& user) {
    TopBar bar;
    // Offsets run right and down from the anchor, so the left corner takes a positive EDGE and the
    // right corner below a negative one, while both use the same positive top.
    bar.home = CreateRoundButton(root, "HomeButton", Look::Icon::HOUSE, TOP_LEFT,
                                 {Mode::EDGE, Mode::TOP_BAR_TOP}, Style::CARD);
    bar.setting = CreateRoundButton(root, "SettingButton", Look::Icon::GEAR, TOP_RIGHT,
                                    {-Mode::EDGE, Mode::TOP_BAR_TOP}, Style::CARD);

    engine::GameObject* card =
        CreateRect(root, "ScoreCard", TOP, {0, Mode::TOP_BAR_TOP - Mode::CENTRE_CARD_RISE},
                   Look::SCORE_CARD_SIZE);
    AddModeScreenCardFace(*card, Mode::CENTRE_CARD_RADIUS);
    // The text is a placeholder in the format SetScore writes; OnOpen replaces it with the saved
    // score. With a top of 20 and a height of 64 the box ends at 84, 16 above the discovery bar at
    // 100.
    bar.score =
        CreateLabel(*card, "Score", "Score : 0", {.size = Look::SCORE_TEXT_SIZE, .bold = true}, TOP,
                    {0, Look::SCORE_TOP}, Look::SCORE_BOX);

    engine::GameObject* track =
        CreateRect(*card, "Discovery", TOP, {0, Look::DISCOVERY_TOP}, Look::DISCOVERY_SIZE);
    AddBox(*track, Style::TRACK, engine::RoundedRectCommand::PILL)->raycastTarget = false;
    // Stretched over the whole track, so the visible length comes from the fill amount alone:
    // ShowProgress passes the percentage divided by 100, and 25% fills a quarter of the bar.
    bar.progressFill = AddBox(*CreateStretched(*track, "Fill"),
                              Mode::FOUND_GREEN.WithAlpha(Look::DISCOVERY_FILL_ALPHA),
                              engine::RoundedRectCommand::PILL);
    bar.progressFill->raycastTarget = false;
    bar.progressFill->SetFillAmount(0.0f);
    // A child of the track rather than of the fill, so the text stays centred on the whole bar
    // whatever the percentage. ShowProgress overwrites the initial "1%" when the screen opens.
    bar.progress = CreateLabel(
        *track, "Progress", "1%", {.size = Style::SMALL_SIZE, .color = Style::INK, .bold = true},
        CENTER, {0, 0}, {Look::DISCOVERY_TEXT_WIDTH, Look::DISCOVERY_SIZE.y});

    bar.scoreCard = card;
    // The card starts CENTRE_CARD_RISE above TOP_BAR_TOP and is 196 tall, while the pill starts
    // 204 below TOP_BAR_TOP, so the gap between them is 8 plus the rise. Changing the card's
    // height means checking MONEY_TOP as well.
    bar.money =
        CreateMoneyPill(root, user, TOP, {0, Mode::TOP_BAR_TOP + Look::MONEY_TOP}, Look::MONEY_SIZE)
            ->gameObject();
    return bar;
}

// Each of these buttons is used twice by Build: as a click source in the menu's Parts and as a
// cover that pieces and the bubble keep clear of.
struct SideButtons {
    engine::Button* hint = nullptr;
    engine::Button* library = nullptr;
    engine::Button* progression = nullptr;
    engine::Button* clear = nullptr;
};

// A column along the right edge just above the panel, the rewarded hint on top.
SideButtons BuildSideButtons(engine::GameObject& root) {
    SideButtons side;
    // Gives the offset of a slot counted from the bottom, 0 being the lowest. Both parts are
    // negative because the anchor is the bottom right corner and the column grows left and up from
    // it: slot 3 lies three spacings above slot 0.
    auto at = [](int fromBottom) {
        return engine::Vec2{-Mode::EDGE,
                            -(Mode::SIDE_COLUMN_BOTTOM +
                              static_cast<float>(fromBottom) * Mode::SIDE_BUTTON_SPACING)};
    };
    side.clear =
        CreateRoundButton(root, "ClearButton", Look::Icon::BROOM, BOTTOM_RIGHT, at(0), Style::CARD);
    side.progression = CreateRoundButton(root, "ProgressionButton", Look::Icon::CHART, BOTTOM_RIGHT,
                                         at(1), Style::CARD);
    side.library = CreateRoundButton(root, "LibraryButton", Look::Icon::BOOKS, BOTTOM_RIGHT, at(2),
                                     Style::CARD);
    // The reward colour and the video mark go together here: a tap plays a reward video first, and
    // the formula popup opens from its callback.
    side.hint = CreateRoundButton(root, "HintButton", Look::Icon::LIGHT_BULB, BOTTOM_RIGHT, at(3),
                                  Style::REWARD);
    VideoMark::AddBadge(*side.hint->gameObject());
    return side;
}

// Both components sit on the same object: the button reports the tap, and the bubble is what the
// menu launches and lands.
struct BubbleParts {
    engine::Button* button = nullptr;
    NewElementBubble* bubble = nullptr;
};

// A glowing reward-coloured disc with the offered element, a "+" badge and the video mark.
BubbleParts BuildBubble(engine::GameObject& root) {
    const float size = Look::BUBBLE_SIZE;
    // Has to be a direct child of the screen root and anchored top left: OnStartShowNewElement
    // measures the parent's top left corner and passes Launch positions relative to it.
    engine::GameObject* go = CreateRect(root, "NewElementBubble", TOP_LEFT, {0, 0}, {size, size});
    auto* rect = go->GetComponent<engine::RectTransform>();
    // With the pivot in the middle of the left edge, a position means the disc's left edge across
    // and its centre down. A start beyond the screen's right edge therefore leaves the whole disc
    // out of sight.
    rect->SetPivot({0.0f, 0.5f});
    // This outer disc stays a raycast target, unlike the inner disc and the badge, so a press on
    // the bubble lands on the object that holds the button.
    engine::Image* glow = AddBox(*go, Style::REWARD, engine::RoundedRectCommand::PILL);
    glow->shadow = engine::Shadow{.color = Style::REWARD.WithAlpha(Look::BUBBLE_GLOW_ALPHA),
                                  .offset = {0, 0},
                                  .blur = Look::BUBBLE_GLOW_BLUR,
                                  .spread = Look::BUBBLE_GLOW_SPREAD};
    // The rim is shared by both sides: 176 - 24 gives an inner disc of 152, with 12 units of
    // reward colour showing all round.
    const float innerSize = size - Look::BUBBLE_RIM;
    engine::GameObject* inner = CreateRect(*go, "Inner", CENTER, {0, 0}, {innerSize, innerSize});
    AddBox(*inner, Style::CARD, engine::RoundedRectCommand::PILL)->raycastTarget = false;
    // Empty until an element is offered; the bubble receives this label through SetParts and the
    // element's symbol index through Launch.
    engine::Text* emoji =
        CreateLabel(*inner, "Emoji", "", {.size = Look::BUBBLE_EMOJI_SIZE, .autoSize = false},
                    CENTER, {0, 0}, {size, size});
    const engine::Vec2 badgeBox{Look::BUBBLE_BADGE_SIZE, Look::BUBBLE_BADGE_SIZE};
    engine::GameObject* badge =
        CreateRect(*go, "Plus", TOP_RIGHT, Look::BUBBLE_BADGE_OFFSET, badgeBox);
    AddBox(*badge, Style::ACCENT, engine::RoundedRectCommand::PILL)->raycastTarget = false;
    CreateLabel(*badge, "Sign", "+",
                {.size = Look::BUBBLE_BADGE_SIGN_SIZE,
                 .color = Style::CARD,
                 .bold = true,
                 .autoSize = false},
                CENTER, {0, -Look::BUBBLE_BADGE_SIGN_LIFT}, badgeBox);

    // Taking the offered element plays a video first.
    VideoMark::AddBadge(*go);

    BubbleParts parts;
    parts.button = go->AddComponent<engine::Button>();
    parts.bubble = go->AddComponent<NewElementBubble>();
    parts.bubble->SetParts(rect, emoji);
    // Switched off last, once the components have their parts, so nothing shows or takes taps
    // before an element is offered.
    go->SetActive(false);
    return parts;
}

// The tap tutorial: its own tile (laid over the panel's first tile when shown) carrying the
// pointer and the instruction.
engine::GameObject* BuildTutorial(engine::GameObject& root, const SceneContext& ctx,
                                  ElementPanelUI* panel) {
    // CheckTutorial switches this one object on or off, and the tile, pointer and instruction
    // below it follow.
    engine::GameObject* tutorial = CreateStretched(root, "Tutorial");
    ElementItemView* tile = ElementItemView::Build(*tutorial, ctx, "TutorialElement");
    // A child of the tile, so the hand and the instruction move with it wherever the tile is
    // placed.
    engine::GameObject* pointer = CreateStretched(*tile->gameObject(), "TapElementTutorial");
    pointer->AddComponent<services::KeepsScreenClearOfAds>();
    // Above the panel, over the field, so it hides neither the tile nor the search field.
    engine::GameObject* hint = CreateRect(*pointer, "Instruction", TOP_LEFT,
                                          {0, -Look::TUTORIAL_TEXT_RISE}, Look::TUTORIAL_TEXT_PILL);
    // The pill's top is 270 above the tile's top and the pill is 104 tall, so it ends 166 above
    // the tile. It takes no raycasts, as it lies over the field.
    AddBox(*hint, Style::INK.WithAlpha(Look::TUTORIAL_PILL_ALPHA), engine::RoundedRectCommand::PILL)
        ->raycastTarget = false;
    CreateLabel(*hint, "Text", TAP_TUTORIAL_TEXT,
                {.size = Look::TUTORIAL_TEXT_SIZE, .color = Style::CARD}, CENTER, {0, 0},
                Look::TUTORIAL_TEXT_BOX);
    // The offset is from the tile's centre, 72 to the right and 100 down, so the hand points from
    // the lower right and leaves the emoji and name mostly uncovered.
    CreateLabel(*pointer, "Hand", SpriteMarkup(Look::Icon::POINTING_HAND),
                {.size = Look::TUTORIAL_HAND_SIZE, .autoSize = false}, CENTER,
                Look::TUTORIAL_HAND_OFFSET, Look::TUTORIAL_HAND_BOX);
    tile->SetHighlighted(true);
    tutorial->AddComponent<EndlessMenuTutorial>()->SetParts(ctx.userData, pointer, tile, panel);
    tutorial->SetActive(false);
    return tutorial;
}

}  // namespace

// Creates the pieces first and wires them last. The panel has to exist before its page buttons and
// the tutorial, which both take it, and the side buttons before the library button is published as
// a tutorial target.
EndlessMenu* EndlessMenu::Build(engine::GameObject& root, const SceneContext& ctx) {
    auto* menu = root.AddComponent<EndlessMenu>();
    // Must be set before SetParts, which dereferences it to set up the field rectangles.
    menu->_ctx = &ctx;
    // The bubble starts just past the right edge; the left one is kept for the layout's
    // symmetry.
    engine::GameObject* left = CreateRect(root, "LeftScreen", {0.0f, 0.4f}, {-Look::BUBBLE_SIZE, 0},
                                          {Look::BUBBLE_SIZE, Look::BUBBLE_SIZE});
    // Only this marker's horizontal centre is used, as the bubble's starting x; the height of each
    // flight comes from the free lane the menu works out.
    engine::GameObject* right =
        CreateRect(root, "RightScreen", {1.0f, 0.4f}, {Look::BUBBLE_SIZE, 0},
                   {Look::BUBBLE_SIZE, Look::BUBBLE_SIZE});
    const TopBar top = BuildTopBar(root, ctx.userData);
    const SideButtons side = BuildSideButtons(root);
    // Level with the clear button, across the field from it.
    const UndoButton* undo =
        UndoButton::Create(root, BOTTOM_LEFT, {Mode::EDGE, -Mode::SIDE_COLUMN_BOTTOM});
    const ElementPanelParts panel = BuildElementPanel(root, ctx);
    const PanelPageButtons* pages = BuildPanelPageButtons(panel);
    engine::Button* prev = pages->prev.Get();
    engine::Button* next = pages->next.Get();
    const BubbleParts bubble = BuildBubble(root);
    engine::GameObject* tutorial = BuildTutorial(root, ctx, panel.panel);
    TutorialTargets::Publish(TutorialTargets::ENDLESS_LIBRARY_BUTTON, *side.library->gameObject());

    // Everything over the field besides the panel.
    std::vector<engine::GameObject*> covers{top.home->gameObject(),
                                            top.setting->gameObject(),
                                            top.scoreCard,
                                            top.money,
                                            side.hint->gameObject(),
                                            side.library->gameObject(),
                                            side.progression->gameObject(),
                                            side.clear->gameObject(),
                                            undo->gameObject()};
    // Call this once, with everything built: each call adds another FieldRectsPublisher and
    // subscribes the click handlers again. The panel is not among the covers because it is passed
    // separately, and the bubble is left out because its lane is chosen from those covers.
    menu->SetParts({.home = top.home,
                    .clear = side.clear,
                    .setting = top.setting,
                    .library = side.library,
                    .progression = side.progression,
                    .hint = side.hint,
                    .prevPage = prev,
                    .nextPage = next,
                    .newElement = bubble.button,
                    .progress = top.progress,
                    .progressFill = top.progressFill,
                    .score = top.score,
                    .leftScreen = left->GetComponent<engine::RectTransform>(),
                    .rightScreen = right->GetComponent<engine::RectTransform>(),
                    .bubble = bubble.bubble,
                    .tutorial = tutorial,
                    .panel = panel.panel,
                    .fieldCovers = std::move(covers)});
    return menu;
}

}  // namespace Varnel
