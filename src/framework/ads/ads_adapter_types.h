#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/tracking/ads_revenue_data.h"

namespace Korvane::Ads {

enum class EAdsAdapterType { None = 0, AppLovin = 1, IronSource = 2, AdMob = 3 };

// The formats an adapter serves, as bit flags.
enum class EAdsType : int {
    None = 0,
    Inter = 1,
    Banner = 2,
    Reward = 4,
    Inter_Reward = 8,
    MRec = 16,
    AOA = 32,
};
inline constexpr EAdsType operator|(EAdsType a, EAdsType b) {
    return static_cast<EAdsType>(static_cast<int>(a) | static_cast<int>(b));
}
inline constexpr bool HasFlag(EAdsType flags, EAdsType flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

enum class EAdsBannerPosition {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

enum class EConsentStatus { Unknown = 0, Yes = 1, No = 2 };

// Every life-cycle event of every adapter, reported to one listener.
class IAdsCallbackListener {
  public:
    virtual ~IAdsCallbackListener() = default;
    virtual void OnAdsRevenuePaid(const AdsRevenueData& data) = 0;
    virtual void OnRequestShowReward() = 0;
    virtual void OnRewardLoaded() = 0;
    virtual void OnRewardLoadFailed() = 0;
    virtual void OnRewardClicked() = 0;
    virtual void OnRewardDisplayed() = 0;
    virtual void OnRewardDisplayFailed() = 0;
    virtual void OnRewardRecieved() = 0;
    virtual void OnRequestShowInter() = 0;
    virtual void OnInterLoadFailed() = 0;
    virtual void OnInterLoaded() = 0;
    virtual void OnInterDisplayed() = 0;
    virtual void OnInterClicked() = 0;
    virtual void OnAOADisplayed() = 0;
};

struct AdsAdapterConfig {
    AdsAdapterConfig(EAdsBannerPosition position, IAdsCallbackListener* listener)
        : defaultBannerPosition(position), adsCallbackListener(listener) {}
    EAdsBannerPosition defaultBannerPosition = EAdsBannerPosition::BottomCenter;
    IAdsCallbackListener* adsCallbackListener = nullptr;  // may be none
};

// One show request. `callback(true)` when the ad completed (a rewarded ad: when the
// reward was earned), `callback(false)` when it could not be served or was cut short.
struct AdsShowData {
    std::function<void(bool)> callback;
    std::string location;
    std::string placement;
    std::string rewardType;
    bool haveReward = false;
};

}  // namespace Korvane::Ads
