#pragma once

#include <functional>
#include <string>

#include "engine/core/class_value.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "services/ads/game_ads.h"
#include "services/ads/network/network_subscriptions.h"

namespace engine {
class PreferenceStore;
}

namespace services {
class IMediationSdk;
struct AdInfo;
struct AdError;

// The mediation ad manager: interstitial breaks, rewarded videos, banner and medium
// rectangle over the ad mediation SDK. What every caller relies on:
//  - ShowAdUnit runs actionDone exactly once: at once when no interstitial is shown
//    (fewer than three counted actions, interval not elapsed, nothing loaded: then the
//    direct network's interstitial is tried), else when the interstitial closes or fails;
//  - ShowRewardVideo runs actionDone only when the reward was earned, 0.2 s of real time
//    after it; with no ad ready the player gets "Ads not ready yet!" (and "No internet
//    connection!" offline) and actionDone never runs;
//  - the banner and rectangle calls are idempotent;
//  - the medium rectangle never shows while the screen must stay clear of ads (a popup
//    or a tutorial is open, see AdClearScreen): it is not shown then, and one on screen
//    is hidden the frame such a view opens.
// Every format keeps itself loaded, retrying failed loads after 2^min(6, n) s of game time.
// In debug mode (the default of tests and tools, see AdsSettings) no network is reached
// and every break and every reward completes at once.
//
// One per process: the first instance keeps itself across scene loads, later ones remove
// their own object. It takes its SDK from the AdNetworkHost when it starts (the frame
// after it is placed), so settings such as isDebug may be set right after placing it.
class AdsManager : public engine::Component, public IGameAds {
  public:
    static AdsManager* instance();

    // --- the calls of the game -----------------------------------------------------------
    void ShowAdUnit(std::function<void()> actionDone, const std::string& position,
                    std::function<void()> hasAd = nullptr,
                    bool ignore_ads_interval = false) override;
    void ShowRewardVideo(std::function<void()> actionDone, const std::string& position) override;
    // Counts one ad-eligible action ("done_ads" in the preference store).
    void SetDone() override;
    bool IsDone() const;
    void ShowBanner() override;
    void HideBanner() override;
    void HideMRECs() override;
    bool ReachesNetwork() const override { return !isDebug; }

    // --- offered to controls -------------------------------------------------------------
    void SetAdsInterval();
    void CheckResetAdsInterval();
    void ToggleBannerVisibility();
    void ShowMRECsBottom() override;
    void ShowMRECsCenter();
    void ShowMRECsTop();
    void SetOnHideMRECCanShowAOA();
    void LoadFullAds() { LoadInterstitial(); }
    void LoadInterstitial();
    void LoadRewardedAd();
    void ReinitAdSdk();
    void TryInitAndRequestAd();
    void CheckBanner();
    void CheckMRECS();
    bool CheckInternet() const;
    void ShowMessage(const std::string& msg);
    void LogAdEvent(const std::string& evName, const std::string& placement,
                    const std::string& error = "");

    bool IsBannerShowing() const { return isBannerShowing; }
    bool IsMrecShowing() const { return _mrecShowing; }
    // Where "done_ads" and "Rate" live (default: the shared preference store).
    void SetPreferences(engine::PreferenceStore* prefs) { _prefs = prefs; }

    // A setting of the object: set from AdsSettings when placed.
    bool isDebug = true;

    bool doneAdsInterval = true;
    bool isBannerShowing = false;
    bool isAdsShowing = false;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    int bannerRetryAttempt = 0;
    int mrecsRetryAttempt = 0;
    int tracking_timeLoadAds = 0;
    float mrecBottomX = 0.0f;
    float mrecBottomY = 0.0f;

    static inline std::function<void()> actionFullAds;
    static inline std::function<void()> actionRewarded;
    static inline engine::ClassValue<std::string> forceAdsPosition{""};
    static inline engine::ClassValue<std::string> rewardAdsPosition{""};

    // Settings of the build.
    static constexpr const char* SDK_KEY =
        "sim-mediation-key-0000000000000000000000000000000000000000000000000000000000000000000";
    static constexpr const char* INTERSTITIAL_AD_UNIT_ID = "a1c2e3f4a5b6c7d8";
    static constexpr const char* REWARDED_AD_UNIT_ID = "b1d2f3a4b5c6d7e8";
    static constexpr const char* BANNER_AD_UNIT_ID = "c1e2a3b4c5d6e7f8";
    static constexpr const char* MREC_AD_UNIT_ID = "d1f2b3c4d5e6f7a8";
    static constexpr double REWARD_DELAY_SECONDS = 0.2;

  protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    static constexpr float REWARDED_FIRST_LOAD_DELAY = 0.3f;
    static constexpr float AD_VIEW_SETUP_DELAY = 0.5f;
    static constexpr float RELOAD_AFTER_SHOW_DELAY = 0.5f;

    static void SendAttribution(const char* name);
    IMediationSdk* Sdk() const;
    engine::PreferenceStore& Prefs() const;
    void OnSdkInitialized();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();
    void InitializeMRecAds();
    void DelayInitBanner();
    void DelayInitMrecs();
    // Runs `step` after `seconds` of game time, while this manager lives.
    void Schedule(float seconds, void (AdsManager::*step)());
    void RetryAfterFailure(int& failuresInARow, void (AdsManager::*load)());
    void StartIntervalWait();
    void RunPendingAfterFullScreen();
    // Shows the medium rectangle and moves it with `place`, unless the screen must stay
    // clear of ads.
    void ShowMrec(const std::function<void(IMediationSdk&)>& place);

    void OnInterstitialLoaded(const AdInfo& info);
    void OnInterstitialDisplayFailed(const AdError& error);
    void OnInterstitialClicked();
    void OnInterstitialHidden();
    void OnRewardReceived();
    void OnAdRevenuePaid(const AdInfo& info);

    engine::Handle<AdNetworkHost> _network;
    engine::PreferenceStore* _prefs = nullptr;
    NetworkSubscriptions _initHandlers;
    NetworkSubscriptions _interstitialHandlers;
    NetworkSubscriptions _rewardedHandlers;
    NetworkSubscriptions _bannerHandlers;
    NetworkSubscriptions _mrecHandlers;
    bool _registered = false;
    bool _mrecShowing = false;
};

}  // namespace services
