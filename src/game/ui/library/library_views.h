#pragma once

namespace Varnel {

// Registers the view templates of the library and recipe screens and of the element
// popups: "Menu/LibraryMenu", "Menu/RecipeMenu" (Menu layer); "Popup/CombinationPopup",
// "Popup/FamilyTreePopup", "Popup/NewElementPopup", "Popup/FormulaPopup", "Popup/HintStepPopup",
// "Popup/HighlightElementPopup" (Popup layer). Start-up calls it once.
void RegisterLibraryViews();

}  // namespace Varnel
