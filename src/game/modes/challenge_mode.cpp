/*
 * Runs one timed attempt at a time, kept in `_sessionData`. OnEnter builds it through Init and
 * opens the screen, StartCountdown runs the clock, and a successful craft arrives in
 * OnCombineSuccess, which wins on the target; a clock that runs out ends in LoseGame. Both endings
 * pass CanChangeState, so an attempt is settled once, until Revive sets it back to Playing. Revive
 * does not start the clock: that takes another StartCountdown.
 */
#include "game/modes/challenge_mode.h"

#include <algorithm>
#include <iterator>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/log.h"
#include "game/content/all_config.h"
#include "game/content/view_ids.h"
#include "game/playfield/dot_animation_controller.h"
#include "game/playfield/element_object.h"
#include "game/playfield/game_manager.h"
#include "game/playfield/game_mode_controller.h"
#include "game/playfield/optional_views.h"
#include "game/progress/minigame_save_data.h"
#include "game/progress/user_data.h"
#include "services/ads/game_ads.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/game_analytics.h"

namespace Varnel {
namespace {

// Counts active children only, so a holder whose dots are all inactive reads as empty and OnEnter
// lays out dots again.
size_t ActiveDotCount(const DotAnimationController& dots) {
    const engine::GameObject* holder = dots.TfDotHolder();
    if (!holder) {
        return 0;
    }
    return static_cast<size_t>(std::count_if(holder->Children().begin(), holder->Children().end(),
                                             [](const auto& dot) { return dot->activeSelf(); }));
}

// A result popup takes the screen's place: the collapsible banner is built again.
void LoadBannerAds() {
    services::DirectAds().LoadBannerAds(false);
}

}  // namespace

// Also null when the field's challenge controller is of another type, since the cast then fails.
ChallengeMode* ChallengeMode::OfPlayField() {
    GameModeController* field = GameModeController::I();
    return field ? dynamic_cast<ChallengeMode*>(field->ChallengeMode()) : nullptr;
}

void ChallengeMode::Awake() {
    engine::Handle<ChallengeMode> self(this);
    SetChallengeHints([self]() -> IChallengeHints* { return self.Get(); });
}

void ChallengeMode::OnDestroy() {
    // An empty function makes ChallengeHints() return null from here on.
    SetChallengeHints({});
}

void ChallengeMode::OnEnter() {
    // Comes before the screen opens, so the screen finds the new attempt's data.
    Init();
    if (GameModeController* controller = Controller()) {
        controller->ClearAll();
    }
    OptionalViews::Open(ViewIds::CHALLENGE_MODE_MENU_UI);
    if (DotAnimationController* dots = Dots()) {
        dots->CalcExcludePos();
        // Every next level and replay enters again: the dots laid out once stay, rather
        // than another set piling up each time.
        if (ActiveDotCount(*dots) == 0) {
            dots->InitDot();
        }
    }
}

void ChallengeMode::OnExit() {
    // A countdown left running would tick on into the next attempt's record.
    PauseCountdown();
    if (GameModeController* controller = Controller()) {
        controller->ClearAll();
    }
    OptionalViews::Close(ViewIds::CHALLENGE_MODE_MENU_UI);
}

bool ChallengeMode::Init() {
    // The old clock must stop before the record is replaced, or it would tick on the new attempt.
    PauseCountdown();
    const MinigameConfigDic& table = LevelTable();
    if (table.empty()) {
        engine::Log::Error("ChallengeMode: no challenge levels to play");
        _sessionData = {};
        return false;
    }
    auto row = table.find(SavedLevel());
    if (row == table.end()) {
        // Past the last authored level: any level of the table, still counted as the next.
        row = std::next(table.begin(), engine::Random::Range(0, static_cast<int>(table.size())));
    }
    const MinigameConfigData& level = row->second;
    // `level.level` is the row played, while the saved level keeps counting. With 100 levels and a
    // saved level of 120, the attempt may play level 37, and a win still saves 121.
    _sessionData = ChallengeSessionData{.level = level.level,
                                        .time = INIT_TIME,
                                        .targetElementId = level.targetElementId,
                                        .elementList = level.elementIdList};
    engine::Log::Info("CHALLENGE level ", SavedLevel(), " plays level ", level.level, ", target ",
                      level.targetElementId);
    return true;
}

bool ChallengeMode::CanCombine(ElementObject* element1, ElementObject* element2,
                               ElementObject*& resultElement) {
    return CombineByCatalogue(element1, element2, resultElement);
}

void ChallengeMode::OnCombineSuccess(ElementObject* element1, ElementObject* element2,
                                     ElementObject* resultElement) {
    if (!element1 || !element2 || !resultElement) {
        return;
    }
    const std::string& id = resultElement->Id();
    std::vector<std::string>& list = _sessionData.elementList;
    // A repeated craft adds nothing and raises no event, but the target check below still runs for
    // it.
    if (std::find(list.begin(), list.end(), id) == list.end()) {
        list.push_back(id);
        OnNewElementUnlocked.Invoke();
    }
    if (!IsTargetElement(id)) {
        return;  // crafted for this attempt only
    }
    // Saved before WinGame, which clears the field these pieces lie on.
    Managers().userData.SaveRecipe(id, element1->Id(), element2->Id());
    WinGame();
}

// --- the countdown -----------------------------------------------------------------------

void ChallengeMode::StartCountdown() {
    PauseCountdown();
    // Set before the routine starts, because Countdown and CanChangeState both require the
    // challenge to be the current mode.
    Managers().gameManager.CurGameMode = EGameMode::Challenge;
    _countdown = StartRoutine(Countdown());
}

void ChallengeMode::PauseCountdown() {
    // The time left stays in the session, so StartCountdown resumes from it. The unfinished second
    // is not charged: paused 0.6 s into a tick at 42, the clock resumes at 42.
    if (!_countdown.IsNone()) {
        StopRoutine(_countdown);
        _countdown = {};
    }
}

bool ChallengeMode::IsCountingDown() const {
    // A routine that ended by itself leaves the handle set, so the handle alone does not prove
    // that the clock is running.
    return !_countdown.IsNone() && engine::Runtime::Current() &&
           engine::Runtime::Current()->routines().IsRunning(_countdown);
}

engine::Routine ChallengeMode::Countdown() {
    // The conditions are checked between ticks, so 60 s takes 60 waits. A win or a change of mode
    // also ends the loop and reaches LoseGame, where CanChangeState turns it away.
    while (_sessionData.time > 0.0f && _sessionData.state == EState::Playing &&
           IsChallengeCurrent()) {
        co_await engine::WaitForSeconds{1.0};
        SetTime(_sessionData.time - 1.0f);
    }
    OnTimeChanged.Invoke(_sessionData.time);
    LoseGame();
}

void ChallengeMode::SetTime(float time) {
    _sessionData.time = time;
    OnTimeChanged.Invoke(time);
}

void ChallengeMode::UseAddTimeBooster() {
    // Set before SetTime, so listeners to OnTimeChanged already see the booster as used.
    _sessionData.usedAddTimeBooster = true;
    // Added to what is left with no upper limit: 50 s becomes 80 s, more than an attempt starts
    // with.
    SetTime(_sessionData.time + BOOSTER_TIME);
}

void ChallengeMode::Revive() {
    const GameModeController* controller = Controller();
    engine::Log::Info("CHALLENGE continues at ", INIT_TIME, " s with ",
                      controller ? controller->Pieces().size() : 0, " pieces on the field");
    // The state must be Playing again before the clock starts, or Countdown would leave its loop
    // at once. The crafted elements stay in the list.
    _sessionData.state = EState::Playing;
    _sessionData.usedAddTimeBooster = false;
    SetTime(INIT_TIME);
    services::GameAnalytics().LogFailedChallengeEvent(std::to_string(SavedLevel()));
}

// --- win and loss ------------------------------------------------------------------------

bool ChallengeMode::CanChangeState() const {
    // Until the challenge is the current game mode, which StartCountdown ensures, neither a win
    // nor a loss is accepted.
    return IsChallengeCurrent() && _sessionData.state == EState::Playing;
}

void ChallengeMode::WinGame() {
    if (!CanChangeState()) {
        return;  // a second target in the same attempt does not win twice
    }
    _sessionData.state = EState::Win;
    if (GameModeController* controller = Controller()) {
        controller->ClearAll();
    }
    // Read before the saved level advances, so the event names the level just won.
    const int level = SavedLevel();
    services::GameAnalytics().LogPassChallengeEvent(std::to_string(level));
    Managers().minigameSaveData.SetCurLevel(level + 1);
    OptionalViews::Open(ViewIds::CHALLENGE_MODE_WIN_POPUP_UI);
    LoadBannerAds();
}

void ChallengeMode::LoseGame() {
    if (!CanChangeState()) {
        return;
    }
    _sessionData.state = EState::Lose;
    engine::Log::Info("CHALLENGE lost level ", SavedLevel());
    // The pieces stay: a revive plays on with them.
    OptionalViews::Open(ViewIds::CHALLENGE_MODE_LOSE_POPUP_UI);
    LoadBannerAds();
}

bool ChallengeMode::IsTargetElement(const std::string& id) const {
    return id == _sessionData.targetElementId;
}

const MinigameConfigData* ChallengeMode::GetMiniGameLevel() const {
    const MinigameConfigDic& table = LevelTable();
    // Looks up the level played, not the saved one, which has no row once it is past the end of
    // the table.
    const auto row = table.find(_sessionData.level);
    return row == table.end() ? nullptr : &row->second;
}

const MinigameConfigDic& ChallengeMode::LevelTable() const {
    return Managers().allConfig.MinigameConfigDic();
}

int ChallengeMode::SavedLevel() const {
    return Managers().minigameSaveData.CurLevel();
}

bool ChallengeMode::IsChallengeCurrent() const {
    return Managers().gameManager.CurGameMode == EGameMode::Challenge;
}

std::vector<RecipeElement> ChallengeMode::GetListStep() const {
    const MinigameConfigData* level = GetMiniGameLevel();
    // Without a row the caller gets an empty list rather than a null to check.
    return level ? level->HintStepList : std::vector<RecipeElement>{};
}

}  // namespace Varnel
