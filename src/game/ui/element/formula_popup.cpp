/*
 * Shows two ingredient cards with their result, or a notice when there is no recipe to show. Build
 * puts both in the same popup body and keeps handles to them. OnOpen goes back to the notice, so
 * SetData has to come after opening for the recipe to be seen. Both go through ShowGroup, which
 * flips the two parts together.
 */
#include "game/ui/element/formula_popup.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/ui/element/element_look.h"
#include "game/ui/element/element_ui_view.h"
#include "game/ui/element/recipe_row.h"
#include "game/ui/element/view_calls.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

}  // namespace

FormulaPopup* FormulaPopup::Build(engine::GameObject& root) {
    auto* popup = root.AddComponent<FormulaPopup>();
    const PopupFrame frame = CreatePopupFrame(root, ElementLook::HINT_POPUP_CARD_HEIGHT, "Hint");
    popup->SetAnimator(frame.animator);

    engine::GameObject* group = CreateStretched(*frame.body, "Group");
    CreateLabel(*group, "Caption",
                "Combine these two:", {.size = Style::BODY_SIZE, .color = Style::INK_SOFT}, TOP, {},
                {ElementLook::POPUP_BODY_WIDTH, ElementLook::HINT_POPUP_CAPTION_HEIGHT});
    const RecipeRowParts row = CreateRecipeRow(
        *CreateRect(*group, "Recipe", TOP, {0.0f, ElementLook::HINT_POPUP_RECIPE_TOP},
                    ElementLook::RECIPE_ROW_SIZE));
    popup->elementUI1 = row.first;
    popup->elementUI2 = row.second;
    popup->elementUIResult = row.result;
    popup->goGroup = group;
    popup->goNoHint =
        CreateLabel(*frame.body, "NoHint", "Nothing new to make from your elements right now.",
                    {.size = Style::BODY_SIZE, .color = Style::INK_SOFT, .wrap = true}, CENTER, {},
                    {ElementLook::POPUP_BODY_WIDTH, ElementLook::HINT_POPUP_NO_HINT_HEIGHT})
            ->gameObject();

    popup->btnClose = CreateCardButton(frame, "Close", "Got it", ButtonStyle::Primary, 0, 1).button;
    // The handle lets a late click find the popup gone and skip the close.
    engine::Handle<FormulaPopup> self(popup);
    popup->btnClose->onClick.Subscribe([self] {
        ViewCalls::PlayClickSound();
        if (self) {
            self->CloseSelf(false);
        }
    });
    return popup;
}

// Without this reset, a popup opened again would still show the recipe of its last use.
void FormulaPopup::OnOpen() {
    BasePopup::OnOpen();
    ShowGroup(false);
}

// The result comes first, then the ingredients. All three have the same type, so the compiler
// won't catch a swapped order. The cards are filled before the group is shown.
void FormulaPopup::SetData(const ElementInfo* elementResult, const ElementInfo* element1,
                           const ElementInfo* element2) {
    SetViewData(elementUIResult, elementResult);
    SetViewData(elementUI1, element1);
    SetViewData(elementUI2, element2);
    ShowGroup(true);
}

// The two parts get opposite states, so the recipe and the notice don't overlap.
void FormulaPopup::ShowGroup(bool shown) {
    if (engine::GameObject* group = goGroup.Get()) {
        group->SetActive(shown);
    }
    if (engine::GameObject* notice = goNoHint.Get()) {
        notice->SetActive(!shown);
    }
}

// A destroyed group counts as not shown.
bool FormulaPopup::IsGroupShown() const {
    engine::GameObject* group = goGroup.Get();
    return group && group->activeSelf();
}

}  // namespace Varnel
