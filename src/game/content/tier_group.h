#pragma once

#include <optional>

namespace Varnel {

// Tiers are counted by the player record in six bands: 1-20, 21-40, 41-60, 61-80, 81-100
// and everything above 100.
inline constexpr int TIER_GROUP_COUNT = 6;
inline constexpr int TIERS_PER_GROUP = 20;

// The band of `tier`, or nothing for tiers of 0 and below (they count nowhere).
constexpr std::optional<int> TierGroupOf(int tier) {
    if (tier < 1) {
        return std::nullopt;
    }
    const int group = (tier - 1) / TIERS_PER_GROUP;
    return group < TIER_GROUP_COUNT ? group : TIER_GROUP_COUNT - 1;
}

}  // namespace Varnel
