/*
 * Runs the home screen. Opening it brings the locks, the daily card and the first-run tutorial in
 * line with saved progress, and starts the pulse of the mode buttons, which closing stops again. A
 * click on a mode passes its name to ModeEntry, checks the lock or today's result, and ends in a
 * toast, another screen or EnterMode, which loads the game scene. Progress, views and sound are
 * all reached through the scene context that the menu holds.
 */
#include "game/ui/home/home_menu.h"

#include "engine/core/game_object.h"
#include "engine/log.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/comfort/comfort_settings.h"
#include "framework/sound/sound_cues.h"
#include "framework/views/view_registry.h"
#include "game/content/view_ids.h"
#include "game/playfield/game_manager.h"
#include "game/playfield/scene_context.h"
#include "game/progress/daily_save_data.h"
#include "game/progress/hot_mode_save_data.h"
#include "game/progress/minigame_save_data.h"
#include "game/progress/user_data.h"
#include "game/ui/daily/daily_home_card.h"
#include "game/ui/home/home_tutorial_panel_ui.h"
#include "game/ui/home/mode_entry.h"
#include "services/ads/game_ads.h"

namespace Varnel {
namespace {

constexpr const char* CHALLENGE_OPEN_HINT = "Beat the clock to the target";
constexpr const char* HOT_OPEN_HINT = "Themed worlds to complete";

// Badge and hint are handled separately and either may be null, so a layout that lacks one still
// updates the other.
void ShowLock(engine::GameObject* badge, engine::Text* hint, bool locked, const char* lockedText,
              const char* openText) {
    if (badge) {
        badge->SetActive(locked);
    }
    if (hint) {
        hint->SetText(locked ? lockedText : openText);
    }
}

}  // namespace

// The pulse scales the button's parent, which leaves the button's own scale alone. Starting and
// stopping both come through here, so they act on the same object; a null button gives null.
engine::GameObject* HomeMenu::PulseTargetOf(engine::Button* button) {
    if (!button) {
        return nullptr;
    }
    return button->gameObject()->Parent();
}

void HomeMenu::OnOpen() {
    BaseUIView::OnOpen();
    Init();
}

void HomeMenu::OnClose() {
    KillButtonTween();
    BaseUIView::OnClose();
}

// The current mode is reset as well, so no mode counts as being played once the home screen is
// open.
void HomeMenu::Init() {
    RefreshLocks();
    RefreshDaily();
    CheckTutorial();
    _ctx->gameManager.CurGameMode = EGameMode::None;
}

// Index 0 marks a new player, who sees the panel while the buttons stay still; with any other
// index the panel is hidden and the buttons pulse.
void HomeMenu::CheckTutorial() {
    const bool newPlayer = _ctx->userData.TutorialIndex() == 0;
    if (engine::GameObject* panel = _goTutorial.Get()) {
        panel->SetActive(newPlayer);
    }
    PlayButtonAnim(!newPlayer);
}

// Running pulses are killed before anything else, so repeated calls do not stack them, and a call
// that starts none leaves the buttons at normal size.
void HomeMenu::PlayButtonAnim(bool isPlay) {
    KillButtonTween();
    if (!isPlay || Korvane::ComfortSettings::Current().ReducedMotion()) {
        return;
    }
    for (engine::Button* button : {_btnPlay.Get(), _btnMinigame.Get(), _btnHot.Get()}) {
        if (engine::GameObject* target = PulseTargetOf(button)) {
            // A loop count of -1 with Yoyo swings between the starting scale and PULSE_SCALE
            // without end, so the pulse runs until it is killed.
            engine::DOScale(target, PULSE_SCALE, PULSE_SECONDS)
                ->SetEase(engine::Ease::OutQuad)
                .SetLoops(-1, engine::LoopType::Yoyo);
        }
    }
}

void HomeMenu::KillButtonTween() {
    for (engine::Button* button : {_btnPlay.Get(), _btnMinigame.Get(), _btnHot.Get()}) {
        if (engine::GameObject* target = PulseTargetOf(button)) {
            engine::DOKill(target);
            // A killed tween stops wherever it was, so the scale is put back to 1; otherwise the
            // next pulse would start from a half-grown button.
            target->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        }
    }
}

bool HomeMenu::IsTutorialShown() const {
    return _goTutorial && _goTutorial->activeSelf();
}

HomeTutorialPanelUI* HomeMenu::TutorialPanel() const {
    return _goTutorial ? _goTutorial->GetComponent<HomeTutorialPanelUI>() : nullptr;
}

void HomeMenu::RefreshLocks() {
    ShowLock(_goMinigameLock.Get(), _txtMinigameHint.Get(), !_ctx->minigameSaveData.IsUnlockMode(),
             CHALLENGE_LOCKED_HINT, CHALLENGE_OPEN_HINT);
    ShowLock(_goHotLock.Get(), _txtHotHint.Get(), !_ctx->hotModeSaveData.IsUnlockMode(),
             HOT_LOCKED_HINT, HOT_OPEN_HINT);
}

void HomeMenu::RefreshDaily() {
    DailyHomeCard* card = _dailyCard.Get();
    if (!card) {
        return;
    }
    // The card needs both the daily record and a registered daily screen. The record may be null,
    // so it is dereferenced only once this has passed.
    const bool available =
        _ctx->dailySaveData != nullptr && _ctx->viewTemplates.Contains(ViewIds::DAILY_MENU);
    card->gameObject()->SetActive(available);
    if (available) {
        card->Refresh(*_ctx->dailySaveData, Today());
    }
}

void HomeMenu::EnterMode(EGameMode mode) {
    if (!ModeEntry::IsModeAvailable(*_ctx, mode)) {
        ModeEntry::ShowToast(*_ctx, ModeEntry::COMING_SOON_TOAST);
        return;
    }
    // The menu may be gone by the time loading finishes, so the callback keeps a handle and tests
    // it before closing. The mode changes either way.
    engine::Handle<HomeMenu> self = this;
    ModeEntry::LoadGameScene(_ctx->views, *this, this, [self, mode] {
        ModeEntry::ChangeGameMode(mode);
        if (self) {
            self->CloseSelf(false);
        }
    });
}

void HomeMenu::OnClickPlay() {
    ModeEntry::SelectMode(*_ctx, "end_less");
    EnterMode(EGameMode::Endless);
}

void HomeMenu::OnClickMinigame() {
    ModeEntry::SelectMode(*_ctx, "mini_game");
    MinigameSaveData& minigame = _ctx->minigameSaveData;
    // The click itself tries the unlock, and the lock is read again afterwards to see whether it
    // worked.
    minigame.TryUnlockMinigame();
    if (!minigame.IsUnlockMode()) {
        ModeEntry::ShowToast(*_ctx, MinigameSaveData::LOCKED_TOAST);
        return;
    }
    // The unlock may be new, and EnterMode can end in a toast with this menu still open, so badge
    // and hint are updated first.
    RefreshLocks();
    EnterMode(EGameMode::Challenge);
}

void HomeMenu::OnClickHot() {
    ModeEntry::SelectMode(*_ctx, "hot_craft");
    HotModeSaveData& hot = _ctx->hotModeSaveData;
    // A player who qualifies but has not unlocked the mode yet passes this check, and the unlock
    // is saved further down.
    if (!hot.IsUnlockMode() && !hot.CanUnlockHotMode()) {
        ModeEntry::ShowToast(*_ctx, HotModeSaveData::LOCKED_TOAST);
        return;
    }
    // Checked before the unlock is saved: a build without the mode keeps it as it was.
    if (!ModeEntry::IsModeAvailable(*_ctx, EGameMode::HotMode)) {
        ModeEntry::ShowToast(*_ctx, ModeEntry::COMING_SOON_TOAST);
        return;
    }
    if (!hot.IsUnlockMode()) {
        hot.SetIsUnlockMode(true);
    }
    CloseSelf(false);
    // Leads to the mode's own screen, not straight to the game scene as EnterMode does.
    ModeEntry::OpenOrComingSoon(*_ctx, ModeEntry::ScreenOf(EGameMode::HotMode));
}

void HomeMenu::OnClickDaily() {
    ModeEntry::SelectMode(*_ctx, "daily");
    const DailySaveData* daily = _ctx->dailySaveData;
    if (!daily) {
        engine::Log::Error("HomeMenu: there is no daily element progress");
        return;
    }
    // Once today has a result, the click opens the calendar instead of the puzzle.
    if (daily->ResultOn(Today())) {
        ModeEntry::OpenOrComingSoon(*_ctx, ViewIds::DAILY_CALENDAR_POPUP);
        return;
    }
    EnterMode(EGameMode::Daily);  // says "Coming soon" in a build without the play field
}

void HomeMenu::OnClickLibrary() {
    _ctx->sound.PlayButtonClickSFX();
    ModeEntry::OpenOrComingSoon(*_ctx, ViewIds::LIBRARY_MENU);
}

void HomeMenu::OnClickProfile() {
    _ctx->sound.PlayButtonClickSFX();
    // The callback copies the context pointer and not the menu, so it can still open the profile
    // if the menu has closed in the meantime.
    auto openProfile = [ctx = _ctx] { ModeEntry::OpenOrComingSoon(*ctx, ViewIds::PROFILE_POPUP); };
    _ctx->ads.ShowAdUnit(openProfile, "profile", nullptr, false);
}

void HomeMenu::OnClickSetting() {
    _ctx->sound.PlayButtonClickSFX();
    ModeEntry::OpenOrComingSoon(*_ctx, ViewIds::SETTING_POPUP);
}

}  // namespace Varnel
