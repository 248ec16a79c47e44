/*
 * Binds the EndlessMenu view to its identifier on the Menu layer.
 */
#include "game/ui/endless/endless_views.h"

#include "game/ui/endless/endless_menu.h"
#include "game/ui/scene_views.h"

namespace Varnel {

void RegisterEndlessViews(const SceneContext& ctx) {
    RegisterView<EndlessMenu>(ctx, EndlessMenu::IDENTIFIER, Korvane::EUILayer::Menu);
}

}  // namespace Varnel
