#include "game/ui/home/home_views.h"

#include "framework/views/view_registry.h"
#include "game/ui/home/home_menu.h"

namespace Varnel {

void RegisterHomeViews() {
    Korvane::ViewRegistry::I()->Register<HomeMenu>(HomeMenu::IDENTIFIER, Korvane::EUILayer::Menu,
                                                   &HomeMenu::Build);
}

}  // namespace Varnel
