#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "framework/core/singleton.h"
#include "game/progress/daily_puzzles.h"

namespace Varnel {

// The daily puzzles of the loaded catalogue, worked out once per run and again whenever
// the catalogue is replaced (its pair index changes).
class DailyBook : public Korvane::Singleton<DailyBook> {
  public:
    // Null, with an error line, while no catalogue is loaded.
    const DailyPuzzles* Puzzles();
    // The puzzle of `date`; nothing without a catalogue or a pool.
    std::optional<DailyPuzzle> PuzzleOn(CalendarDate date);

  private:
    std::unique_ptr<DailyPuzzles> _puzzles;
    uint64_t _serial = 0;
    // The last day asked for, as its par takes a search to work out.
    std::optional<std::pair<int, DailyPuzzle>> _lastDay;
};

}  // namespace Varnel
