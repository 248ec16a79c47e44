/*
 * Makes pooled recipe rows and fills their three cards. The template's factory builds the object
 * and hands the cards from CreateRecipeRow to the component, and SetData then only changes what
 * those cards show, so a reused row needs no rebuilding.
 */
#include "game/ui/element/step_ui.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "framework/pool/pool.h"
#include "framework/views/view_builder.h"
#include "game/ui/element/element_look.h"
#include "game/ui/element/element_ui_view.h"
#include "game/ui/element/recipe_row.h"

namespace Varnel {

const Korvane::ObjectTemplate& StepUI::Template() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const Korvane::ObjectTemplate stepTemplate{
        "StepUI", [](engine::GameObject* parent) {
            engine::GameObject* go = engine::Runtime::Current()->CreateGameObject("StepUI", parent);
            // A row may be made without a parent, and then it keeps the layer it was created with.
            if (parent) {
                go->SetLayer(parent->layer());
            }
            go->AddComponent<engine::RectTransform>()->Place(Korvane::ViewBuilder::TOP, {},
                                                             ElementLook::RECIPE_ROW_SIZE);
            auto* step = go->AddComponent<StepUI>();
            const RecipeRowParts row = CreateRecipeRow(*go);
            step->elementUI1 = row.first;
            step->elementUI2 = row.second;
            step->elementUIResult = row.result;
            return go;
        }};
    return stepTemplate;
}

// The result comes first here although it is drawn last. The three ids share one type, so the
// compiler will not catch a swapped order.
void StepUI::SetData(const GameManager& catalogue, const std::string& idResult,
                     const std::string& id1, const std::string& id2) {
    SetViewData(elementUIResult, catalogue, idResult);
    SetViewData(elementUI1, catalogue, id1);
    SetViewData(elementUI2, catalogue, id2);
}

void StepUI::SetData(const ElementInfo* result, const ElementInfo* e1, const ElementInfo* e2) {
    SetViewData(elementUIResult, result);
    SetViewData(elementUI1, e1);
    SetViewData(elementUI2, e2);
}

}  // namespace Varnel
