/*
 * Keeps the puzzle set of the current catalogue and the last day's answer. PuzzleOn goes through
 * Puzzles first, so a replaced catalogue clears the remembered day before it can be read.
 */
#include "game/progress/daily_book.h"

#include "engine/log.h"
#include "engine/paths.h"
#include "game/content/all_ages_policy.h"
#include "game/content/all_config.h"

namespace Varnel {

const DailyPuzzles* DailyBook::Puzzles() {
    const AllConfig* config = AllConfig::I();
    if (!config) {
        engine::Log::Error("Daily element: no catalogue loaded");
        return nullptr;
    }
    const RecipePairIndex& index = config->RecipeUsedInConfig().PairIndex();
    // The null test covers the first call, when the stored serial is still its initial 0. A
    // rebuild destroys the old set, so pointers returned earlier no longer hold.
    if (!_puzzles || _serial != index.Serial()) {
        _puzzles =
            std::make_unique<DailyPuzzles>(config->ElementConfig().ElementData().elementDic, index,
                                           LoadAllAgesPolicy(engine::Paths::ContentDir()));
        _serial = index.Serial();
        // The remembered answer came from the old pool and may differ in the new one.
        _lastDay.reset();
        engine::Log::Info("DAILY pool of ", _puzzles->Pool().size(), " elements");
    }
    return _puzzles.get();
}

std::optional<DailyPuzzle> DailyBook::PuzzleOn(CalendarDate date) {
    const DailyPuzzles* puzzles = Puzzles();
    if (!puzzles) {
        return std::nullopt;
    }
    if (!_lastDay || _lastDay->first != DayNumber(date)) {
        const std::optional<DailyPuzzle> puzzle = puzzles->For(date);
        if (!puzzle) {
            return std::nullopt;
        }
        _lastDay.emplace(DayNumber(date), *puzzle);
    }
    return _lastDay->second;
}

}  // namespace Varnel
