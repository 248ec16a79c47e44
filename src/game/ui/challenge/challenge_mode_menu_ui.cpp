/*
 * Drives the screen shown while a challenge attempt is played. SetParts wires the widgets, OnOpen
 * subscribes to the mode's events, and SetData refills everything from the attempt's session data
 * and decides when the countdown starts. The attempt is looked up through
 * ChallengeMode::OfPlayField at each use rather than stored, because it can be gone by the time a
 * routine or an ad callback runs. Two routines run alongside: one waits for the intro to finish,
 * the other for the hint pulse, and each is stopped before it is started again.
 */
#include "game/ui/challenge/challenge_mode_menu_ui.h"
#include "game/playfield/scene_context.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/if_alive.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/views/ui_manager.h"
#include "game/modes/challenge_mode.h"
#include "game/playfield/game_manager.h"
#include "game/playfield/game_mode_controller.h"
#include "game/progress/minigame_save_data.h"
#include "game/ui/challenge/challenge_exit.h"
#include "game/ui/challenge/challenge_look.h"
#include "game/ui/challenge/challenge_mode_menu_animation_ui.h"
#include "game/ui/element/hint_step_popup.h"
#include "game/ui/element/icon_markup.h"
#include "game/ui/element/view_calls.h"
#include "game/ui/endless/element_panel_ui.h"
#include "game/ui/endless/element_search.h"
#include "game/ui/endless/field_rects_publisher.h"
#include "game/ui/endless/number_text.h"
#include "game/ui/popups/click_binding.h"
#include "game/ui/popups/popup_motion.h"

namespace Varnel {
namespace {

// The attempt's elements matching a search, by their names in the current table: a
// search never offers an element the attempt does not hold.
std::vector<std::string> SearchAttempt(const GameManager& manager, std::string_view text) {
    // With no attempt on the play field the search simply finds nothing.
    const ChallengeMode* mode = ChallengeMode::OfPlayField();
    if (!mode) {
        return {};
    }
    return SearchIdsByCurrentNames(mode->SessionData().elementList, manager, text);
}

}  // namespace

// Needs _ctx to be set already: the search source keeps a reference to its game manager, and the
// publisher receives the context itself.
void ChallengeModeMenuUI::SetParts(Parts parts) {
    if (parts.panel) {
        parts.panel->SetSearchSource([&manager = _ctx->gameManager](std::string_view text) {
            return SearchAttempt(manager, text);
        });
    }
    // Pieces dropped on the panel are deleted, the dots keep off it, and pieces keep
    // clear of it and of the other controls.
    gameObject()->AddComponent<FieldRectsPublisher>()->SetParts(*_ctx, parts.panel.Get(),
                                                                parts.fieldCovers);
    const std::pair<engine::Button*, void (ChallengeModeMenuUI::*)()> bindings[] = {
        {parts.home.Get(), &ChallengeModeMenuUI::OnButtonHomeClicked},
        {parts.clear.Get(), &ChallengeModeMenuUI::OnButtonClearClicked},
        {parts.setting.Get(), &ChallengeModeMenuUI::OnButtonSettingClicked},
        {parts.hint.Get(), &ChallengeModeMenuUI::OnButtonHintClicked},
        {parts.timeAds.Get(), &ChallengeModeMenuUI::OnButtonTimeAdsClicked}};
    // A part the builder left empty gives a null button here and is skipped, so a layout may omit
    // any of these controls.
    for (const auto& [button, handler] : bindings) {
        if (button) {
            BindClick(*button, this, handler);
        }
    }
    // Moved last, because the panel, the cover list and the buttons are all read from `parts`
    // above.
    _parts = std::move(parts);
}

// Does nothing when the screen is not shown, so callers need not check first.
void ChallengeModeMenuUI::RefreshIfShown(Korvane::UIManager& views, bool isPlayAnimation) {
    Korvane::BaseUIView* screen = nullptr;
    if (views.IsSpecificViewShown(IDENTIFIER, screen)) {
        if (auto* menu = dynamic_cast<ChallengeModeMenuUI*>(screen)) {
            menu->SetData(isPlayAnimation);
        }
    }
}

// --- opening and closing -----------------------------------------------------------------

void ChallengeModeMenuUI::OnOpen() {
    BaseUIView::OnOpen();
    ViewCalls::ShowScreenBanner();
    const engine::Handle<ChallengeModeMenuUI> self(this);
    // Clearing first keeps a repeated open from subscribing the handlers twice, which would run
    // them twice per event.
    _whileOpen.Clear();
    _whileOpen.Add(ChallengeMode::OnNewElementUnlocked,
                   engine::IfAlive(self, &ChallengeModeMenuUI::OnSessionElementAdded));
    _whileOpen.Add(ChallengeMode::OnTimeChanged,
                   engine::IfAlive(self, &ChallengeModeMenuUI::UpdateTimeText));
    SetData(true);
}

void ChallengeModeMenuUI::OnClose() {
    _whileOpen.Clear();
    if (engine::Button* hint = _parts.hint.Get()) {
        PopupMotion::StopPulse(*hint->gameObject());
    }
    BaseUIView::OnClose();
}

// With no attempt being played this logs an error and leaves the screen as it was. Otherwise it
// also makes Challenge the manager's current mode, so a refill is more than a visual update.
void ChallengeModeMenuUI::SetData(bool isPlayAnimation) {
    ChallengeMode* mode = ChallengeMode::OfPlayField();
    if (!mode) {
        engine::Log::Error("Challenge screen: no challenge is being played");
        return;
    }
    GameManager& manager = _ctx->gameManager;
    manager.CurGameMode = EGameMode::Challenge;
    const ChallengeMode::ChallengeSessionData& session = mode->SessionData();
    const ElementInfo* target = manager.GetElementInfo(session.targetElementId);
    // Emptied first so that a target id the manager does not know leaves no element from the
    // previous level; the name and icon below then become blank.
    _elementInfo.reset();
    if (target) {
        _elementInfo = *target;
    }
    if (ElementPanelUI* panel = _parts.panel.Get()) {
        panel->Init(panel->SearchResults());
    }
    UpdateButtonTimeAds();
    // Must come before the intro is shown, which copies its time from this label.
    UpdateTimeText(session.time);
    if (engine::Text* level = _parts.level.Get()) {
        level->SetText("Level " + std::to_string(_ctx->minigameSaveData.CurLevel()));
    }
    if (engine::Text* name = _parts.targetName.Get()) {
        name->SetText(_elementInfo ? _elementInfo->name : "");
    }
    if (engine::Text* icon = _parts.targetIcon.Get()) {
        icon->SetText(_elementInfo ? SpriteMarkup(_elementInfo->symbolIndex) : "");
    }

    // A refill can arrive while an earlier intro is still awaited. Without this stop the old wait
    // would also start the countdown.
    StopRoutine(_introWait);
    ChallengeModeMenuAnimationUI* intro = _parts.animation.Get();
    if (isPlayAnimation && intro) {
        intro->Show(target, _parts.timeLeft ? _parts.timeLeft->text() : "");
        _introWait = StartRoutine(StartCountdownAfterIntro());
    } else {
        // Hides an intro left over from an earlier refill, since the clock starts at once on this
        // path.
        if (intro) {
            intro->gameObject()->SetActive(false);
        }
        mode->StartCountdown();
    }
    RestartHintDelay();
}

// The wait also ends when the intro object is gone, so a destroyed intro cannot hold the clock
// back. The attempt is looked up only after the wait, as it may have ended meanwhile.
engine::Routine ChallengeModeMenuUI::StartCountdownAfterIntro() {
    const engine::Handle<ChallengeModeMenuAnimationUI> intro = _parts.animation;
    co_await engine::WaitUntil([intro] { return !intro || !intro->IsPlaying(); });
    if (ChallengeMode* mode = ChallengeMode::OfPlayField()) {
        mode->StartCountdown();
    }
}

void ChallengeModeMenuUI::UpdateTimeText(float time) {
    if (engine::Text* text = _parts.timeLeft.Get()) {
        text->SetText(FormatNumber(time) + "s");
    }
}

// The button is hidden as well when no attempt is being played.
void ChallengeModeMenuUI::UpdateButtonTimeAds() {
    const ChallengeMode* mode = ChallengeMode::OfPlayField();
    if (engine::Button* button = _parts.timeAds.Get()) {
        button->gameObject()->SetActive(mode && !mode->SessionData().usedAddTimeBooster);
    }
}

// A newly found element also restarts the wait for the hint, so the pulse comes only after a
// stretch without discoveries.
void ChallengeModeMenuUI::OnSessionElementAdded() {
    const ChallengeMode* mode = ChallengeMode::OfPlayField();
    ElementPanelUI* panel = _parts.panel.Get();
    if (mode && panel) {
        panel->RefreshAfterDiscovery();
    }
    RestartHintDelay();
}

// --- the hint pulse ----------------------------------------------------------------------

void ChallengeModeMenuUI::RestartHintDelay() {
    // Stopping the old routine leaves a single delay running; otherwise an earlier one could start
    // the pulse too soon.
    StopRoutine(_coroutineShowHint);
    _coroutineShowHint = StartRoutine(HintDelay());
}

// Stops any running pulse, waits, then starts it again. The wait is made of one-second steps: with
// a delay of 3, `left` goes 3, 2, 1 and the pulse starts after three waits.
engine::Routine ChallengeModeMenuUI::HintDelay() {
    const engine::Handle<engine::Button> hint = _parts.hint;
    if (hint) {
        PopupMotion::StopPulse(*hint->gameObject());
    }
    for (int left = ChallengeLook::HINT_DELAY_SECONDS; left > 0; --left) {
        co_await engine::WaitForSeconds{1.0};
    }
    // Checked again because the button may have gone during the wait.
    if (hint) {
        PopupMotion::StartPulse(*hint->gameObject());
    }
}

// --- buttons -----------------------------------------------------------------------------

void ChallengeModeMenuUI::OnButtonHomeClicked() {
    ViewCalls::PlayClickSound();
    const engine::Handle<ChallengeModeMenuUI> self(this);
    // The screen is left only from the ad's callback, and IfAlive drops that call if the screen
    // has been destroyed by then.
    ViewCalls::ShowInterstitial(engine::IfAlive(self, &ChallengeModeMenuUI::GoHome),
                                "home_mini_game");
}

void ChallengeModeMenuUI::GoHome() {
    ChallengeExit::LeaveTo(*_ctx, *this, ViewIds::HOME_MENU);
}

void ChallengeModeMenuUI::OnButtonClearClicked() {
    ViewCalls::PlayClickSound();
    // Nothing is cleared here; the click only opens the notice popup.
    _ctx->views.Open(ViewIds::CLEAR_NOTICE_POPUP);
    ViewCalls::LoadBannerAds(false);
}

void ChallengeModeMenuUI::OnButtonSettingClicked() {
    ViewCalls::PlayClickSound();
    _ctx->views.Open(ViewIds::SETTING_POPUP);
}

void ChallengeModeMenuUI::OnButtonHintClicked() {
    ViewCalls::PlayClickSound();
    const engine::Handle<ChallengeModeMenuUI> self(this);
    ViewCalls::ShowRewardVideo(
        [self] {
            // The reward may come after the player has left the level.
            if (!self || !self->gameObject()->activeSelf() || !ChallengeMode::OfPlayField()) {
                return;
            }
            // Open can yield null, in which case the reward shows no hint.
            if (auto* popup = self->_ctx->views.Open<HintStepPopup>(HintStepPopup::IDENTIFIER)) {
                popup->SetData(EGameMode::Challenge);
            }
        },
        "");
}

void ChallengeModeMenuUI::OnButtonTimeAdsClicked() {
    const engine::Handle<ChallengeModeMenuUI> self(this);
    ViewCalls::ShowRewardVideo(
        [self] {
            // The reward may come after the attempt ended or the screen closed.
            ChallengeMode* mode = ChallengeMode::OfPlayField();
            // Tested when the reward arrives, not at the click, so two videos started for one
            // attempt cannot add time twice.
            if (!mode || mode->SessionData().usedAddTimeBooster) {
                return;
            }
            mode->UseAddTimeBooster();
            // The time goes to the attempt whether or not the screen still exists; only the button
            // update needs the screen.
            if (self) {
                self->UpdateButtonTimeAds();
            }
        },
        "");
}

}  // namespace Varnel
