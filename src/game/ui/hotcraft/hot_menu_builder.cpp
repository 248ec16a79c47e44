// The play screen's template: home and settings at the corners, the theme's header card
// with its picture, name and "n/m" bar, the clear and undo buttons above the element panel.
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/playfield/scene_context.h"
#include "game/ui/common/mode_screen_card.h"
#include "game/ui/common/mode_screen_look.h"
#include "game/ui/common/undo_button.h"
#include "game/ui/endless/element_panel_builder.h"
#include "game/ui/endless/element_panel_ui.h"
#include "game/ui/endless/endless_look.h"
#include "game/ui/endless/round_button.h"
#include "game/ui/hotcraft/hot_craft_look.h"
#include "game/ui/hotcraft/hot_menu.h"
#include "game/ui/hotcraft/theme_picture.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;
namespace Look = HotCraftLook;
namespace Mode = ModeScreenLook;

struct Header {
    engine::Text* name = nullptr;
    engine::Text* target = nullptr;
    engine::Image* fill = nullptr;
    ThemePicture* picture = nullptr;
};

// A white card in the middle of the top bar: the picture at its left, the name and the
// bar of elements found at its right.
Header BuildHeader(engine::GameObject& root, const HotModeManager& themes) {
    Header header;
    engine::GameObject* card = CreateRect(
        root, "Header", TOP, {0, Mode::TOP_BAR_TOP - Mode::CENTRE_CARD_RISE}, Look::HEADER_SIZE);
    AddModeScreenCardFace(*card, Mode::CENTRE_CARD_RADIUS);
    header.picture = ThemePicture::Create(*card, themes, "ThemePicture", {0.0f, 0.5f},
                                          {Look::HEADER_PADDING, 0}, Look::HEADER_PICTURE_SIZE);
    const float textLeft = Look::HEADER_PADDING * 2 + Look::HEADER_PICTURE_SIZE.x;
    const float textWidth = Look::HEADER_SIZE.x - textLeft - Look::HEADER_PADDING;
    header.name = CreateLabel(*card, "ThemeName", "", {.size = Look::THEME_NAME_SIZE, .bold = true},
                              {0.0f, 0.0f}, {textLeft, Look::HEADER_NAME_TOP},
                              {textWidth, Look::HEADER_NAME_HEIGHT});
    engine::GameObject* track =
        CreateRect(*card, "Target", {0.0f, 0.0f}, {textLeft, Look::TARGET_BAR_TOP},
                   {textWidth, Look::TARGET_BAR_HEIGHT});
    AddBox(*track, Style::TRACK, engine::RoundedRectCommand::PILL)->raycastTarget = false;
    header.fill = AddBox(*CreateStretched(*track, "Fill"),
                         Mode::FOUND_GREEN.WithAlpha(Look::TARGET_FILL_ALPHA),
                         engine::RoundedRectCommand::PILL);
    header.fill->raycastTarget = false;
    header.fill->SetFillAmount(0.0f);
    header.target = CreateLabel(
        *track, "Count", "0/0", {.size = Style::SMALL_SIZE, .color = Style::INK, .bold = true},
        CENTER, {0, 0}, {textWidth - Look::TARGET_COUNT_INSET, Look::TARGET_BAR_HEIGHT});
    return header;
}

}  // namespace

HotMenu* HotMenu::Build(engine::GameObject& root, const SceneContext& ctx) {
    auto* menu = root.AddComponent<HotMenu>();
    menu->_ctx = &ctx;
    // The corner and side buttons of the other play screens.
    engine::Button* home =
        CreateRoundButton(root, "HomeButton", EndlessLook::Icon::HOUSE, {0.0f, 0.0f},
                          {Mode::EDGE, Mode::TOP_BAR_TOP}, Style::CARD);
    engine::Button* setting =
        CreateRoundButton(root, "SettingButton", EndlessLook::Icon::GEAR, {1.0f, 0.0f},
                          {-Mode::EDGE, Mode::TOP_BAR_TOP}, Style::CARD);
    const Header header = BuildHeader(root, ctx.hotModeManager);
    // Above the panel, which sits over the banner strip.
    const float abovePanel = Mode::SIDE_COLUMN_BOTTOM;
    engine::Button* clear =
        CreateRoundButton(root, "ClearButton", EndlessLook::Icon::BROOM, {1.0f, 1.0f},
                          {-Mode::EDGE, -abovePanel}, Style::CARD);
    // Across the field from the clear button, level with it.
    UndoButton* undo = UndoButton::Create(root, {0.0f, 1.0f}, {Mode::EDGE, -abovePanel});
    const ElementPanelParts panel = BuildElementPanel(root, ctx);
    BuildPanelPageButtons(panel);
    menu->SetParts({.themeName = header.name,
                    .target = header.target,
                    .fillBar = header.fill,
                    .theme = header.picture,
                    .home = home,
                    .clear = clear,
                    .setting = setting,
                    .panel = panel.panel,
                    .undo = undo,
                    .fieldCovers = {home->gameObject(), setting->gameObject(),
                                    header.picture->gameObject()->Parent(), clear->gameObject(),
                                    undo->gameObject()}});
    return menu;
}

}  // namespace Varnel
