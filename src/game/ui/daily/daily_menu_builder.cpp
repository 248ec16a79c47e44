// The daily screen's template: top bar with the date pill and the tries and target badges,
// the side buttons, the undo button and the element panel.
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/ui/common/mode_screen_card.h"
#include "game/ui/common/mode_screen_look.h"
#include "game/ui/common/undo_button.h"
#include "game/ui/common/video_mark.h"
#include "game/ui/daily/daily_look.h"
#include "game/ui/daily/daily_menu.h"
#include "game/ui/element/icon_markup.h"
#include "game/ui/endless/element_panel_builder.h"
#include "game/ui/endless/endless_look.h"
#include "game/ui/endless/round_button.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;
namespace Look = DailyLook;
namespace Mode = ModeScreenLook;

constexpr engine::Vec2 TOP_LEFT{0.0f, 0.0f};
constexpr engine::Vec2 TOP_RIGHT{1.0f, 0.0f};
constexpr engine::Vec2 BOTTOM_RIGHT{1.0f, 1.0f};
constexpr engine::Vec2 BOTTOM_LEFT{0.0f, 1.0f};

// Offset of a button in the right-hand column, measured from the bottom right corner. Y grows
// downwards, so both parts are negative to move left and up into the screen. For fromBottom 2 the
// button sits SIDE_COLUMN_BOTTOM plus twice SIDE_BUTTON_SPACING above the bottom edge.
engine::Vec2 SideButtonOffset(int fromBottom) {
    return {-Mode::EDGE, -(Mode::SIDE_COLUMN_BOTTOM +
                           static_cast<float>(fromBottom) * Mode::SIDE_BUTTON_SPACING)};
}

}  // namespace

// Adds the component first, then creates the widgets under `root` and hands them over in one
// SetParts call at the end, when each one exists. Only the address of `ctx` is kept. The date text
// starts empty, as it depends on the day in play.
DailyMenu* DailyMenu::Build(engine::GameObject& root, const SceneContext& ctx) {
    auto* menu = root.AddComponent<DailyMenu>();
    menu->_ctx = &ctx;
    const float top = Mode::TOP_BAR_TOP;
    engine::Button* home = CreateRoundButton(root, "HomeButton", EndlessLook::Icon::HOUSE, TOP_LEFT,
                                             {Mode::EDGE, top}, Style::CARD);
    engine::Button* setting = CreateRoundButton(root, "SettingButton", EndlessLook::Icon::GEAR,
                                                TOP_RIGHT, {-Mode::EDGE, top}, Style::CARD);
    engine::GameObject* pill = CreateRect(root, "Date", TOP, {0.0f, top}, Look::DATE_PILL_SIZE);
    AddModeScreenCardFace(*pill, engine::RoundedRectCommand::PILL);
    engine::Text* date =
        CreateLabel(*pill, "Text", "", {.size = Look::DATE_TEXT_SIZE, .bold = true}, CENTER,
                    {0.0f, 0.0f}, Look::DATE_TEXT_BOX);
    const ModeScreenBadge tries =
        CreateModeScreenBadge(root, "TriesBadge", TOP, {Look::TRIES_CENTRE_X, Mode::BADGE_TOP},
                              Look::TRIES_WIDTH, SpriteMarkup(Look::Icon::BULLSEYE), Style::INK);
    // The target badge gets an empty icon because the target changes with the day, while the tries
    // badge above has a fixed one. Its icon is therefore passed on as a part beside its text.
    const ModeScreenBadge target =
        CreateModeScreenBadge(root, "TargetBadge", TOP, {Look::TARGET_CENTRE_X, Mode::BADGE_TOP},
                              Look::TARGET_WIDTH, "", Style::INK);

    engine::Button* clear = CreateRoundButton(root, "ClearButton", EndlessLook::Icon::BROOM,
                                              BOTTOM_RIGHT, SideButtonOffset(0), Style::CARD);
    engine::Button* hint = CreateRoundButton(root, "HintButton", EndlessLook::Icon::LIGHT_BULB,
                                             BOTTOM_RIGHT, SideButtonOffset(1), Style::REWARD);
    // Marks the hint as a rewarded one, in keeping with its REWARD face.
    VideoMark::AddBadge(*hint->gameObject());
    engine::Button* calendar = CreateRoundButton(root, "CalendarButton", Look::Icon::CALENDAR,
                                                 BOTTOM_RIGHT, SideButtonOffset(2), Style::CARD);
    // Uses the same height above the bottom edge as SideButtonOffset(0), so undo lines up with the
    // clear button on the other side.
    const UndoButton* undo =
        UndoButton::Create(root, BOTTOM_LEFT, {Mode::EDGE, -Mode::SIDE_COLUMN_BOTTOM});
    const ElementPanelParts panel = BuildElementPanel(root, ctx);
    // Designated initialisers must follow the order in which Parts declares its fields.
    // `fieldCovers` holds plain pointers, unlike the handles, so its entries are valid only while
    // those objects live. A new control over the lower play field belongs in that list too, or
    // pieces will not keep clear of it. Undo is passed on only as a cover.
    menu->SetParts({.date = date,
                    .tries = tries.text,
                    .targetName = target.text,
                    .targetIcon = target.icon,
                    .home = home,
                    .clear = clear,
                    .setting = setting,
                    .hint = hint,
                    .calendar = calendar,
                    .panel = panel.panel,
                    .fieldCovers = {clear->gameObject(), hint->gameObject(), calendar->gameObject(),
                                    undo->gameObject()}});
    return menu;
}

}  // namespace Varnel
