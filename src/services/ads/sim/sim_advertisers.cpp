/*
 * Keeps a fixed table of made-up advertisers and hands out references into it, chosen by the
 * network's roll or looked up by name.
 */
#include "services/ads/sim/sim_advertisers.h"

#include <array>

#include "services/ads/sim/simulated_ad_network.h"

namespace services {

namespace SimAdvertisers {
namespace {

// Pictures of the emoji sheet (the same table the game's icons index).
const std::array<Advertiser, 4> ADVERTISERS{{
    {"Sunny Farm Tales", "Grow the sunniest farm in town", "Install", 3010, 0xFFE8A3},
    {"Puzzle Harbour", "A thousand calm puzzles by the sea", "Play now", 3020, 0xB9E3FF},
    {"Cosy Kitchen", "Cook, serve and relax", "Install", 3032, 0xFFD1C1},
    {"Starlit Runner", "Run among the stars", "Get it", 3070, 0xD7CCFF},
}};

}  // namespace

const Advertiser& Pick(SimulatedAdNetwork& network) {
    return ADVERTISERS[static_cast<size_t>(
        network.RollIndex(static_cast<int>(ADVERTISERS.size())))];
}

// An unknown name, the empty one included, falls back to the first entry, so the caller gets a
// usable advertiser without a null check.
const Advertiser& ByName(const std::string& name) {
    for (const Advertiser& advertiser : ADVERTISERS) {
        if (advertiser.name == name) {
            return advertiser;
        }
    }
    return ADVERTISERS[0];
}

}  // namespace SimAdvertisers

}  // namespace services
