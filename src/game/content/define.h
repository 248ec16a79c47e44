#pragma once

#include <string>
#include <vector>

namespace Varnel {

// Game-wide constants.
struct Define {
    // Written into the player's tutorial index once the tutorials are done.
    static constexpr int END_TUTORIAL_INDEX = 999;
    static constexpr int DOT_NUMBER = 80;
    // World distance within which two pieces are linked (the overlap search uses 0.1 less).
    static constexpr float RADIUS_ELEMENT_TO_ELEMENT = 2.0f;
    // Water, Fire, Earth, Air: unlocked with every new player record.
    static inline const std::vector<std::string> TIER_1_ELEMENTS{"B", "C", "D", "E"};
    // Money for each element newly unlocked in endless mode.
    static constexpr int REWARD_NEW_ELEMENT = 15;
    // Real seconds that must pass before the five-element pack is offered again.
    static constexpr float DELAY_SHOW_FIVE_ELEMENT_PACK = 300.0f;
};

}  // namespace Varnel
