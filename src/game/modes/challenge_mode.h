#pragma once

#include <string>
#include <vector>

#include "engine/core/class_event.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "game/content/minigame_config_so.h"
#include "game/modes/challenge_hints.h"
#include "game/playfield/base_game_mode.h"

namespace Varnel {

// The timed mode: each level names a target element and the elements to start from; the
// player crafts the target before a countdown of whole game seconds runs out. A win
// advances the saved level; a loss leaves the field as it is, so a revive plays on with
// the same pieces. The challenge screen starts the countdown once it has shown the level.
class ChallengeMode : public BaseGameMode, public IChallengeHints {
  public:
    static constexpr float INIT_TIME = 60.0f;
    static constexpr float BOOSTER_TIME = 30.0f;

    // The level being played; a new one at every entry into the mode.
    struct ChallengeSessionData {
        enum class EState { Playing = 0, Win = 1, Lose = 2 };

        int level = 0;
        float time = INIT_TIME;
        std::string targetElementId;
        // The elements of this attempt: the level's starting ones, then each one crafted.
        std::vector<std::string> elementList;
        EState state = EState::Playing;
        bool usedAddTimeBooster = false;
    };
    using EState = ChallengeSessionData::EState;

    // The time left, after every change.
    static inline engine::ClassEvent<float> OnTimeChanged;
    // A crafted element joined the attempt's list.
    static inline engine::ClassEvent<> OnNewElementUnlocked;

    // The challenge mode of the play field, or null without a field.
    static ChallengeMode* OfPlayField();

    EGameMode GameMode() const override { return EGameMode::Challenge; }
    // A new attempt at the saved level, a clear field, the challenge screen, the dots.
    void OnEnter() override;
    // Ends the countdown (no loss), clears the field, closes the screen.
    void OnExit() override;
    bool CanCombine(ElementObject* element1, ElementObject* element2,
                    ElementObject*& resultElement) override;
    void OnCombineSuccess(ElementObject* element1, ElementObject* element2,
                          ElementObject* resultElement) override;

    // A new attempt record from the saved level's row; past the table's last level, from
    // a row drawn at random. False (logged, no attempt) when the table is empty.
    bool Init();
    // The controller's Init stays reachable beside this one.
    using BaseGameMode::Init;
    const ChallengeSessionData& SessionData() const { return _sessionData; }

    void StartCountdown() override;
    void PauseCountdown() override;
    bool IsCountingDown() const;
    void UseAddTimeBooster();
    void Revive();
    void WinGame();
    void LoseGame();
    bool CanChangeState() const;
    bool IsTargetElement(const std::string& id) const;

    // The level table row of the attempt, or null without one.
    const MinigameConfigData* GetMiniGameLevel() const;

    // IChallengeHints
    std::string TargetElementId() const override { return _sessionData.targetElementId; }
    std::vector<RecipeElement> GetListStep() const override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    const MinigameConfigDic& LevelTable() const;
    int SavedLevel() const;
    bool IsChallengeCurrent() const;
    engine::Routine Countdown();
    void SetTime(float time);

    ChallengeSessionData _sessionData;
    engine::RoutineHandle _countdown;
};

}  // namespace Varnel
