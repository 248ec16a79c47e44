#include "game/progress/daily_puzzles.h"

#include <algorithm>
#include <numeric>

#include "engine/core/fnv1a.h"
#include "game/content/define.h"
#include "game/content/shortest_route.h"
#include "game/progress/daily_route.h"

namespace Varnel {
namespace {

// Fixes where in the pool the first day starts; changing it moves every date's element.
constexpr std::string_view DRAW_SALT = "elemix daily element";

// About the golden ratio of the size, nudged to the nearest coprime number, so that
// neighbouring days land far apart in the shuffled pool.
long long StrideFor(long long size) {
    long long stride = std::max(1LL, (size * 618) / 1000);
    while (std::gcd(stride, size) != 1) {
        ++stride;
    }
    return stride;
}

}  // namespace

DailyPuzzles::DailyPuzzles(const ElementDic& elements, const RecipePairIndex& index,
                           const AllAgesPolicy& policy)
    : _catalogue(index) {
    for (const FamilyTreeCatalogue::Recipe& recipe : _catalogue.Recipes()) {
        _recipes.push_back({.first = index.IdAt(recipe.first),
                            .second = index.IdAt(recipe.second),
                            .result = index.IdAt(recipe.result)});
    }
    const RouteFinder routes(_catalogue, Define::TIER_1_ELEMENTS);
    for (const auto& [id, info] : elements) {
        const std::optional<int> element = index.IndexOf(id);
        if (!element || !policy.IsFitForSpotlight(info.name)) {
            continue;
        }
        const std::optional<std::vector<RouteStep>> route = routes.RouteTo(*element);
        const int steps = route ? static_cast<int>(route->size()) : 0;
        if (steps >= MIN_STEPS && steps <= MAX_STEPS) {
            _pool.push_back({id, steps});
        }
    }
    std::sort(_pool.begin(), _pool.end(), [](const DailyCandidate& a, const DailyCandidate& b) {
        const auto ha = engine::Fnv1a64(a.targetId);
        const auto hb = engine::Fnv1a64(b.targetId);
        return ha != hb ? ha < hb : a.targetId < b.targetId;
    });
    const auto size = static_cast<long long>(_pool.size());
    if (size > 0) {
        _stride = StrideFor(size);
        _offset = static_cast<long long>(engine::Fnv1a64(DRAW_SALT) %
                                         static_cast<unsigned long long>(size));
    }
}

const DailyCandidate* DailyPuzzles::DrawOn(CalendarDate date) const {
    if (_pool.empty() || !date.ok()) {
        return nullptr;
    }
    const auto size = static_cast<long long>(_pool.size());
    const long long day = DayNumber(date);
    // Days before 1970 stay in range too.
    const long long slot = ((day % size) * _stride + _offset) % size;
    return &_pool[static_cast<size_t>((slot + size) % size)];
}

std::optional<DailyPuzzle> DailyPuzzles::For(CalendarDate date) const {
    const DailyCandidate* drawn = DrawOn(date);
    if (!drawn) {
        return std::nullopt;
    }
    // The known route bounds the search, so it always ends with an answer.
    const std::optional<int> fewest =
        ShortestRouteLength(Define::TIER_1_ELEMENTS, drawn->targetId, _recipes, drawn->routeLength);
    return DailyPuzzle{drawn->targetId, fewest.value_or(drawn->routeLength)};
}

}  // namespace Varnel
