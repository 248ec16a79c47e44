/*
 * Ties each library and element view to its identifier and layer, so that other code can open it
 * by identifier alone, as a tile tap in the library does with CombinationPopup. Full screens go on
 * the Menu layer and popups on the Popup layer.
 */
#include "game/ui/library/library_views.h"

#include "game/ui/element/combination_popup.h"
#include "game/ui/element/family_tree_popup.h"
#include "game/ui/element/formula_popup.h"
#include "game/ui/element/highlight_element_popup.h"
#include "game/ui/element/hint_step_popup.h"
#include "game/ui/element/new_element_popup.h"
#include "game/ui/library/library_menu.h"
#include "game/ui/library/recipe_menu.h"
#include "game/ui/scene_views.h"

namespace Varnel {

// LibraryMenu and RecipeMenu keep the address of `ctx` when built, so it must outlive them.
void RegisterLibraryViews(const SceneContext& ctx) {
    using Korvane::EUILayer;
    RegisterView<LibraryMenu>(ctx, LibraryMenu::IDENTIFIER, EUILayer::Menu);
    RegisterView<RecipeMenu>(ctx, RecipeMenu::IDENTIFIER, EUILayer::Menu);
    RegisterView<CombinationPopup>(ctx, CombinationPopup::IDENTIFIER, EUILayer::Popup);
    RegisterView<FamilyTreePopup>(ctx, FamilyTreePopup::IDENTIFIER, EUILayer::Popup);
    RegisterView<NewElementPopup>(ctx, NewElementPopup::IDENTIFIER, EUILayer::Popup);
    RegisterView<FormulaPopup>(ctx, FormulaPopup::IDENTIFIER, EUILayer::Popup);
    RegisterView<HintStepPopup>(ctx, HintStepPopup::IDENTIFIER, EUILayer::Popup);
    RegisterView<HighlightElementPopup>(ctx, HighlightElementPopup::IDENTIFIER, EUILayer::Popup);
}

}  // namespace Varnel
