#include "game/ui/common/mode_screen_card.h"

#include "engine/ui/image.h"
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

}  // namespace Varnel
