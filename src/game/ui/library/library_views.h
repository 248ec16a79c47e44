#pragma once

namespace Varnel {

struct SceneContext;

// Registers the view templates of the library and recipe screens and of the element
// popups, built with `ctx`: "Menu/LibraryMenu", "Menu/RecipeMenu" (Menu layer);
// "Popup/CombinationPopup", "Popup/FamilyTreePopup", "Popup/NewElementPopup",
// "Popup/FormulaPopup", "Popup/HintStepPopup", "Popup/HighlightElementPopup" (Popup layer).
void RegisterLibraryViews(const SceneContext& ctx);

}  // namespace Varnel
