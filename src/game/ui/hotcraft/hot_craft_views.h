#pragma once

namespace Varnel {

// Registers the hot craft screens ("Menu/HotCraftSelectionMenu", "Menu/HotMenu") and
// popups ("Popup/HotCraftThemeShowPopupUI", "Popup/MissionCompletePopupUI") with the view
// registry. Start-up calls it once.
void RegisterHotCraftViews();

}  // namespace Varnel
