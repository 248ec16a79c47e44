/*
 * Puts the home screen on the menu layer under the identifier its class declares.
 */
#include "game/ui/home/home_views.h"

#include "game/ui/home/home_menu.h"
#include "game/ui/scene_views.h"

namespace Varnel {

void RegisterHomeViews(const SceneContext& ctx) {
    RegisterView<HomeMenu>(ctx, HomeMenu::IDENTIFIER, Korvane::EUILayer::Menu);
}

}  // namespace Varnel
