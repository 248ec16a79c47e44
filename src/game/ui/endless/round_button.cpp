/*
 * Assembles a round button from a disc, a button component and a centred icon label, all sized
 * from ModeScreenLook.
 */
#include "game/ui/endless/round_button.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/views/view_builder.h"
#include "game/ui/common/mode_screen_look.h"

namespace Varnel {

engine::Button* CreateRoundButton(engine::GameObject& parent, const std::string& name,
                                  int iconIndex, engine::Vec2 anchor, engine::Vec2 offset,
                                  engine::Color face) {
    using namespace Korvane::ViewBuilder;
    const float size = ModeScreenLook::ROUND_BUTTON_SIZE;
    engine::GameObject* go = CreateRect(parent, name, anchor, offset, {size, size});
    // PILL rounds the ends fully, and because the rectangle is square the result is a circle.
    engine::Image* disc = AddBox(*go, face, engine::RoundedRectCommand::PILL);
    disc->shadow = ModeScreenLook::ROUND_BUTTON_SHADOW;
    auto* button = go->AddComponent<engine::Button>();
    button->pressScale = ModeScreenLook::ROUND_BUTTON_PRESS_SCALE;
    // The label box matches the disc, so centring the text centres the icon. Automatic sizing is
    // off to keep the icon at ROUND_ICON_SIZE.
    CreateLabel(*go, "Icon", "<sprite index=" + std::to_string(iconIndex) + ">",
                {.size = ModeScreenLook::ROUND_ICON_SIZE, .autoSize = false}, CENTER, {0, 0},
                {size, size});
    return button;
}

}  // namespace Varnel
