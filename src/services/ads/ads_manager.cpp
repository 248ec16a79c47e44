/*
 * Runs interstitial breaks and rewarded videos through the mediation SDK and carries the caller's
 * completion action across the ad. A show request parks its action in a shared slot, covers the
 * screen and calls the SDK; the SDK's later callbacks empty the slot, run the action, schedule the
 * next load and log events. The doneAdsInterval flag is the gate between breaks: showing an ad
 * closes it and a real-time wait opens it again. In debug mode the actions run at once and the SDK
 * is left alone.
 */
#include "services/ads/ads_manager.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/current_run.h"
#include "engine/core/game_object.h"
#include "engine/core/if_alive.h"
#include "engine/log.h"
#include "engine/prefs/preference_store.h"
#include "framework/core/invoke_delay.h"
#include "framework/core/retry_back_off.h"
#include "framework/device/device_info.h"
#include "framework/views/system_toast.h"
#include "services/ads/ad_event_names.h"
#include "services/ads/ad_revenue_report.h"
#include "services/ads/ads_settings.h"
#include "services/ads/app_open_ad_manager.h"
#include "services/ads/full_screen_ad_cover.h"
#include "services/ads/google_mobile_ads_manager.h"
#include "services/ads/network/ad_network_host.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/game_analytics.h"
#include "services/remote_config/remote_tuning.h"
#include "services/service_instance.h"

namespace services {

namespace {

namespace Names = AdEventNames;

// An integer count under this key decides whether interstitials are allowed; IsDone reads it and
// SetDone raises it.
constexpr const char* DONE_ADS_KEY = "done_ads";
constexpr const char* RATE_KEY = "Rate";

void Run(const std::function<void()>& action) {
    if (action) {
        action();
    }
}

// Takes the action out of its slot before running it: an action that asks for the next
// ad fills the slot anew.
void RunAndClear(std::function<void()>& slot) {
    std::function<void()> action = std::move(slot);
    // A moved-from std::function has an unspecified state, so the slot is emptied explicitly; the
    // callers' tests for a pending action depend on it.
    slot = nullptr;
    Run(action);
}

// Rounds down to whole seconds of game time. A load requested at 12.9 and finished at 15.1 is
// therefore reported as 3 seconds, not 2.
int WholeGameSeconds() {
    return static_cast<int>(std::floor(engine::CurrentRun::clock().Time()));
}

}  // namespace

AdsManager* AdsManager::instance() {
    return ServiceInstance<AdsManager>::Get();
}

void AdsManager::Awake() {
    // The result is kept because only a registered instance may start the SDK, or clear the shared
    // slots when it is destroyed.
    _registered = ServiceInstance<AdsManager>::Register(this);
    // Any mode other than Sim counts as debug here.
    isDebug = AdsSettings::Mode() != EAdsMode::Sim;
}

void AdsManager::OnDestroy() {
    if (_registered) {
        ServiceInstance<AdsManager>::Unregister(this);
        // The completion slots are the manager's: a new run starts with none.
        FullScreenAdCover::End(FullScreenAdCover::Format::Interstitial);
        FullScreenAdCover::End(FullScreenAdCover::Format::Rewarded);
        actionFullAds = nullptr;
        actionRewarded = nullptr;
        forceAdsPosition = "";
        rewardAdsPosition = "";
    }
}

// Connects to the scene's ad network and initializes its SDK. Must run after Awake, which sets
// both flags tested first.
void AdsManager::Start() {
    if (!_registered || isDebug) {
        return;  // debug mode: no SDK call, no handler
    }
    AdNetworkHost* network = AdNetworkHost::instance();
    if (!network) {
        engine::Log::Warning("AdsManager: no ad network in the scene; ads run in debug mode");
        // From here on the show methods run their actions immediately, so the game does not wait
        // for an ad that cannot come.
        isDebug = true;
        return;
    }
    _network = network;
    IMediationSdk& sdk = network->Mediation();
    const engine::Handle<AdsManager> self(this);
    // The handler is added before InitializeSdk, so an initialization event raised during that
    // call is not missed.
    _initHandlers.Add(*network, sdk.OnSdkInitializedEvent,
                      engine::IfAlive(self, &AdsManager::OnSdkInitialized));
    sdk.SetSdkKey(SDK_KEY);
    sdk.InitializeSdk();
    // With this key stored, each start that gets this far adds one to the count that IsDone
    // compares with its threshold.
    if (Prefs().HasKey(RATE_KEY)) {
        SetDone();
    }
}

// Null once the network host is gone or when none was found, so callers test the result before
// use.
IMediationSdk* AdsManager::Sdk() const {
    AdNetworkHost* network = _network.Get();
    return network ? &network->Mediation() : nullptr;
}

engine::PreferenceStore& AdsManager::Prefs() const {
    return _prefs ? *_prefs : engine::PreferenceStore::Shared();
}

// A std::exception is logged and stopped here because the show methods call this midway; a failed
// report must not keep the ad or the action from going ahead.
void AdsManager::SendAttribution(const char* name) {
    if (services::AnalyticsManager* analytics = services::AnalyticsManager::instance()) {
        try {
            analytics->Attribution().SendEvent(name);
        } catch (const std::exception& e) {
            engine::Log::Error("Attribution event ", name, " failed: ", e.what());
        }
    }
}

// Runs a member step after a delay. The handle is resolved when the delay ends, so a manager
// destroyed meanwhile is not called.
void AdsManager::Schedule(float seconds, void (AdsManager::*step)()) {
    const engine::Handle<AdsManager> self(this);
    Korvane::InvokeDelay(this, seconds, [self, step] {
        if (AdsManager* manager = self.Get()) {
            (manager->*step)();
        }
    });
}

// The counter is passed by reference and raised first, so the first failure asks for the delay of
// attempt 1, the second for that of attempt 2. OnInterstitialLoaded sets the interstitial counter
// back to 0.
void AdsManager::RetryAfterFailure(int& failuresInARow, void (AdsManager::*load)()) {
    ++failuresInARow;
    Schedule(RetryDelaySeconds(failuresInARow), load);
}

// --- loading -----------------------------------------------------------------------------

void AdsManager::LoadInterstitial() {
    engine::Log::Info("Load Full Ads");
    IMediationSdk* sdk = Sdk();
    // Without an initialized SDK the method schedules itself again, so it keeps trying with a
    // growing attempt number until the SDK is ready.
    if (!sdk || !sdk->IsInitialized()) {
        RetryAfterFailure(interstitialRetryAttempt, &AdsManager::LoadInterstitial);
        engine::Log::Info("ReLoad Full Ads - Max Not Ready");
        return;
    }
    engine::Log::Info("Load Full Ads - Max Ready");
    if (sdk->IsInterstitialReady(INTERSTITIAL_AD_UNIT_ID)) {
        engine::Log::Info("Load Full Ads - AdsIsReady - Not Load");
        return;
    }
    sdk->LoadInterstitial(INTERSTITIAL_AD_UNIT_ID);
    // Start of the load time that OnInterstitialLoaded reports. It is set only when a load was
    // really requested.
    tracking_timeLoadAds = WholeGameSeconds();
}

void AdsManager::LoadRewardedAd() {
    IMediationSdk* sdk = Sdk();
    // Unlike the interstitial load, this one schedules no retry: with no initialized SDK, or with
    // a video already loaded, the call does nothing.
    if (sdk && sdk->IsInitialized() && !sdk->IsRewardedAdReady(REWARDED_AD_UNIT_ID)) {
        sdk->LoadRewardedAd(REWARDED_AD_UNIT_ID);
    }
}

// --- interstitial breaks -----------------------------------------------------------------

void AdsManager::ShowAdUnit(std::function<void()> actionDone, const std::string& position,
                            std::function<void()> hasAd, bool ignore_ads_interval) {
    // On this early exit and the next two the action still runs, so the caller's flow continues
    // without an ad; hasAd is not called.
    if (isDebug) {
        Run(actionDone);
        return;
    }
    forceAdsPosition = position;
    if (!IsDone()) {
        Run(actionDone);
        return;
    }
    // ignore_ads_interval skips this test alone; the count behind IsDone still applies.
    if (!doneAdsInterval && !ignore_ads_interval) {
        engine::Log::Info("miss time");
        Run(actionDone);
        return;
    }
    SendAttribution(Names::AF_INTERS_LOGICGAME);
    IMediationSdk* sdk = Sdk();
    if (sdk && sdk->IsInterstitialReady(INTERSTITIAL_AD_UNIT_ID)) {
        AppOpenAdManager::ResumeFromAds = true;
        engine::Log::Info("ad ready, show ad");
        SendAttribution(Names::AF_INTERS_LOADED);
        // The gate, the action slot and the showing flag are set before ShowInterstitial, because
        // the SDK's callbacks read them and may end the break.
        doneAdsInterval = false;
        actionFullAds = std::move(actionDone);
        isAdsShowing = true;
        Run(hasAd);
        FullScreenAdCover::Begin(FullScreenAdCover::Format::Interstitial);
        sdk->ShowInterstitial(INTERSTITIAL_AD_UNIT_ID, "");
        return;
    }
    // The direct network's interstitial, under its own interval; ours stays as it is.
    DirectAds().ShowAdInter(std::move(actionDone));
}

// A finished load resets the back-off, then logs the event twice: plain, and with the whole
// seconds since the request added to its name.
void AdsManager::OnInterstitialLoaded(const AdInfo&) {
    interstitialRetryAttempt = 0;
    LogAdEvent(Names::INTER_AD, Names::INTER_LOADED);
    LogAdEvent(Names::INTER_AD, std::string(Names::INTER_LOADED_TIME) +
                                    std::to_string(WholeGameSeconds() - tracking_timeLoadAds));
}

// An interstitial that closes or fails ends its break, and runs a rewarded action that
// no reward consumed.
void AdsManager::RunPendingAfterFullScreen() {
    // The action runs before the gate is closed and the wait begins, so the interval counts from
    // the end of the break. With an empty slot the gate is left untouched.
    if (actionFullAds) {
        RunAndClear(actionFullAds);
        doneAdsInterval = false;
        StartIntervalWait();
    }
    if (actionRewarded) {
        RunAndClear(actionRewarded);
    }
}

void AdsManager::OnInterstitialDisplayFailed(const AdError& error) {
    engine::Log::Info("Interstitial failed to display with error code: ", error.Message);
    // The cover is lifted before the pending actions run. A failed show still runs the caller's
    // action, so the game continues as after a closed ad.
    FullScreenAdCover::End(FullScreenAdCover::Format::Interstitial);
    RunPendingAfterFullScreen();
    Schedule(RELOAD_AFTER_SHOW_DELAY, &AdsManager::LoadInterstitial);
    LogAdEvent(Names::INTER_AD, Names::INTER_SHOW_FAILED);
}

void AdsManager::OnInterstitialClicked() {
    LogAdEvent(Names::INTER_AD, Names::INTER_CLICK);
    // The second event carries the position of the latest request: for a position "home" the name
    // ends in "_home".
    LogAdEvent(Names::INTER_AD, std::string(Names::INTER_CLICK) + "_" + forceAdsPosition.Get());
}

void AdsManager::OnInterstitialHidden() {
    FullScreenAdCover::End(FullScreenAdCover::Format::Interstitial);
    RunPendingAfterFullScreen();
    // Cleared after the pending actions, so they still run with the flag set.
    AppOpenAdManager::ResumeFromAds = false;
    Schedule(RELOAD_AFTER_SHOW_DELAY, &AdsManager::LoadInterstitial);
    LogAdEvent(Names::INTER_AD, Names::INTER_CLOSED);
    LogAdEvent(Names::INTER_AD, std::string(Names::INTER_CLOSED) + "_" + forceAdsPosition.Get());
}

// --- rewarded videos ---------------------------------------------------------------------

void AdsManager::ShowRewardVideo(std::function<void()> actionDone, const std::string& position) {
    if (isDebug) {
        Run(actionDone);
        return;
    }
    // Kept for OnRewardReceived, which adds it to the event name after the ad has played.
    rewardAdsPosition = position;
    SendAttribution(Names::AF_REWARDED_LOGICGAME);
    IMediationSdk* sdk = Sdk();
    if (sdk && sdk->IsRewardedAdReady(REWARDED_AD_UNIT_ID)) {
        AppOpenAdManager::ResumeFromAds = true;
        SendAttribution(Names::AF_REWARDED_LOADED);
        // Replaces any action still waiting from an earlier request.
        actionRewarded = std::move(actionDone);
        isAdsShowing = true;
        FullScreenAdCover::Begin(FullScreenAdCover::Format::Rewarded);
        sdk->ShowRewardedAd(REWARDED_AD_UNIT_ID, position);
        return;
    }
    // Nothing to show: the action is dropped and the player may press again.
    ShowMessage(Names::ADS_NOT_READY);
    // Both branches follow the first toast; being offline adds a second one and logs a different
    // placement.
    if (CheckInternet()) {
        LogAdEvent(Names::REWARD_AD, Names::REWARD_NOT_READY_ONLINE);
    } else {
        ShowMessage(Names::NO_INTERNET);
        LogAdEvent(Names::REWARD_AD, Names::REWARD_NOT_READY_OFFLINE);
    }
}

void AdsManager::OnRewardReceived() {
    // The action waits in its slot during a real-time delay, which a paused game clock does not
    // hold up. If a closing interstitial has already run it by then, the slot is empty and
    // RunAndClear does nothing.
    if (actionRewarded) {
        // The action is read again when the wait ends: a newer request may have replaced it.
        Korvane::InvokeDelayRealtime(this, static_cast<float>(REWARD_DELAY_SECONDS),
                                     [] { RunAndClear(actionRewarded); });
    }
    // A reward also closes the interstitial gate, so a break that respects the interval does not
    // follow directly.
    doneAdsInterval = false;
    StartIntervalWait();
    LogAdEvent(Names::REWARD_AD, Names::REWARD_REWARDED);
    LogAdEvent(Names::REWARD_AD,
               std::string(Names::REWARD_REWARDED) + "_" + rewardAdsPosition.Get());
}

// --- interval ----------------------------------------------------------------------------

bool AdsManager::IsDone() const {
    // True from a stored count of 3; a missing key reads as 0.
    return Prefs().GetInt(DONE_ADS_KEY, 0) > 2;
}

void AdsManager::SetDone() {
    // Adds one per call with no upper limit, and saves at once.
    Prefs().SetInt(DONE_ADS_KEY, Prefs().GetInt(DONE_ADS_KEY, 0) + 1);
    Prefs().Save();
}

void AdsManager::SetAdsInterval() {
    doneAdsInterval = false;
    StartIntervalWait();
}

// Acts once per shown ad: the show methods set isAdsShowing and this clears it, so a repeated call
// does not start another wait.
void AdsManager::CheckResetAdsInterval() {
    if (!isAdsShowing) {
        return;
    }
    engine::Log::Info("Reset AdsShowing");
    isAdsShowing = false;
    doneAdsInterval = false;
    StartIntervalWait();
}

// Waits are never cancelled: the first to end re-opens the gate.
void AdsManager::StartIntervalWait() {
    // Read anew for each wait, so a changed remote value applies from the next one. With 30
    // seconds, waits begun at 0 and 10 open the gate at 30, not at 40.
    const int seconds = services::RemoteValues().ads_interval_android;
    const engine::Handle<AdsManager> self(this);
    // Real time keeps the wait running while the game clock is stopped, and IfAlive skips a
    // manager destroyed before it ends.
    Korvane::InvokeDelayRealtime(
        this, static_cast<float>(seconds),
        engine::IfAlive(self, [](AdsManager& live) { live.doneAdsInterval = true; }));
}

// --- reports and messages ----------------------------------------------------------------

void AdsManager::OnAdRevenuePaid(const AdInfo& info) {
    // The two receivers get different spellings of the platform name, which is why the report has
    // a separate field for each.
    ReportAdRevenue(AdRevenueReport{.analyticsPlatform = "AppLovin",
                                    .attributionPlatform = "appLovin",
                                    .mediationPlatform = Names::MEDIATION_PLATFORM_APPLOVIN,
                                    .source = info.NetworkName,
                                    .unitName = info.AdUnitIdentifier,
                                    .format = info.AdFormat,
                                    .placement = info.Placement,
                                    .value = info.Revenue});
}

bool AdsManager::CheckInternet() const {
    return Korvane::DeviceInfo::HasInternet();
}

void AdsManager::ShowMessage(const std::string& msg) {
    Korvane::SystemToast::Show(msg);
}

void AdsManager::LogAdEvent(const std::string& evName, const std::string& placement,
                            const std::string& error) {
    services::GameAnalytics().LogAdsEvent(evName, placement, error);
}

}  // namespace services
