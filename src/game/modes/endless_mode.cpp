/*
 * Runs free crafting with the whole recipe catalogue. A successful drop starts
 * CombineSuccessSequence, a coroutine that unlocks the result and saves the recipe, and for a new
 * element pays the reward and then walks through the popups one at a time. Unlocking, recipe and
 * reward come before the first wait, so they are settled within the drop itself and don't depend
 * on how the popups end.
 */
#include "game/modes/endless_mode.h"

#include "engine/core/clock.h"
#include "engine/core/current_run.h"
#include "framework/sound/game_sound.h"
#include "framework/views/base_ui_view.h"
#include "game/content/define.h"
#include "game/content/view_ids.h"
#include "game/modes/mode_views.h"
#include "game/playfield/dot_animation_controller.h"
#include "game/playfield/element_object.h"
#include "game/playfield/game_manager.h"
#include "game/playfield/game_mode_controller.h"
#include "game/playfield/optional_views.h"
#include "game/progress/minigame_save_data.h"
#include "game/progress/user_data.h"
#include "services/ads/game_ads.h"

namespace Varnel {

void EndlessMode::OnEnter() {
    OptionalViews::Open(ViewIds::ENDLESS_MENU);
    if (DotAnimationController* dots = Dots()) {
        // The screen has to be open by now, since the dots are laid out around its panel.
        dots->CalcExcludePos();
        dots->InitDot();
    }
    if (GameModeController* controller = Controller()) {
        controller->ClearAll();
    }
}

void EndlessMode::OnExit() {
    if (GameModeController* controller = Controller()) {
        controller->ClearAll();
    }
    OptionalViews::Close(ViewIds::ENDLESS_MENU);
}

bool EndlessMode::CanCombine(ElementObject* element1, ElementObject* element2,
                             ElementObject*& resultElement) {
    return CombineByCatalogue(element1, element2, resultElement);
}

const char* EndlessMode::CombineSound(const ElementObject& resultElement) const {
    // Relies on being asked before the sequence unlocks the result.
    return Managers().userData.IsUnlocked(resultElement.Id()) ? Korvane::SoundPath::COMBINE
                                                              : Korvane::SoundPath::NEW_ELEMENT;
}

void EndlessMode::OnCombineSuccess(ElementObject* element1, ElementObject* element2,
                                   ElementObject* resultElement) {
    if (!element1 || !element2 || !resultElement) {
        return;
    }
    StartRoutine(
        CombineSuccessSequence(resultElement->Id(), element1->Id(), element2->Id(), resultElement));
}

// The ids are taken by value and the piece by handle, because the coroutine outlives the call that
// starts it: references to the pieces' own strings could dangle once it resumes.
engine::Routine EndlessMode::CombineSuccessSequence(std::string resultId, std::string id1,
                                                    std::string id2,
                                                    engine::Handle<ElementObject> resultElement) {
    UserData& user = Managers().userData;
    const bool isNew = user.UnlockNewElement(resultId, false);
    user.SaveRecipe(resultId, id1, id2);
    // A known element ends here, after its recipe was saved: no sparkle, no reward, and none of
    // the popup conditions are looked at.
    if (!isNew) {
        co_return;
    }
    if (ElementObject* piece = resultElement.Get()) {
        piece->PlaySparkleVFX();
    }
    user.ModifyCurrencyDic(ECurrencyType::Money, static_cast<float>(Define::REWARD_NEW_ELEMENT));

    const ElementInfo* info = Managers().gameManager.GetElementInfo(resultId);
    // Tier 4 goes without a card and tier 5 gets one. An id with no info also skips the card, but
    // the later popups still get their turn.
    if (info && NeedShowNewElementPopup(info->tier)) {
        engine::Handle<Korvane::BaseUIView> popup = OptionalViews::Open(ViewIds::NEW_ELEMENT_POPUP);
        if (popup) {
            services::DirectAds().LoadBannerAds(false);
            services::GameAds().SetDone();
            // The card is filled through the interface, so this mode needn't know the view class.
            // A view that doesn't implement it still opens and is waited for.
            if (auto* card = dynamic_cast<INewElementPopup*>(popup.Get())) {
                card->Init(resultId, id1, id2);
            }
            co_await OptionalViews::WaitUntilClosed(popup);
        }
    }

    // Each condition is read only once the popup before it has closed.
    const float now = static_cast<float>(engine::CurrentRun::clock().UnscaledTime());
    // The comparison is strict: with a delay of 300 and a last offer at 1000, the next can come
    // only after 1300, not at it.
    if (now - user.LastShowFiveElementPackTime > Define::DELAY_SHOW_FIVE_ELEMENT_PACK &&
        user.TutorialIndex() >= 3) {
        // Noted before the popup is opened, so the delay runs from this moment and not from
        // closing, and also when the popup fails to open.
        user.LastShowFiveElementPackTime = now;
        engine::Handle<Korvane::BaseUIView> popup =
            OptionalViews::Open(ViewIds::FIVE_PACK_ELEMENT_POPUP_UI);
        if (popup) {
            co_await OptionalViews::WaitUntilClosed(popup);
        }
    }

    // Reached for every new element, whether or not the two popups above were shown.
    if (Managers().minigameSaveData.TryUnlockMinigame()) {
        engine::Handle<Korvane::BaseUIView> popup =
            OptionalViews::Open(ViewIds::UNLOCK_CHALLENGE_MODE_POPUP_UI);
        if (popup) {
            co_await OptionalViews::WaitUntilClosed(popup);
        }
    }
}

}  // namespace Varnel
