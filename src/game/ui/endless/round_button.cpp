#include "game/ui/endless/round_button.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/views/view_builder.h"
#include "game/ui/endless/endless_look.h"

namespace Varnel {

engine::Button* CreateRoundButton(engine::GameObject& parent, const std::string& name,
                                  int iconIndex, engine::Vec2 anchor, engine::Vec2 offset,
                                  engine::Color face) {
    using namespace Korvane::ViewBuilder;
    const float size = EndlessLook::ROUND_BUTTON_SIZE;
    engine::GameObject* go = CreateRect(parent, name, anchor, offset, {size, size});
    engine::Image* disc = AddBox(*go, face, engine::RoundedRectCommand::PILL);
    disc->shadow = engine::Shadow{.color = {0, 0, 0, 45}, .offset = {0, 8}, .blur = 24};
    auto* button = go->AddComponent<engine::Button>();
    button->pressScale = 0.9f;
    CreateLabel(*go, "Icon", "<sprite index=" + std::to_string(iconIndex) + ">",
                {.size = EndlessLook::ROUND_ICON_SIZE, .autoSize = false}, CENTER, {0, 0},
                {size, size});
    return button;
}

}  // namespace Varnel
