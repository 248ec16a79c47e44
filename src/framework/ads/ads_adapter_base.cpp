/*
 * Runs the show, load and retry cycle that ad networks share. An interstitial or rewarded request
 * is cached by format, passed to a virtual SDK operation, and answered through its callback once a
 * Handle hook reports how the ad ended. Loads that fail are repeated after a growing delay, and
 * IsFullscreenAdShowing stays set from the show until one second after the close or failure.
 * Listener calls are optional, since neither a config nor a listener has to exist. The getters at
 * the end pick unit ids and keys by platform.
 */
#include "framework/ads/ads_adapter_base.h"

#include "engine/core/if_alive.h"
#include "engine/core/runtime.h"
#include "engine/log.h"
#include "framework/core/invoke_delay.h"
#include "framework/core/retry_back_off.h"
#include "framework/device/device_info.h"

namespace Korvane::Ads {

// A null config is accepted: BannerPosition keeps its value and Listener returns null from then
// on.
void AdsAdapterBase::Init(std::shared_ptr<AdsAdapterConfig> config) {
    _config = std::move(config);
    if (_config) {
        BannerPosition = _config->defaultBannerPosition;
    }
}

IAdsCallbackListener* AdsAdapterBase::Listener() const {
    return _config ? _config->adsCallbackListener : nullptr;
}

// Answers the stored request of a format at most once. If a network reports the same close twice,
// the second call finds no entry and does nothing.
void AdsAdapterBase::RunCached(EAdsType format, bool completed) {
    auto it = _cachedAdsShowDataDic.find(format);
    if (it == _cachedAdsShowDataDic.end()) {
        return;
    }
    // The entry is taken out before the callback runs, so a callback that stores a new request of
    // the same format does not have it erased here.
    AdsShowData data = std::move(it->second);
    _cachedAdsShowDataDic.erase(it);
    if (data.callback) {
        data.callback(completed);
    }
}

void AdsAdapterBase::RetryLoad(int& failures, void (AdsAdapterBase::*load)()) {
    // Counting first makes the first failure wait 2 s, the second 4 s, and the sixth and later
    // ones 64 s. The counter goes back to 0 when a load succeeds.
    ++failures;
    const engine::Handle<AdsAdapterBase> self(this);
    // The adapter may be destroyed during the wait, so the routine holds a handle and skips the
    // load when it is gone. Calling through the member pointer still reaches the network's
    // override.
    InvokeDelayRealtime(this, RetryDelaySeconds(failures), [self, load] {
        if (AdsAdapterBase* adapter = self.Get()) {
            (adapter->*load)();
        }
    });
}

// A second full-screen request within a second of the last one closing is refused.
void AdsAdapterBase::ScheduleFullscreenReset() {
    // A reset still pending from an earlier close would clear the flag too soon. With closes at 0
    // s and 0.6 s, the flag falls at 1.6 s, not at 1 s.
    if (engine::Runtime* rt = engine::Runtime::Current(); rt && !_fullscreenReset.IsNone()) {
        rt->routines().Stop(_fullscreenReset);
    }
    const engine::Handle<AdsAdapterBase> self(this);
    _fullscreenReset = InvokeDelayRealtime(
        this, static_cast<float>(FULLSCREEN_RESET_SECONDS),
        engine::IfAlive(self, [](AdsAdapterBase& live) { live.IsFullscreenAdShowing = false; }));
}

// --- showing ---------------------------------------------------------------------------

void AdsAdapterBase::ShowInter(AdsShowData data) {
    // Refusal is reported before returning, and nothing is stored or flagged, so no later hook can
    // answer this request again.
    if (!IsUsable(EAdsType::Inter) || !IsInterReadySDK()) {
        if (data.callback) {
            data.callback(false);
        }
        return;
    }
    // Stored before ShowInterSDK, because a network could report the outcome from inside that call
    // and RunCached must find the request.
    _cachedAdsShowDataDic[EAdsType::Inter] = std::move(data);
    IsFullscreenAdShowing = true;
    if (IAdsCallbackListener* listener = Listener()) {
        listener->OnRequestShowInter();
    }
    ShowInterSDK();
}

void AdsAdapterBase::ShowReward(AdsShowData data) {
    if (!IsUsable(EAdsType::Reward) || !IsRewardReadySDK()) {
        if (data.callback) {
            data.callback(false);
        }
        return;
    }
    _cachedAdsShowDataDic[EAdsType::Reward] = std::move(data);
    IsFullscreenAdShowing = true;
    if (IAdsCallbackListener* listener = Listener()) {
        listener->OnRequestShowReward();
    }
    ShowRewardSDK();
}

void AdsAdapterBase::ShowAOA() {
    // App-open ads carry no callback, so a refused show just leaves the state untouched.
    if (IsUsable(EAdsType::AOA) && IsAOAReadySDK()) {
        IsFullscreenAdShowing = true;
        ShowAOASDK();
    }
}

// --- interstitial ----------------------------------------------------------------------

void AdsAdapterBase::HandleInterLoaded() {
    _interLoadRetryAttempt = 0;
    if (IAdsCallbackListener* listener = Listener()) {
        listener->OnInterLoaded();
    }
}

void AdsAdapterBase::HandleInterLoadFailed(const std::string& error) {
    engine::Log::Info("HandleInterLoadFailed error:", error);
    RetryLoad(_interLoadRetryAttempt, &AdsAdapterBase::LoadInterSDK);
    if (IAdsCallbackListener* listener = Listener()) {
        listener->OnInterLoadFailed();
    }
}

void AdsAdapterBase::HandleInterDisplayed() {
    if (IAdsCallbackListener* listener = Listener()) {
        listener->OnInterDisplayed();
    }
}

void AdsAdapterBase::HandleInterClicked() {
    if (IAdsCallbackListener* listener = Listener()) {
        listener->OnInterClicked();
    }
}

void AdsAdapterBase::HandleInterHidden() {
    // The flag is still set while the callback runs, so a show it starts through AdsManager is
    // refused.
    ScheduleFullscreenReset();
    RunCached(EAdsType::Inter, true);
    if (IsUsable(EAdsType::Inter)) {
        LoadInterSDK();
    }
}

void AdsAdapterBase::HandleInterDisplayFailed(const std::string& error) {
    engine::Log::Info("HandleInterDisplayFailed error:", error);
    ScheduleFullscreenReset();
    RunCached(EAdsType::Inter, false);
    if (IsUsable(EAdsType::Inter)) {
        LoadInterSDK();
    }
}

// --- rewarded --------------------------------------------------------------------------

void AdsAdapterBase::HandleRewardAvailable() {
    _rewardLoadRetryAttempt = 0;
    if (IAdsCallbackListener* listener = Listener()) {
        listener->OnRewardLoaded();
    }
}

void AdsAdapterBase::HandleRewardLoadFailed(const std::string& error) {
    engine::Log::Info("HandleRewardLoadFailed error:", error);
    RetryLoad(_rewardLoadRetryAttempt, &AdsAdapterBase::LoadRewardSDK);
    if (IAdsCallbackListener* listener = Listener()) {
        listener->OnRewardLoadFailed();
    }
}

void AdsAdapterBase::HandleRewardDisplayed() {
    if (IAdsCallbackListener* listener = Listener()) {
        listener->OnRewardDisplayed();
    }
}

void AdsAdapterBase::HandleRewardClicked() {
    if (IAdsCallbackListener* listener = Listener()) {
        listener->OnRewardClicked();
    }
}

void AdsAdapterBase::HandleRewardRecieved() {
    if (auto it = _cachedAdsShowDataDic.find(EAdsType::Reward); it != _cachedAdsShowDataDic.end()) {
        // Only noted here; the callback waits for HandleRewardHidden, which reads this mark.
        it->second.haveReward = true;
    }
    if (IAdsCallbackListener* listener = Listener()) {
        listener->OnRewardRecieved();
    }
}

void AdsAdapterBase::HandleRewardHidden() {
    ScheduleFullscreenReset();
    const auto it = _cachedAdsShowDataDic.find(EAdsType::Reward);
    // Read before RunCached, which erases the entry and leaves `it` invalid. Closing early without
    // a reward gives false.
    const bool earned = it != _cachedAdsShowDataDic.end() && it->second.haveReward;
    RunCached(EAdsType::Reward, earned);
}

void AdsAdapterBase::HandleRewardDisplayFailed(const std::string& error) {
    engine::Log::Info("HandleRewardDisplayFailed error:", error);
    ScheduleFullscreenReset();
    RunCached(EAdsType::Reward, false);
    if (IAdsCallbackListener* listener = Listener()) {
        listener->OnRewardDisplayFailed();
    }
}

// --- app-open, banner, revenue ---------------------------------------------------------

void AdsAdapterBase::HandleAOALoaded() {
    _aoaLoadRetryAttempt = 0;
}

void AdsAdapterBase::HandleAOALoadFailed(const std::string& error) {
    engine::Log::Info("HandleAOALoadFailed error:", error);
    RetryLoad(_aoaLoadRetryAttempt, &AdsAdapterBase::LoadAOASDK);
}

void AdsAdapterBase::HandleAOADisplayed() {
    if (IAdsCallbackListener* listener = Listener()) {
        listener->OnAOADisplayed();
    }
}

void AdsAdapterBase::HandleAOAHidden() {
    ScheduleFullscreenReset();
    if (IsUsable(EAdsType::AOA)) {
        LoadAOASDK();
    }
}

void AdsAdapterBase::HandleAOADisplayFailed(const std::string& error) {
    engine::Log::Info("HandleAOADisplayFailed error:", error);
    // The flag set by ShowAOA still has to be reset and a new ad loaded, just as after a close.
    HandleAOAHidden();
}

void AdsAdapterBase::HandleBannerLoadFailed(const std::string& error) {
    engine::Log::Info("HandleBannerLoadFailed error:", error);
}

void AdsAdapterBase::HandleAdsRevenuePaid(const AdsRevenueData& data) {
    if (IAdsCallbackListener* listener = Listener()) {
        listener->OnAdsRevenuePaid(data);
    }
}

// --- the networks' settings ------------------------------------------------------------

const std::string& AppLovinAdapter::BannerAdUnitId() const {
    return DeviceInfo::IsIOS ? _bannerAdUnitIdIOS : _bannerAdUnitIdAndroid;
}

const std::string& AppLovinAdapter::InterAdUnitId() const {
    return DeviceInfo::IsIOS ? _interAdUnitIdIOS : _interAdUnitIdAndroid;
}

const std::string& AppLovinAdapter::RewardAdUnitId() const {
    return DeviceInfo::IsIOS ? _rewardAdUnitIdIOS : _rewardAdUnitIdAndroid;
}

// The test keys are character arrays, so this returns a string by value, not a reference as the
// AppLovin getters do.
std::string IronSourceAdapter::AppKey() const {
    if (_useTestAds) {
        return DeviceInfo::IsIOS ? TEST_APP_KEY_IOS : TEST_APP_KEY_ANDROID;
    }
    return DeviceInfo::IsIOS ? _appKeyIOS : _appKeyAndroid;
}

std::string AdMobAdapter::AOAUnitId() const {
    if (_useTestAds) {
        return DeviceInfo::IsIOS ? TEST_AOA_UNIT_IOS : TEST_AOA_UNIT_ANDROID;
    }
    return DeviceInfo::IsIOS ? _aoaUnitIdIOS : _aoaUnitIdAndroid;
}

}  // namespace Korvane::Ads
