#pragma once

#include <map>
#include <string>
#include <vector>

namespace services {

// What the ad networks report, shared by every SDK role. No vendor type appears here: a
// phone build converts its SDK's records into these.

// One ad as a network reports it with its events.
struct AdInfo {
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string AdFormat;  // "INTER", "REWARDED", "BANNER", "MREC", "APP_OPEN", "NATIVE"
    std::string Placement;
    double Revenue = 0.0;  // US dollars
};

struct AdError {
    int Code = 0;
    std::string Message;
};

// A paid event of the direct network: the value in micro-units of the currency.
struct AdValue {
    std::string CurrencyCode = "USD";
    long long Value = 0;
};

// The direct network's ad request: keywords and string extras.
struct AdRequest {
    std::vector<std::string> Keywords;
    std::map<std::string, std::string> Extras;
};

// Where a banner or medium rectangle sits on the screen.
enum class AdViewPosition { BottomCenter, TopCenter, Centered };

}  // namespace services
