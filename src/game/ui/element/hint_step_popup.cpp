/*
 * Lists the steps of the challenge being played as pooled rows below a card of its target. Build
 * makes the frame and the scrolling list, OnOpen clears the rows of the last use, and SetData
 * fetches the target and steps and adds the rows. SetData also pauses the challenge countdown and
 * OnClosePressed starts it again, so the two belong together. The rows are borrowed from the pool
 * of the StepUI template and go back to it through ReturnRows.
 */
#include "game/ui/element/hint_step_popup.h"

#include "engine/core/game_object.h"
#include "engine/core/if_alive.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "framework/pool/pool.h"
#include "framework/pool/pool_manager.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/modes/challenge_hints.h"
#include "game/playfield/game_manager.h"
#include "game/playfield/scene_context.h"
#include "game/ui/element/card_fit.h"
#include "game/ui/element/element_look.h"
#include "game/ui/element/element_ui_view.h"
#include "game/ui/element/stacked_list.h"
#include "game/ui/element/step_ui.h"
#include "game/ui/element/view_calls.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

}  // namespace

HintStepPopup* HintStepPopup::Build(engine::GameObject& root, const SceneContext& ctx) {
    auto* popup = root.AddComponent<HintStepPopup>();
    popup->_ctx = &ctx;
    // The template is the key by which StepPool finds the rows' pool, so it has to be set before
    // the first opening.
    popup->stepUI = &StepUI::Template();
    const PopupFrame frame =
        CreatePopupFrame(root, ElementLook::STEPS_POPUP_MIN_CARD_HEIGHT, "How to make it");
    popup->SetAnimator(frame.animator);
    popup->_card = frame.card;

    popup->elementResult = ElementUIView::Create(
        *frame.body, "Target", TOP, {}, ElementLook::LARGE_CARD_SIZE,
        {.emojiSize = ElementLook::CARD_EMOJI_SIZE, .nameSize = ElementLook::CARD_NAME_SIZE});
    CreateLabel(*frame.body, "Caption",
                "Step by step:", {.size = Style::BODY_SIZE, .color = Style::INK_SOFT}, TOP,
                {0.0f, ElementLook::LARGE_CARD_SIZE.y + ElementLook::STEPS_POPUP_CAPTION_GAP},
                {ElementLook::POPUP_BODY_WIDTH, ElementLook::STEPS_POPUP_CAPTION_HEIGHT});
    engine::GameObject* listArea = CreateStretched(*frame.body, "Steps");
    // Moves the list's top edge down, leaving room for the target card and the caption placed
    // above it.
    listArea->GetComponent<engine::RectTransform>()->SetOffsetMin(
        {0.0f, ElementLook::STEPS_POPUP_LIST_TOP});
    StackedList* list = StackedList::Create(*listArea, "List");
    popup->_list = list;
    // Rows go under the list's content object, not under the list itself.
    popup->stepParent = list->Content();

    popup->btnClose = CreateCardButton(frame, "Close", "Close", ButtonStyle::Primary, 0, 1).button;
    engine::Handle<HintStepPopup> self(popup);
    popup->btnClose->onClick.Subscribe(engine::IfAlive(self, &HintStepPopup::OnClosePressed));
    return popup;
}

// The card is fitted on each opening, so a canvas that has changed size since Build is taken into
// account.
void HintStepPopup::OnOpen() {
    BasePopup::OnOpen();
    FitCardToCanvas();
    ReturnRows();
}

void HintStepPopup::FitCardToCanvas() {
    FitCardHeightToCanvas(*gameObject(), _card.Get(), ElementLook::STEPS_POPUP_MIN_CARD_HEIGHT,
                          ElementLook::STEPS_POPUP_MAX_CARD_HEIGHT,
                          ElementLook::STEPS_POPUP_CANVAS_MARGIN);
}

Korvane::Pool* HintStepPopup::StepPool() const {
    return stepUI ? _ctx->pools.GetPool(*stepUI) : nullptr;
}

// Empties the whole pool, not a list of rows kept here, and scrolls back to the top so that new
// steps are read from the first.
void HintStepPopup::ReturnRows() {
    if (Korvane::Pool* pool = StepPool()) {
        pool->ReturnAllToPool();
    }
    if (StackedList* list = _list.Get()) {
        list->SetScrollPosition(0.0f);
    }
}

// The mode is stored because OnClosePressed needs it to know whether a countdown has to be started
// again. Modes other than Challenge add no steps and leave the countdown alone.
void HintStepPopup::SetData(EGameMode eGameMode) {
    currentGameMode = eGameMode;
    // A second call must not add the steps twice.
    ReturnRows();
    std::vector<RecipeElement> steps;
    std::string targetId;
    if (eGameMode == EGameMode::Challenge) {
        if (IChallengeHints* challenge = ChallengeHints()) {
            targetId = challenge->TargetElementId();
            steps = challenge->GetListStep();
            challenge->PauseCountdown();
        } else {
            engine::Log::Error("HintStepPopup: no challenge is being played");
        }
    }
    // Also reached when no challenge answered, then with an empty id and no steps.
    SetViewData(elementResult, _ctx->gameManager, targetId);
    for (const RecipeElement& step : steps) {
        AddRow(step.ElementList);
    }
    if (StackedList* list = _list.Get()) {
        // Runs after the last row is added, so that the layout takes in all of them.
        list->Layout();
    }
}

// A step holds the two ingredients and then the result, while the row wants the result first:
// {"a", "b", "c"} is passed on as c, a, b. Ids after the third are ignored, and a shorter step is
// logged and skipped.
void HintStepPopup::AddRow(const std::vector<std::string>& step) {
    if (step.size() < 3) {
        engine::Log::Error("HintStepPopup: a hint step needs three ids, got ", step.size());
        return;
    }
    Korvane::Pool* pool = StepPool();
    Korvane::PooledObject* pooled = pool ? pool->GetPooledObject() : nullptr;
    // A cast of null gives null, so a missing pool, an empty answer and an object of another type
    // all end at the check below.
    auto* row = dynamic_cast<StepUI*>(pooled);
    engine::GameObject* parent = stepParent.Get();
    if (!row || !parent) {
        return;
    }
    row->SetData(_ctx->gameManager, step[2], step[0], step[1]);
    row->gameObject()->SetParent(parent, false);
    // A pooled row may carry a scale from its earlier use or parent.
    row->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // Rows follow the level's order whatever order the pool hands them out in.
    row->gameObject()->SetAsLastSibling();
}

// Inactive children are passed over, since a row handed back to the pool may still sit under this
// parent. Child order is step order, because AddRow puts each new row last.
std::vector<StepUI*> HintStepPopup::Rows() const {
    std::vector<StepUI*> rows;
    if (engine::GameObject* parent = stepParent.Get()) {
        for (const auto& child : parent->Children()) {
            if (child->activeSelf()) {
                if (auto* row = child->GetComponent<StepUI>()) {
                    rows.push_back(row);
                }
            }
        }
    }
    return rows;
}

// Closing comes before the countdown starts, and it starts only if a challenge is still there to
// answer.
void HintStepPopup::OnClosePressed() {
    ViewCalls::PlayClickSound();
    CloseSelf(false);
    if (currentGameMode == EGameMode::Challenge) {
        if (IChallengeHints* challenge = ChallengeHints()) {
            challenge->StartCountdown();
        }
    }
}

}  // namespace Varnel
