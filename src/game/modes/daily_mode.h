#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/class_event.h"
#include "engine/core/event.h"
#include "game/content/element_hint_search.h"
#include "game/playfield/base_game_mode.h"
#include "game/progress/calendar_date.h"
#include "game/progress/daily_puzzles.h"

namespace Varnel {

// The daily element: today's target crafted from the four basics on a field of its own
// (the panel holds the basics and what was made on the way, not the collection), with no
// clock. Every drop of one piece on another is a try. What is made unlocks in the
// collection as in the endless game. Making the target records the day's result (once a
// day) and opens the result card. Leaving and coming back the same day goes on with the
// same panel and count.
class DailyMode : public BaseGameMode {
  public:
    // The tries or the panel of the day in play changed.
    static inline engine::ClassEvent<> OnAttemptChanged;

    struct Session {
        CalendarDate date;
        std::optional<DailyPuzzle> puzzle;
        int tries = 0;
        std::vector<std::string> elements;
        bool solved = false;
        // The day's result was recorded by this play (false for a second play that day).
        bool recorded = false;
    };

    // The daily mode of the play field, or null without a field.
    static DailyMode* OfPlayField();

    EGameMode GameMode() const override { return EGameMode::Daily; }
    // Today's puzzle and attempt, a clear field, the daily screen, the dots.
    void OnEnter() override;
    void OnExit() override;
    bool CanCombine(ElementObject* element1, ElementObject* element2,
                    ElementObject*& resultElement) override;
    void OnCombineSuccess(ElementObject* element1, ElementObject* element2,
                          ElementObject* resultElement) override;
    // A find of the collection chimes as in the endless game.
    const char* CombineSound(const ElementObject& resultElement) const override;

    // Takes today's puzzle and attempt; false (logged) without a puzzle.
    bool BeginToday();
    const Session& SessionData() const { return _session; }
    // The next combination of a short route to the target from the panel.
    std::optional<HintPair> NextStep() const;

  private:
    bool IsDailyCurrent() const;
    void Solve();

    Session _session;
};

}  // namespace Varnel
