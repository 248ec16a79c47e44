#include "game/ui/hotcraft/hot_craft_views.h"

#include "framework/views/view_registry.h"
#include "game/ui/hotcraft/hot_craft_selection_menu.h"
#include "game/ui/hotcraft/hot_craft_theme_show_popup_ui.h"
#include "game/ui/hotcraft/hot_menu.h"
#include "game/ui/hotcraft/mission_complete_popup_ui.h"

namespace Varnel {
namespace {

template <class View>
void Register(Korvane::EUILayer layer) {
    Korvane::ViewRegistry::I()->Register<View>(View::IDENTIFIER, layer, &View::Build);
}

}  // namespace

void RegisterHotCraftViews() {
    Register<HotCraftSelectionMenu>(Korvane::EUILayer::Menu);
    Register<HotMenu>(Korvane::EUILayer::Menu);
    Register<HotCraftThemeShowPopupUI>(Korvane::EUILayer::Popup);
    Register<MissionCompletePopupUI>(Korvane::EUILayer::Popup);
}

}  // namespace Varnel
