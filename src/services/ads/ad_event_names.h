#pragma once

namespace services {

// The names the ad managers send to the analytics service and the attribution SDK, and
// the texts they show. Defined once here; the analytics dashboards key on them.
namespace AdEventNames {

// Analytics ad events, each with "placement" and "error".
inline constexpr const char* INTER_AD = "inter_ad";
inline constexpr const char* REWARD_AD = "reward_ad";
inline constexpr const char* BANNER_AD = "banner_ad";

// Placements of "inter_ad".
inline constexpr const char* INTER_LOADED = "InterstitialAdLoadedEvent";
inline constexpr const char* INTER_LOADED_TIME = "InterstitialAdLoadedEvent_TimeLoad_";
inline constexpr const char* INTER_LOAD_FAILED = "InterstitialAdLoadFailedEvent";
inline constexpr const char* INTER_SHOW_FAILED = "InterstitialAdShowFailedEvent";
inline constexpr const char* INTER_CLICK = "InterstitialAdClickEvent";
inline constexpr const char* INTER_CLOSED = "InterstitialAdClosedEvent";

// Placements of "reward_ad".
inline constexpr const char* REWARD_NOT_READY_ONLINE = "RewardedVideoAdNotReady_InternetReady";
inline constexpr const char* REWARD_NOT_READY_OFFLINE = "RewardedVideoAdNotReady_InternetNotReady";
inline constexpr const char* REWARD_LOADED = "RewardedVideoAdLoadSuccessEvent";
inline constexpr const char* REWARD_LOAD_FAILED = "RewardedVideoAdLoadFailedEvent";
inline constexpr const char* REWARD_SHOW_FAILED = "RewardedVideoAdShowFailedEvent";
inline constexpr const char* REWARD_DISPLAYED = "RewardedVideoAdDisplayedEvent";
inline constexpr const char* REWARD_DISMISSED = "RewardedVideoAdDismissedEvent";
inline constexpr const char* REWARD_REWARDED = "RewardedVideoAdRewardedEvent";

// Placements of "banner_ad".
inline constexpr const char* BANNER_LOADED = "banner_loaded";
inline constexpr const char* BANNER_LOAD_FAIL = "banner_load_fail";

// Revenue events, both with the same six parameters.
inline constexpr const char* AD_IMPRESSION = "ad_impression";
inline constexpr const char* AD_IMPRESSION_ABI = "ad_impression_abi";

// Attribution events (no values).
inline constexpr const char* AF_INTERS_LOGICGAME = "af_inters_logicgame";
inline constexpr const char* AF_INTERS_LOADED = "af_inters_successfullyloaded";
inline constexpr const char* AF_INTERS_DISPLAYED = "af_inters_displayed";
inline constexpr const char* AF_REWARDED_LOGICGAME = "af_rewarded_logicgame";
inline constexpr const char* AF_REWARDED_LOADED = "af_rewarded_successfullyloaded";
inline constexpr const char* AF_REWARDED_DISPLAYED = "af_rewarded_displayed";

// The attribution SDK's names of the two ad platforms.
inline constexpr const char* MEDIATION_PLATFORM_APPLOVIN = "applovin_max_sdk";
inline constexpr const char* MEDIATION_PLATFORM_GOOGLE = "google_admob";

// Toasts of a rewarded request that finds no ad.
inline constexpr const char* ADS_NOT_READY = "Ads not ready yet!";
inline constexpr const char* NO_INTERNET = "No internet connection!";

}  // namespace AdEventNames

}  // namespace services
