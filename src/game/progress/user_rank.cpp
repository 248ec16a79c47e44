/*
 * Draws made-up ranks from ranges that do not overlap, so Daily < Monthly < AllTime always holds.
 */
#include "game/progress/user_rank.h"

#include "engine/core/random.h"

namespace Varnel {

UserRank UserRank::Draw() {
    UserRank rank;
    rank.Daily = engine::Random::Range(100, 200);
    rank.Monthly = engine::Random::Range(2000, 4000);
    rank.AllTime = engine::Random::Range(30000, 60000);
    return rank;
}

}  // namespace Varnel
