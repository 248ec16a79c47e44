/*
 * Builds the popup shown when a challenge is lost and carries out its three choices. Build() lays
 * out the card, keeps the buttons and binds each to its click handler. The continue button goes
 * through a rewarded video to Continue(), which revives the mode; the other two go through an
 * interstitial and then restart the challenge or leave by ChallengeExit. The callbacks hold a
 * handle to the popup, since an ad can outlast it.
 */
#include "game/ui/challenge/challenge_mode_lose_popup_ui.h"

#include "engine/core/if_alive.h"
#include "framework/sound/game_sound.h"
#include "framework/sound/sound_cues.h"
#include "framework/views/ui_manager.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/content/view_ids.h"
#include "game/modes/challenge_mode.h"
#include "game/playfield/game_mode_controller.h"
#include "game/playfield/scene_context.h"
#include "game/ui/challenge/challenge_exit.h"
#include "game/ui/challenge/challenge_look.h"
#include "game/ui/challenge/challenge_mode_menu_ui.h"
#include "game/ui/common/video_mark.h"
#include "game/ui/element/icon_markup.h"
#include "game/ui/element/view_calls.h"
#include "game/ui/home/mode_entry.h"
#include "game/ui/popups/click_binding.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;
namespace Look = ChallengeLook;

}  // namespace

ChallengeModeLosePopupUI* ChallengeModeLosePopupUI::Build(engine::GameObject& root,
                                                          const SceneContext& ctx) {
    auto* popup = root.AddComponent<ChallengeModeLosePopupUI>();
    popup->_ctx = &ctx;
    PopupFrame frame = CreatePopupFrame(root, Look::LOSE_CARD_HEIGHT, "Time's up!");
    popup->SetAnimator(frame.animator);
    CreateLabel(*frame.body, "Icon", SpriteMarkup(Look::Icon::HOURGLASS),
                {.size = Look::LOSE_ICON_SIZE, .autoSize = false}, TOP, {0.0f, 0.0f},
                Look::LOSE_ICON_BOX);
    CreateLabel(*frame.body, "Message", "Keep your pieces and get another 60 seconds?",
                {.size = Style::BODY_SIZE, .color = Style::INK_SOFT, .wrap = true}, TOP,
                {0.0f, Look::LOSE_MESSAGE_TOP},
                {Style::CARD_WIDTH - 2.0f * Style::CARD_PADDING, Look::LOSE_MESSAGE_HEIGHT});
    const ButtonParts go =
        CreateButton(*frame.body, "Continue", VideoMark::Label("Continue"), ButtonStyle::Primary,
                     TOP, {0.0f, Look::LOSE_CONTINUE_TOP},
                     {Style::CARD_WIDTH - 2.0f * Style::CARD_PADDING, Style::BUTTON_HEIGHT});
    // The button is made in the primary style and only its face is recoloured, to the colour the
    // rewarded side buttons of the challenge screen have.
    go.face->color = Style::REWARD;
    popup->_btnContinue = go.button;
    popup->_btnHome = CreateCardButton(frame, "Home", "Home", ButtonStyle::Secondary, 0, 2).button;
    popup->_btnReplay =
        CreateCardButton(frame, "Replay", "Replay", ButtonStyle::Secondary, 1, 2).button;
    BindClick(*popup->_btnContinue, popup, &ChallengeModeLosePopupUI::OnButtonContinueClicked);
    BindClick(*popup->_btnReplay, popup, &ChallengeModeLosePopupUI::OnButtonReplayClicked);
    BindClick(*popup->_btnHome, popup, &ChallengeModeLosePopupUI::OnButtonHomeClicked);
    return popup;
}

void ChallengeModeLosePopupUI::OnOpen() {
    BasePopup::OnOpen();
    Korvane::SoundCues().PlaySFX(Korvane::SoundPath::MINIGAME_LOSE);
}

void ChallengeModeLosePopupUI::OnButtonContinueClicked() {
    ViewCalls::PlayClickSound();
    const engine::Handle<ChallengeModeLosePopupUI> self(this);
    // IfAlive covers a popup that has been destroyed; one that still exists but is closed is
    // caught by the checks in Continue().
    ViewCalls::ShowRewardVideo(engine::IfAlive(self, &ChallengeModeLosePopupUI::Continue), "");
}

// Runs once the reward is granted. The state check also makes a repeated reward harmless: as soon
// as the mode has left Lose, a further call returns without reviving again.
void ChallengeModeLosePopupUI::Continue() {
    ChallengeMode* mode = ChallengeMode::OfPlayField();
    // The reward may arrive after the player has left this popup another way.
    if (!gameObject()->activeSelf() || !mode ||
        mode->SessionData().state != ChallengeMode::EState::Lose) {
        return;
    }
    CloseSelf(false);
    mode->Revive();
    // The refresh follows Revive(), so the screen is redrawn from the revived session and not from
    // the lost one.
    ChallengeModeMenuUI::RefreshIfShown(_ctx->views, false);
}

void ChallengeModeLosePopupUI::OnButtonReplayClicked() {
    ViewCalls::PlayClickSound();
    const engine::Handle<ChallengeModeLosePopupUI> self(this);
    ViewCalls::ShowInterstitial(
        [self] {
            if (self) {
                self->CloseSelf(false);
            }
            // This stands outside the check on purpose: the replay goes ahead even if the popup
            // went away during the ad.
            ModeEntry::ChangeGameMode(EGameMode::Challenge);
        },
        "replay_click");
}

void ChallengeModeLosePopupUI::OnButtonHomeClicked() {
    ViewCalls::PlayClickSound();
    const engine::Handle<ChallengeModeLosePopupUI> self(this);
    ViewCalls::ShowInterstitial(
        [self, ctx = _ctx] {
            // Unlike the replay, leaving needs a live popup, because LeaveTo() runs the unload
            // from that view. Without one nothing happens.
            if (self) {
                ChallengeExit::LeaveTo(*ctx, *self, ViewIds::HOME_MENU);
            }
        },
        "next_click");
}

}  // namespace Varnel
