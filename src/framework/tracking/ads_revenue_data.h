#pragma once

#include <string>

namespace Korvane {

// One paid ad impression, as the ad networks report it.
struct AdsRevenueData {
    std::string adPlatform;
    std::string adSource;
    std::string adUnitName;
    std::string adFormat;
    double value = 0.0;
    std::string currency;
};

}  // namespace Korvane
