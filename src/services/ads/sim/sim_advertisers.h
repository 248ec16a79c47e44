#pragma once

#include <string>

namespace services {

class SimulatedAdNetwork;

// The made-up advertisers whose ads the simulated network serves.
namespace SimAdvertisers {

struct Advertiser {
    std::string name;
    std::string headline;
    std::string callToAction;
    int symbolIndex = 0;  // a picture of the game's emoji sheet
    unsigned int colorRgb = 0xFFFFFF;
};

const Advertiser& Pick(SimulatedAdNetwork& network);
const Advertiser& ByName(const std::string& name);

}  // namespace SimAdvertisers

}  // namespace services
