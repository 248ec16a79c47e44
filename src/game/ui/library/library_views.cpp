#include "game/ui/library/library_views.h"

#include "framework/views/view_registry.h"
#include "game/ui/element/combination_popup.h"
#include "game/ui/element/family_tree_popup.h"
#include "game/ui/element/formula_popup.h"
#include "game/ui/element/highlight_element_popup.h"
#include "game/ui/element/hint_step_popup.h"
#include "game/ui/element/new_element_popup.h"
#include "game/ui/library/library_menu.h"
#include "game/ui/library/recipe_menu.h"

namespace Varnel {

void RegisterLibraryViews() {
    using Korvane::EUILayer;
    Korvane::ViewRegistry* registry = Korvane::ViewRegistry::I();
    registry->Register<LibraryMenu>(LibraryMenu::IDENTIFIER, EUILayer::Menu, &LibraryMenu::Build);
    registry->Register<RecipeMenu>(RecipeMenu::IDENTIFIER, EUILayer::Menu, &RecipeMenu::Build);
    registry->Register<CombinationPopup>(CombinationPopup::IDENTIFIER, EUILayer::Popup,
                                         &CombinationPopup::Build);
    registry->Register<FamilyTreePopup>(FamilyTreePopup::IDENTIFIER, EUILayer::Popup,
                                        &FamilyTreePopup::Build);
    registry->Register<NewElementPopup>(NewElementPopup::IDENTIFIER, EUILayer::Popup,
                                        &NewElementPopup::Build);
    registry->Register<FormulaPopup>(FormulaPopup::IDENTIFIER, EUILayer::Popup,
                                     &FormulaPopup::Build);
    registry->Register<HintStepPopup>(HintStepPopup::IDENTIFIER, EUILayer::Popup,
                                      &HintStepPopup::Build);
    registry->Register<HighlightElementPopup>(HighlightElementPopup::IDENTIFIER, EUILayer::Popup,
                                              &HighlightElementPopup::Build);
}

}  // namespace Varnel
