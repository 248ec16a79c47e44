/*
 * Ties the hot craft view classes to their identifiers and layers, two on the menu layer and two
 * on the popup layer.
 */
#include "game/ui/hotcraft/hot_craft_views.h"

#include "game/ui/hotcraft/hot_craft_selection_menu.h"
#include "game/ui/hotcraft/hot_craft_theme_show_popup_ui.h"
#include "game/ui/hotcraft/hot_menu.h"
#include "game/ui/hotcraft/mission_complete_popup_ui.h"
#include "game/ui/scene_views.h"

namespace Varnel {

// Each identifier is taken from the view's own class, so renaming one there needs no change here.
void RegisterHotCraftViews(const SceneContext& ctx) {
    using Korvane::EUILayer;
    RegisterView<HotCraftSelectionMenu>(ctx, HotCraftSelectionMenu::IDENTIFIER, EUILayer::Menu);
    RegisterView<HotMenu>(ctx, HotMenu::IDENTIFIER, EUILayer::Menu);
    RegisterView<HotCraftThemeShowPopupUI>(ctx, HotCraftThemeShowPopupUI::IDENTIFIER,
                                           EUILayer::Popup);
    RegisterView<MissionCompletePopupUI>(ctx, MissionCompletePopupUI::IDENTIFIER, EUILayer::Popup);
}

}  // namespace Varnel
