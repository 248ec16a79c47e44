/*
 * Builds the popup for a won level and runs what follows it. Each button shows an interstitial,
 * then starts a routine that first awaits OfferHotMode. A shared Offer carries the player's answer
 * from the offer popup's callback back to that routine, which stops when the offer was accepted
 * because AcceptHotMode has already begun leaving the challenge. Otherwise Next closes the popup
 * and starts a new attempt, while Home leaves for the home screen.
 */
#include "game/ui/challenge/challenge_mode_win_popup_ui.h"

#include "engine/core/if_alive.h"
#include "engine/log.h"
#include "framework/sound/game_sound.h"
#include "framework/sound/sound_cues.h"
#include "framework/views/ui_manager.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_registry.h"
#include "framework/views/view_style.h"
#include "game/content/element_info.h"
#include "game/content/view_ids.h"
#include "game/modes/challenge_mode.h"
#include "game/playfield/game_mode_controller.h"
#include "game/playfield/optional_views.h"
#include "game/playfield/scene_context.h"
#include "game/progress/hot_mode_save_data.h"
#include "game/ui/challenge/challenge_exit.h"
#include "game/ui/challenge/challenge_look.h"
#include "game/ui/challenge/challenge_mode_menu_ui.h"
#include "game/ui/element/element_look.h"
#include "game/ui/element/view_calls.h"
#include "game/ui/home/mode_entry.h"
#include "game/ui/popups/click_binding.h"
#include "game/ui/popups/rate_us_popup.h"
#include "game/ui/popups/unlock_hot_mode_popup_ui.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;
namespace Look = ChallengeLook;

// Nothing in this popup's flow records a refusal, so a declined offer stays due and is made again
// after a later win.
bool IsHotModeOfferDue(const HotModeSaveData& hot) {
    return hot.CanUnlockHotMode() && !hot.IsUnlockMode();
}

}  // namespace

ChallengeModeWinPopupUI* ChallengeModeWinPopupUI::Build(engine::GameObject& root,
                                                        const SceneContext& ctx) {
    auto* popup = root.AddComponent<ChallengeModeWinPopupUI>();
    popup->_ctx = &ctx;
    PopupFrame frame = CreatePopupFrame(root, Look::WIN_CARD_HEIGHT, "Level complete!");
    popup->SetAnimator(frame.animator);
    // The caption spans the card minus its padding on both sides: a card 800 wide with padding 40
    // would leave 720.
    CreateLabel(*frame.body, "Caption",
                "You made it in time:", {.size = Style::BODY_SIZE, .color = Style::INK_SOFT}, TOP,
                {0.0f, Look::WIN_CAPTION_TOP},
                {Style::CARD_WIDTH - 2.0f * Style::CARD_PADDING, Look::WIN_CAPTION_HEIGHT});
    popup->_elementUIView = ElementUIView::Create(
        *frame.body, "Target", TOP, {0.0f, Look::WIN_TARGET_TOP}, ElementLook::LARGE_CARD_SIZE,
        {.emojiSize = ElementLook::CARD_EMOJI_SIZE, .nameSize = ElementLook::CARD_NAME_SIZE});
    // Home takes slot 0 and Next slot 1 in a row of two, so adding a button means changing the
    // count in both calls.
    popup->_btnHome = CreateCardButton(frame, "Home", "Home", ButtonStyle::Secondary, 0, 2).button;
    popup->_btnNext = CreateCardButton(frame, "Next", "Next", ButtonStyle::Primary, 1, 2).button;
    BindClick(*popup->_btnHome, popup, &ChallengeModeWinPopupUI::OnButtonHomeClicked);
    BindClick(*popup->_btnNext, popup, &ChallengeModeWinPopupUI::OnButtonNextClicked);
    return popup;
}

void ChallengeModeWinPopupUI::OnOpen() {
    BasePopup::OnOpen();
    ViewCalls::LoadBannerAds(true);
    const ChallengeMode* mode = ChallengeMode::OfPlayField();
    // Without a live attempt the target card stays as it was, but the win sound still plays.
    if (ElementUIView* target = _elementUIView.Get(); target && mode) {
        target->SetData(_ctx->gameManager, mode->SessionData().targetElementId);
    }
    Korvane::SoundCues().PlaySFX(Korvane::SoundPath::MINIGAME_WIN);
}

// The ads are hidden here rather than in the button handlers, so every close that goes through
// CloseSelf takes them down.
void ChallengeModeWinPopupUI::CloseSelf(bool destroy) {
    BasePopup::CloseSelf(destroy);
    ViewCalls::HideMRECs();
}

void ChallengeModeWinPopupUI::OnButtonNextClicked() {
    ViewCalls::PlayClickSound();
    const engine::Handle<ChallengeModeWinPopupUI> self(this);
    // The callback copies the context pointer because it must find the play field without going
    // through `self`, which may be gone. A popup that has been closed or switched off in the
    // meantime starts no new level.
    ViewCalls::ShowInterstitial(
        [self, ctx = _ctx] {
            // The flow closes this popup halfway: it runs on the play field instead.
            GameModeController* field = ctx->PlayField();
            if (!self || !self->gameObject()->activeSelf() || !field) {
                return;
            }
            field->StartRoutine(NextLevel(*ctx, self));
        },
        "next_win");
}

void ChallengeModeWinPopupUI::OnButtonHomeClicked() {
    ViewCalls::PlayClickSound();
    const engine::Handle<ChallengeModeWinPopupUI> self(this);
    // Unlike Next, this routine can run on the popup itself, which stays open until LeaveTo is
    // reached.
    ViewCalls::ShowInterstitial(
        engine::IfAlive(self,
                        [](ChallengeModeWinPopupUI& live) { live.StartRoutine(live.Home()); }),
        "home_win");
}

// An offer that is not due, or a popup that fails to open, returns at once with `accepted` still
// false, so the caller carries on as if the player had declined.
engine::Routine ChallengeModeWinPopupUI::OfferHotMode(const SceneContext& ctx,
                                                      engine::Handle<ChallengeModeWinPopupUI> self,
                                                      std::shared_ptr<Offer> offer) {
    if (!IsHotModeOfferDue(ctx.hotModeSaveData)) {
        co_return;
    }
    auto* popup = ctx.views.Open<UnlockHotModePopupUI>(ViewIds::UNLOCK_HOT_MODE_POPUP_UI);
    if (!popup) {
        co_return;
    }
    const engine::Handle<Korvane::BaseUIView> shown(popup);
    // The callback shares ownership of `offer`, so writing the answer is valid even if the waiting
    // routine has been destroyed.
    popup->SetData([self, offer, shown](bool accepted) {
        // Recorded before the check on `self`: the waiting routine must learn of the acceptance
        // even when this popup is gone.
        offer->accepted = accepted;
        if (accepted && self) {
            self->AcceptHotMode(shown);
        }
    });
    // Callers read the answer after this wait; before it, `accepted` may merely mean not answered
    // yet.
    co_await OptionalViews::WaitUntilClosed(shown);
}

engine::Routine ChallengeModeWinPopupUI::NextLevel(const SceneContext& ctx,
                                                   engine::Handle<ChallengeModeWinPopupUI> self) {
    auto offer = std::make_shared<Offer>();
    co_await OfferHotMode(ctx, self, offer);
    if (offer->accepted) {
        co_return;
    }
    // Closed only after the offer is settled, because AcceptHotMode needs this popup alive.
    if (self) {
        self->CloseSelf(false);
    }
    // The rating popup is skipped once it is done or when its view cannot be opened; otherwise the
    // next level waits until it closes.
    if (!RateUsPopup::IsDone()) {
        if (Korvane::BaseUIView* rate = OptionalViews::Open(ViewIds::RATE_US_POPUP)) {
            co_await OptionalViews::WaitUntilClosed(engine::Handle<Korvane::BaseUIView>(rate));
        }
    }
    // A new attempt at the level just reached.
    ModeEntry::ChangeGameMode(EGameMode::Challenge);
    // Has to follow the mode change, since the refill reads the session of the attempt now on the
    // play field. Passing true plays the intro before the clock starts.
    ChallengeModeMenuUI::RefreshIfShown(ctx.views, true);
}

engine::Routine ChallengeModeWinPopupUI::Home() {
    auto offer = std::make_shared<Offer>();
    co_await OfferHotMode(*_ctx, engine::Handle<ChallengeModeWinPopupUI>(this), offer);
    if (!offer->accepted) {
        ChallengeExit::LeaveTo(*_ctx, *this, ViewIds::HOME_MENU);
    }
}

// Runs inside the offer popup's answer callback. The offer is locked against further input, and
// the callback given to LeaveTo later unlocks and closes it.
void ChallengeModeWinPopupUI::AcceptHotMode(engine::Handle<Korvane::BaseUIView> offerPopup) {
    HotModeSaveData& hot = _ctx->hotModeSaveData;
    Korvane::UIManager& views = _ctx->views;
    hot.SetIsUnlockMode(true);
    views.DisableInteract(offerPopup.Get());
    // The hot craft screen when this build has it; the home screen, where the mode's door
    // is now open, until then.
    const char* screen = _ctx->viewTemplates.Contains(ViewIds::HOT_CRAFT_SELECTION_MENU)
                             ? ViewIds::HOT_CRAFT_SELECTION_MENU
                             : ViewIds::HOME_MENU;
    // The lock's key only: never read through.
    const engine::Object* lockHolder = offerPopup.Get();
    // The callback captures the view manager and save data by reference from the context, not
    // through this popup, so it does not depend on the popup still existing.
    ChallengeExit::LeaveTo(*_ctx, *this, screen,
                           [offerPopup, lockHolder, &views = views, &hot = hot] {
                               // Released by key and outside the check below, so the lock is
                               // lifted even when the offer popup has already gone.
                               views.EnableInteract(lockHolder, false);
                               if (offerPopup) {
                                   views.Close(offerPopup.Get());
                               }
                               hot.SetIsUnlockMode(true);
                           });
}

}  // namespace Varnel
