#pragma once

#include "engine/core/routine.h"

#include "engine/core/class_event.h"
#include "engine/core/event.h"
#include "game/content/hot_mode_level_config_so.h"
#include "game/modes/hot_session_data.h"
#include "game/playfield/base_game_mode.h"

namespace Varnel {

// The themed level mode: combinations use only the level's own recipes, a drop that makes
// nothing removes the piece that was hit, and the level is won once the session holds as
// many elements as the level's in-game list. No clock, no losing, no score: nothing of a
// session reaches the player record.
class HotMode : public BaseGameMode {
  public:
    // The session found an element it did not hold.
    static inline engine::ClassEvent<> OnNewElementUnlocked;

    EGameMode GameMode() const override { return EGameMode::HotMode; }
    // A new session of the manager's level; element lookups switch to the hot craft table;
    // the field is cleared and the play screen opened.
    void OnEnter() override;
    void OnExit() override;
    bool CanCombine(ElementObject* element1, ElementObject* element2,
                    ElementObject*& resultElement) override;
    void OnCombineSuccess(ElementObject* element1, ElementObject* element2,
                          ElementObject* resultElement) override;
    // A medium haptic; the piece that was dropped on moves to the dragged one and shrinks
    // away into its pool. The dragged piece stays.
    void OnCombineFailed(ElementObject* element1, ElementObject* element2) override;

    // Starts the session of the manager's current level.
    void Init();
    // The controller's Init stays reachable beside this one.
    using BaseGameMode::Init;
    // The last find and the full bar stay on screen this long (game seconds, touches
    // locked) before the win takes the field away.
    static constexpr float WIN_SHOW_SECONDS = 1.2f;

    // Once per session, while this mode is current: the session is won at once; after
    // WIN_SHOW_SECONDS the field clears, the theme popup opens and the play screen closes.
    void WinGame();
    bool CanChangeState() const;

    const HotSessionData& SessionData() const { return _sessionData; }
    // The level being played; null before the first session or for a level the table
    // lacks.
    const HotModeLevelConfigData* CurLevelData() const { return _curLevelData; }

  private:
    void ShowWin();
    void EndWinShow();

    const HotModeLevelConfigData* _curLevelData = nullptr;
    engine::RoutineHandle _winShow;
    HotSessionData _sessionData;
};

}  // namespace Varnel
