#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "framework/ads/ads_adapter_types.h"

namespace Korvane::Ads {

// One ad network behind the adapter-based ads layer. The base keeps the requests, the
// retries (2^min(6, n) s of real time) and the full-screen state; a network's adapter
// overrides the operations ending in SDK, calls the Handle... hooks from its network's
// events, and sets IsInitialized when its network is ready.
class AdsAdapterBase : public engine::Component {
  public:
    virtual EAdsAdapterType AdapterType() const { return EAdsAdapterType::None; }
    // Stores the settings; the network-specific override sets IsInitialized.
    virtual void Init(std::shared_ptr<AdsAdapterConfig> config);

    bool IsUsable(EAdsType format) const { return IsInitialized && HasFlag(_adsTypeUse, format); }
    bool Declares(EAdsType format) const { return HasFlag(_adsTypeUse, format); }

    void ShowInter(AdsShowData data);
    void ShowReward(AdsShowData data);
    void ShowAOA();
    virtual bool IsInterReadySDK() const { return false; }
    virtual void LoadInterSDK() {}
    virtual bool IsRewardReadySDK() const { return false; }
    virtual void LoadRewardSDK() {}
    virtual void LoadBannerSDK() {}
    virtual void ShowBannerSDK() {}
    virtual void HideBanner() {}
    virtual void DestroyBanner() {}
    virtual bool IsAOAReadySDK() const { return false; }
    virtual void LoadAOASDK() {}

    // A setting of the object.
    void SetAdsTypeUse(EAdsType formats) { _adsTypeUse = formats; }

    bool IsInitialized = false;
    EAdsBannerPosition BannerPosition = EAdsBannerPosition::BottomCenter;
    bool IsFullscreenAdShowing = false;

    static constexpr double FULLSCREEN_RESET_SECONDS = 1.0;

  protected:
    virtual void ShowInterSDK() {}
    virtual void ShowRewardSDK() {}
    virtual void ShowAOASDK() {}

    // --- what the network reports ---------------------------------------------------------
    void HandleInterLoaded();
    void HandleInterLoadFailed(const std::string& error);
    void HandleInterDisplayed();
    void HandleInterClicked();
    void HandleInterHidden();
    void HandleInterDisplayFailed(const std::string& error);
    void HandleRewardAvailable();
    void HandleRewardLoadFailed(const std::string& error);
    void HandleRewardDisplayed();
    void HandleRewardClicked();
    void HandleRewardRecieved();
    void HandleRewardHidden();
    void HandleRewardDisplayFailed(const std::string& error);
    void HandleAOALoaded();
    void HandleAOALoadFailed(const std::string& error);
    void HandleAOADisplayed();
    void HandleAOAHidden();
    void HandleAOADisplayFailed(const std::string& error);
    void HandleBannerLoadFailed(const std::string& error);
    void HandleAdsRevenuePaid(const AdsRevenueData& data);

    EAdsType _adsTypeUse = EAdsType::None;
    std::map<EAdsType, AdsShowData> _cachedAdsShowDataDic;
    int _interLoadRetryAttempt = 0;
    int _rewardLoadRetryAttempt = 0;
    int _aoaLoadRetryAttempt = 0;
    std::shared_ptr<AdsAdapterConfig> _config;

  private:
    IAdsCallbackListener* Listener() const;
    void ScheduleFullscreenReset();
    void RunCached(EAdsType format, bool completed);
    void RetryLoad(int& failures, void (AdsAdapterBase::*load)());

    engine::RoutineHandle _fullscreenReset;
};

// The networks of this build declare their type and settings only; the network
// operations come with each network's own build.
class AppLovinAdapter : public AdsAdapterBase {
  public:
    EAdsAdapterType AdapterType() const override { return EAdsAdapterType::AppLovin; }
    std::string _sdkKey;
    std::string _bannerAdUnitIdAndroid, _interAdUnitIdAndroid, _rewardAdUnitIdAndroid;
    std::string _bannerAdUnitIdIOS, _interAdUnitIdIOS, _rewardAdUnitIdIOS;
    bool _isShowMediationDebugger = false;
    bool _isShowCreativeDebugger = false;
    int _interRetryAttempt = 0;
    int _rewardRetryAttempt = 0;
    std::function<void(bool)> _showInterlCallback;
    std::function<void(bool)> _showRewardCallback;
    bool _receivedReward = false;
    const std::string& BannerAdUnitId() const;
    const std::string& InterAdUnitId() const;
    const std::string& RewardAdUnitId() const;
};

class IronSourceAdapter : public AdsAdapterBase {
  public:
    EAdsAdapterType AdapterType() const override { return EAdsAdapterType::IronSource; }
    std::string _appKeyAndroid, _appKeyIOS;
    bool _isEnableTestSuite = false;
    bool _useTestAds = false;
    // Fixed test keys of the network (settings of the build).
    static constexpr const char* TEST_APP_KEY_ANDROID = "0000a0d1";
    static constexpr const char* TEST_APP_KEY_IOS = "0000a0e2";
    std::string AppKey() const;
};

class AdMobAdapter : public AdsAdapterBase {
  public:
    EAdsAdapterType AdapterType() const override { return EAdsAdapterType::AdMob; }
    std::string _aoaUnitIdAndroid, _aoaUnitIdIOS;
    bool _useTestAds = false;
    float _aoaExpireTime = 4.0f;  // hours
    // The network's public test app-open units (settings of the build).
    static constexpr const char* TEST_AOA_UNIT_ANDROID = "test/app-open/android";
    static constexpr const char* TEST_AOA_UNIT_IOS = "test/app-open/ios";
    std::string AOAUnitId() const;
};

}  // namespace Korvane::Ads
