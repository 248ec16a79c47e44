// The play screen's template: home and settings at the corners, the theme's header card
// with its picture, name and "n/m" bar, the clear and undo buttons above the element panel.
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/ui/common/undo_button.h"
#include "game/ui/element/icon_markup.h"
#include "game/ui/element/round_button.h"
#include "game/ui/endless/element_panel_builder.h"
#include "game/ui/endless/element_panel_ui.h"
#include "game/ui/endless/endless_look.h"
#include "game/ui/hotcraft/hot_craft_look.h"
#include "game/ui/hotcraft/hot_menu.h"
#include "game/ui/hotcraft/theme_picture.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;
namespace Look = HotCraftLook;

constexpr engine::Color FOUND_GREEN = engine::Color::Hex(0x0C9E1A, 0.45f);

struct Header {
    engine::Text* name = nullptr;
    engine::Text* target = nullptr;
    engine::Image* fill = nullptr;
    ThemePicture* picture = nullptr;
};

// A white card in the middle of the top bar: the picture at its left, the name and the
// bar of elements found at its right.
Header BuildHeader(engine::GameObject& root) {
    Header header;
    engine::GameObject* card =
        CreateRect(root, "Header", TOP, {0, Look::TOP_BAR_TOP - 8}, Look::HEADER_SIZE);
    engine::Image* face = AddBox(*card, Style::CARD, 40.0f);
    face->raycastTarget = false;
    face->shadow = engine::Shadow{.color = {0, 0, 0, 30}, .offset = {0, 6}, .blur = 24};
    header.picture = ThemePicture::Create(*card, "ThemePicture", {0.0f, 0.5f},
                                          {Look::HEADER_PADDING, 0}, Look::HEADER_PICTURE_SIZE);
    const float textLeft = Look::HEADER_PADDING * 2 + Look::HEADER_PICTURE_SIZE.x;
    const float textWidth = Look::HEADER_SIZE.x - textLeft - Look::HEADER_PADDING;
    header.name = CreateLabel(*card, "ThemeName", "", {.size = 52.0f, .bold = true}, {0.0f, 0.0f},
                              {textLeft, 36}, {textWidth, 72});
    engine::GameObject* track = CreateRect(*card, "Target", {0.0f, 0.0f}, {textLeft, 128},
                                           {textWidth, Look::TARGET_BAR_SIZE.y});
    AddBox(*track, Style::TRACK, engine::RoundedRectCommand::PILL)->raycastTarget = false;
    header.fill =
        AddBox(*CreateStretched(*track, "Fill"), FOUND_GREEN, engine::RoundedRectCommand::PILL);
    header.fill->raycastTarget = false;
    header.fill->SetFillAmount(0.0f);
    header.target = CreateLabel(*track, "Count", "0/0",
                                {.size = Style::SMALL_SIZE, .color = Style::INK, .bold = true},
                                CENTER, {0, 0}, {textWidth - 20, Look::TARGET_BAR_SIZE.y});
    return header;
}

}  // namespace

HotMenu* HotMenu::Build(engine::GameObject& root) {
    auto* menu = root.AddComponent<HotMenu>();
    const RoundButtonParts home = CreateRoundButton(root, "Home", IconMarkup("🏠", "⌂"),
                                                    {0.0f, 0.0f}, {Look::EDGE, Look::TOP_BAR_TOP});
    const RoundButtonParts setting = CreateRoundButton(
        root, "Setting", IconMarkup("⚙️", "≡"), {1.0f, 0.0f}, {-Look::EDGE, Look::TOP_BAR_TOP});
    const Header header = BuildHeader(root);
    // Above the panel, which sits over the banner strip.
    const float abovePanel = EndlessLook::PANEL_BOTTOM + EndlessLook::PANEL_HEIGHT + 28.0f;
    const RoundButtonParts clear = CreateRoundButton(root, "Clear", IconMarkup("🧹", "×"),
                                                     {1.0f, 1.0f}, {-Look::EDGE, -abovePanel});
    // Across the field from the clear button, level with it.
    UndoButton* undo = UndoButton::Create(root, {0.0f, 1.0f}, {Look::EDGE, -abovePanel});
    const ElementPanelParts panel = BuildElementPanel(root);
    BuildPanelPageButtons(panel);
    menu->SetParts({.themeName = header.name,
                    .target = header.target,
                    .fillBar = header.fill,
                    .theme = header.picture,
                    .home = home.parts.button,
                    .clear = clear.parts.button,
                    .setting = setting.parts.button,
                    .panel = panel.panel,
                    .undo = undo,
                    .fieldCovers = {home.parts.object, setting.parts.object,
                                    header.picture->gameObject()->Parent(), clear.parts.object,
                                    undo->gameObject()}});
    return menu;
}

}  // namespace Varnel
