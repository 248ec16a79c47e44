#pragma once

namespace Varnel {

struct SceneContext;

// Registers the hot craft screens ("Menu/HotCraftSelectionMenu", "Menu/HotMenu") and
// popups ("Popup/HotCraftThemeShowPopupUI", "Popup/MissionCompletePopupUI"), built with
// `ctx`, with the view registry.
void RegisterHotCraftViews(const SceneContext& ctx);

}  // namespace Varnel
