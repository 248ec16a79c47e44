#pragma once

#include <string>

namespace services {

// One paid impression as the ad managers report it: to the analytics service as
// "ad_impression" and then "ad_impression_abi" (the same six parameters), and to the
// attribution SDK as an ad revenue record. Failures are caught and written to the error
// log; the game goes on. Without an analytics manager nothing is reported.
struct AdRevenueReport {
    std::string analyticsPlatform;    // "ad_platform" of the analytics events
    std::string attributionPlatform;  // "ad_platform" of the attribution record
    std::string mediationPlatform;    // the attribution SDK's name of the ad platform
    std::string source;               // the network that served the ad
    std::string unitName;
    std::string format;
    std::string placement;
    double value = 0.0;  // US dollars
};

void ReportAdRevenue(const AdRevenueReport& report);

// The revenue as the attribution record's text: the shortest decimal that reads back as
// the same number ("0.0125").
std::string RevenueText(double value);

}  // namespace services
