#include "game/ui/endless/endless_views.h"

#include "framework/views/view_registry.h"
#include "game/ui/endless/endless_menu.h"

namespace Varnel {

void RegisterEndlessViews() {
    Korvane::ViewRegistry::I()->Register<EndlessMenu>(EndlessMenu::IDENTIFIER,
                                                      Korvane::EUILayer::Menu, &EndlessMenu::Build);
}

}  // namespace Varnel
