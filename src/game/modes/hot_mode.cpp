/*
 * Plays one themed level with that level's own recipes. Init builds a fresh session from the
 * manager's current level, successful drops add finds to it, and WinGame fires when the list is
 * long enough. Winning has two stages: the state and the record change at once, while ShowWin
 * swaps the screens after a delay during which touches are locked. EndWinShow undoes that delay
 * and lock, and both ShowWin and OnExit go through it.
 */
#include "game/modes/hot_mode.h"

#include "engine/core/game_object.h"
#include "engine/log.h"
#include "framework/core/invoke_delay.h"
#include "framework/haptics/haptic_cues.h"
#include "framework/haptics/vibration_manager.h"
#include "framework/views/ui_manager.h"
#include "game/content/view_ids.h"
#include "game/playfield/dot_animation_controller.h"
#include "game/playfield/element_object.h"
#include "game/playfield/game_manager.h"
#include "game/playfield/game_mode_controller.h"
#include "game/playfield/hot_mode_manager.h"
#include "game/playfield/optional_views.h"
#include "game/progress/hot_mode_save_data.h"
#include "services/ads/game_ads.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/game_analytics.h"

namespace Varnel {

void HotMode::Init() {
    const HotModeManager& manager = Managers().hotModeManager;
    _curLevelData = manager.GetLevelConfigData(manager.CurLevel());
    // A new session starts in the Playing state, which is what lets WinGame work again after an
    // earlier win.
    _sessionData = HotSessionData{};
    // For an unknown level the session keeps its defaults, with an empty element list, and the
    // null _curLevelData keeps the win test from passing.
    if (_curLevelData) {
        _sessionData.level = _curLevelData->Id;
        _sessionData.elementList = _curLevelData->StartElementList;
    } else {
        engine::Log::Error("HotMode: there is no hot craft level ", manager.CurLevel());
    }
    Managers().gameManager.CurGameMode = EGameMode::HotMode;
}

void HotMode::OnEnter() {
    Init();
    if (GameModeController* controller = Controller()) {
        controller->ClearAll();
    }
    OptionalViews::Open(ViewIds::HOT_MENU);
    if (DotAnimationController* dots = Dots()) {
        dots->CalcExcludePos();
        dots->InitDot();
    }
}

void HotMode::OnExit() {
    // Leaving during the win delay must cancel it; otherwise ShowWin would clear the field and
    // open its popup over the next mode, and touches would stay locked until then.
    EndWinShow();
    if (GameModeController* controller = Controller()) {
        controller->ClearAll();
    }
    OptionalViews::Close(ViewIds::HOT_MENU);
}

bool HotMode::CanCombine(ElementObject* element1, ElementObject* element2,
                         ElementObject*& resultElement) {
    // Cleared first, so that the exit for an unknown level hands out no piece.
    resultElement = nullptr;
    const HotModeLevelConfigData* level =
        Managers().hotModeManager.GetLevelConfigData(_sessionData.level);
    if (!level) {
        engine::Log::Error("HotMode: no hot craft level ", _sessionData.level, " to combine in");
        return false;
    }
    return Managers().gameManager.TryCombine(element1, element2, resultElement,
                                             level->RecipeUsedInData);
}

void HotMode::OnCombineSuccess(ElementObject*, ElementObject*, ElementObject* resultElement) {
    if (!resultElement) {
        return;
    }
    // Listeners hear of the find before the win test, so a progress display can be full by the
    // time the win delay starts.
    if (_sessionData.TryAddNewElement(resultElement->Id())) {
        OnNewElementUnlocked.Invoke();
    }
    // Counts only, starting elements included. At least, not exactly: a level whose
    // in-game list is no longer than its start would otherwise be lost for good by a first
    // combination that finds something new.
    if (_curLevelData &&
        _sessionData.elementList.size() >= _curLevelData->IngameElementList.size()) {
        WinGame();
    }
}

void HotMode::OnCombineFailed(ElementObject* element1, ElementObject* element2) {
    Korvane::HapticCues().Haptic(Korvane::VibrationManager::EHapticType::MediumImpact);
    if (!element1 || !element2) {
        return;
    }
    // Moved before the animation starts, so the piece shrinks at the dragged piece's place.
    element2->transform().SetPosition(element1->transform().Position());
    element2->ReturnToPoolAnim();
}

bool HotMode::CanChangeState() const {
    return Managers().gameManager.CurGameMode == EGameMode::HotMode &&
           _sessionData.state == HotSessionData::EState::Playing;
}

void HotMode::WinGame() {
    if (!CanChangeState()) {
        return;
    }
    // Changed before anything else, so another success during the delay fails CanChangeState and
    // can't record the win twice.
    _sessionData.state = HotSessionData::EState::Win;
    // Kept with the record at once, as the win is decided: the selection marks the theme.
    if (HotModeSaveData::IsSingletonAlive()) {
        HotModeSaveData::I()->CompleteLevel(_sessionData.level);
    }
    if (_curLevelData) {
        services::GameAnalytics().LogLevelCompletedEvent(_curLevelData->ThemeName);
    }
    // The player sees what the last combination made, and the bar full, before the popup.
    if (Korvane::UIManager* views = Korvane::UIManager::I()) {
        // The lock is taken in this mode's name; EndWinShow releases it with the same argument.
        views->DisableInteract(this);
    }
    // The delayed call holds a handle instead of a bare pointer, so it does nothing if the mode is
    // destroyed meanwhile.
    const engine::Handle<HotMode> self(this);
    _winShow = Korvane::InvokeDelay(this, WIN_SHOW_SECONDS, [self] {
        if (self) {
            self->ShowWin();
        }
    });
    if (_winShow.IsNone()) {
        ShowWin();  // an inactive mode starts no routine
    }
}

void HotMode::EndWinShow() {
    // Also reached from OnExit when no win is pending, so it must not assume a running delay.
    StopRoutine(_winShow);
    _winShow = {};
    if (Korvane::UIManager* views = Korvane::UIManager::I()) {
        views->EnableInteract(this);
    }
}

void HotMode::ShowWin() {
    // Touches are unlocked before the popup opens, so the player can use it.
    EndWinShow();
    if (GameModeController* controller = Controller()) {
        controller->ClearAll();
    }
    OptionalViews::Open(ViewIds::HOT_CRAFT_THEME_SHOW_POPUP_UI);
    OptionalViews::Close(ViewIds::HOT_MENU);
    services::DirectAds().LoadBannerAds(false);
}

}  // namespace Varnel
