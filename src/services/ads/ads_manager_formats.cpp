/*
 * Connects the mediation SDK's events for interstitials, rewarded videos, the banner and the
 * medium rectangle to the manager, and drives the two ad views. When the SDK reports ready, each
 * format subscribes its handlers and then starts or schedules its first load or view, so that an
 * early answer finds a listener. Failed loads go to RetryAfterFailure with that format's own
 * counter, which starts the same load or view creation again later. The views follow two flags,
 * isBannerShowing and _mrecShowing, which record what was last asked for, not whether an ad has
 * arrived.
 */
#include "services/ads/ads_manager.h"

#include "engine/core/if_alive.h"
#include "engine/log.h"
#include "services/ads/ad_clear_screen.h"
#include "services/ads/ad_event_names.h"
#include "services/ads/ad_screen.h"
#include "services/ads/app_open_ad_manager.h"
#include "services/ads/full_screen_ad_cover.h"
#include "services/ads/network/ad_network_host.h"

namespace services {

// The mediation SDK's formats: their handlers, their first loads and the ad views.

namespace {

namespace Names = AdEventNames;

constexpr float MREC_BOTTOM_X_SHARE = 0.1f;
constexpr float MREC_BOTTOM_Y_SHARE = 0.53f;

}  // namespace

// --- start-up ----------------------------------------------------------------------------

void AdsManager::OnSdkInitialized() {
    engine::Log::Info("MAX SDK Initialized");
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
    InitializeMRecAds();
}

// Can run more than once: the old subscriptions are cleared before new ones are added, so one
// event does not reach two sets of handlers. The load comes last, because its result is reported
// through the handlers added above it.
void AdsManager::InitializeInterstitialAds() {
    IMediationSdk* sdk = Sdk();
    if (!sdk) {
        return;
    }
    // The SDK's events can outlive this object, so handlers hold a handle and check it instead of
    // capturing a raw this.
    const engine::Handle<AdsManager> self(this);
    auto& events = sdk->Interstitial;
    _interstitialHandlers.Clear();
    _interstitialHandlers.Add(*_network.Get(), events.OnAdLoadedEvent,
                              engine::IfAlive(self, &AdsManager::OnInterstitialLoaded));
    _interstitialHandlers.Add(*_network.Get(), events.OnAdLoadFailedEvent,
                              engine::IfAlive(self, [](AdsManager& live, const AdError&) {
                                  // The counter is passed by reference, so the wait follows this
                                  // format's failures alone. By the rule in the header, a count of
                                  // 3 waits 8 s and counts of 6 and above wait 64 s.
                                  live.RetryAfterFailure(live.interstitialRetryAttempt,
                                                         &AdsManager::LoadInterstitial);
                                  live.LogAdEvent(Names::INTER_AD, Names::INTER_LOAD_FAILED);
                              }));
    // SendAttribution is static, so this handler needs no live manager and skips the handle check.
    _interstitialHandlers.Add(*_network.Get(), events.OnAdDisplayedEvent,
                              [](const AdInfo&) { SendAttribution(Names::AF_INTERS_DISPLAYED); });
    _interstitialHandlers.Add(
        *_network.Get(), events.OnAdDisplayFailedEvent,
        engine::IfAlive(self, [](AdsManager& live, const AdError& error, const AdInfo&) {
            live.OnInterstitialDisplayFailed(error);
        }));
    _interstitialHandlers.Add(*_network.Get(), events.OnAdClickedEvent,
                              engine::IfAlive(self, [](AdsManager& live, const AdInfo&) {
                                  live.OnInterstitialClicked();
                              }));
    _interstitialHandlers.Add(*_network.Get(), events.OnAdHiddenEvent,
                              engine::IfAlive(self, [](AdsManager& live, const AdInfo&) {
                                  live.OnInterstitialHidden();
                              }));
    _interstitialHandlers.Add(*_network.Get(), events.OnAdRevenuePaidEvent,
                              engine::IfAlive(self, &AdsManager::OnAdRevenuePaid));
    LoadInterstitial();
}

void AdsManager::InitializeRewardedAds() {
    IMediationSdk* sdk = Sdk();
    if (!sdk) {
        return;
    }
    const engine::Handle<AdsManager> self(this);
    auto& events = sdk->Rewarded;
    // Shared by the displayed, display-failed and hidden handlers. A video that is displayed and
    // then closed therefore schedules a load twice, 0.5 s of game time after each event.
    auto reloadSoon = engine::IfAlive(self, [](AdsManager& live) {
        live.Schedule(RELOAD_AFTER_SHOW_DELAY, &AdsManager::LoadRewardedAd);
    });
    _rewardedHandlers.Clear();
    _rewardedHandlers.Add(*_network.Get(), events.OnAdLoadedEvent,
                          engine::IfAlive(self, [](AdsManager& live, const AdInfo&) {
                              live.rewardedRetryAttempt = 0;
                              live.LogAdEvent(Names::REWARD_AD, Names::REWARD_LOADED);
                          }));
    _rewardedHandlers.Add(*_network.Get(), events.OnAdLoadFailedEvent,
                          engine::IfAlive(self, [](AdsManager& live, const AdError&) {
                              live.RetryAfterFailure(live.rewardedRetryAttempt,
                                                     &AdsManager::LoadRewardedAd);
                              live.LogAdEvent(Names::REWARD_AD, Names::REWARD_LOAD_FAILED);
                          }));
    _rewardedHandlers.Add(*_network.Get(), events.OnAdDisplayedEvent,
                          [self, reloadSoon](const AdInfo&) {
                              // Attribution is sent even if the manager is gone. Only the log call
                              // needs the object, and reloadSoon does its own check.
                              SendAttribution(Names::AF_REWARDED_DISPLAYED);
                              reloadSoon();
                              if (self) {
                                  self->LogAdEvent(Names::REWARD_AD, Names::REWARD_DISPLAYED);
                              }
                          });
    // The pending action stays, and so does ResumeFromAds.
    _rewardedHandlers.Add(*_network.Get(), events.OnAdDisplayFailedEvent,
                          [self, reloadSoon](const AdError&, const AdInfo&) {
                              // Kept outside the handle check so that the cover ends even when the
                              // manager was removed while the ad was starting.
                              FullScreenAdCover::End(FullScreenAdCover::Format::Rewarded);
                              reloadSoon();
                              if (self) {
                                  self->LogAdEvent(Names::REWARD_AD, Names::REWARD_SHOW_FAILED);
                              }
                          });
    _rewardedHandlers.Add(*_network.Get(), events.OnAdClickedEvent,
                          [](const AdInfo&) { engine::Log::Info("Rewarded ad clicked"); });
    // Closing does not run the pending action: before the reward it grants nothing.
    _rewardedHandlers.Add(*_network.Get(), events.OnAdHiddenEvent,
                          [self, reloadSoon](const AdInfo&) {
                              // The cover and ResumeFromAds are shared state that outlives the
                              // manager, so both are reset before the check for a live object.
                              FullScreenAdCover::End(FullScreenAdCover::Format::Rewarded);
                              reloadSoon();
                              AppOpenAdManager::ResumeFromAds = false;
                              if (self) {
                                  self->LogAdEvent(Names::REWARD_AD, Names::REWARD_DISMISSED);
                              }
                          });
    _rewardedHandlers.Add(*_network.Get(), events.OnAdRevenuePaidEvent,
                          engine::IfAlive(self, &AdsManager::OnAdRevenuePaid));
    // The reward arrives as an event of its own, separate from closing, and this is the one
    // rewarded handler that leads to OnRewardReceived.
    _rewardedHandlers.Add(
        *_network.Get(), events.OnAdReceivedRewardEvent,
        engine::IfAlive(self, [](AdsManager& live, const AdInfo&) { live.OnRewardReceived(); }));
    Schedule(REWARDED_FIRST_LOAD_DELAY, &AdsManager::LoadRewardedAd);
}

void AdsManager::InitializeBannerAds() {
    IMediationSdk* sdk = Sdk();
    // Returns before the handlers are cleared, so in debug mode or without an SDK an earlier set
    // of subscriptions is left as it was.
    if (isDebug || !sdk) {
        return;
    }
    const engine::Handle<AdsManager> self(this);
    _bannerHandlers.Clear();
    _bannerHandlers.Add(*_network.Get(), sdk->Banner.OnAdLoadedEvent,
                        engine::IfAlive(self, [](AdsManager& live, const AdInfo& info) {
                            live.bannerRetryAttempt = 0;
                            engine::Log::Info("Banner Loaded: ", info.AdUnitIdentifier);
                            live.LogAdEvent(Names::BANNER_AD, Names::BANNER_LOADED);
                        }));
    _bannerHandlers.Add(
        *_network.Get(), sdk->Banner.OnAdLoadFailedEvent,
        engine::IfAlive(self, [](AdsManager& live, const AdError& error) {
            // A retry runs the whole banner setup again, not just a load, so it also ends with the
            // banner hidden and isBannerShowing false. ShowBanner has to be called again after it.
            live.RetryAfterFailure(live.bannerRetryAttempt, &AdsManager::DelayInitBanner);
            live.LogAdEvent(Names::BANNER_AD, Names::BANNER_LOAD_FAIL, error.Message);
        }));
    _bannerHandlers.Add(*_network.Get(), sdk->Banner.OnAdRevenuePaidEvent,
                        engine::IfAlive(self, &AdsManager::OnAdRevenuePaid));
    Schedule(AD_VIEW_SETUP_DELAY, &AdsManager::DelayInitBanner);
}

void AdsManager::InitializeMRecAds() {
    IMediationSdk* sdk = Sdk();
    if (!sdk) {
        return;
    }
    const engine::Vec2 screen = AdScreenPixels();
    const float density = sdk->ScreenDensity();
    // Pixels divided by density give the units used for the position. A 1080 x 1920 screen at
    // density 3 is 360 x 640 units, so the rectangle goes to x = 36 and y = 339.2. The values are
    // computed only here, so a changed screen size needs another run, for example through
    // CheckMRECS.
    mrecBottomX = MREC_BOTTOM_X_SHARE * (screen.x / density);
    mrecBottomY = MREC_BOTTOM_Y_SHARE * (screen.y / density);
    const engine::Handle<AdsManager> self(this);
    _mrecHandlers.Clear();
    _mrecHandlers.Add(
        *_network.Get(), sdk->MRec.OnAdLoadedEvent,
        engine::IfAlive(self, [](AdsManager& live, const AdInfo&) { live.mrecsRetryAttempt = 0; }));
    _mrecHandlers.Add(*_network.Get(), sdk->MRec.OnAdLoadFailedEvent,
                      engine::IfAlive(self, [](AdsManager& live, const AdError&) {
                          live.RetryAfterFailure(live.mrecsRetryAttempt,
                                                 &AdsManager::DelayInitMrecs);
                      }));
    _mrecHandlers.Add(*_network.Get(), sdk->MRec.OnAdClickedEvent, [](const AdInfo&) {});
    _mrecHandlers.Add(*_network.Get(), sdk->MRec.OnAdRevenuePaidEvent,
                      engine::IfAlive(self, &AdsManager::OnAdRevenuePaid));
    Schedule(AD_VIEW_SETUP_DELAY, &AdsManager::DelayInitMrecs);
}

void AdsManager::DelayInitBanner() {
    IMediationSdk* sdk = Sdk();
    if (!sdk) {
        return;
    }
    // The banner is created first because the calls below address it by its ad unit id.
    sdk->CreateBanner(BANNER_AD_UNIT_ID, AdViewPosition::BottomCenter);
    sdk->SetBannerExtraParameter(BANNER_AD_UNIT_ID, "adaptive_banner", "false");
    sdk->SetBannerBackgroundColor(BANNER_AD_UNIT_ID, engine::Color::Hex(0x000000));
    sdk->SetBannerWidth(BANNER_AD_UNIT_ID, AdScreenPixels().x);
    // A re-created banner starts hidden, whatever was asked before.
    isBannerShowing = true;
    // HideBanner returns early while the flag is false. Setting it to true just above makes sure
    // the hide request reaches the SDK, and the flag ends as false.
    HideBanner();
}

// Serves as both the first setup and the retry after a failed load. It only creates the view;
// showing it is left to ShowMrec.
void AdsManager::DelayInitMrecs() {
    if (IMediationSdk* sdk = Sdk()) {
        sdk->CreateMRec(MREC_AD_UNIT_ID, AdViewPosition::BottomCenter);
    }
}

void AdsManager::ReinitAdSdk() {
    IMediationSdk* sdk = Sdk();
    // Does nothing offline or once the SDK is initialised, so repeated calls are harmless. The key
    // is set before initialisation starts.
    if (sdk && CheckInternet() && !sdk->IsInitialized()) {
        sdk->SetSdkKey(SDK_KEY);
        sdk->InitializeSdk();
    }
}

// The load requests follow whether or not initialisation was started or has finished. The banner
// is subscribed and set up anew, which leaves it hidden; the medium rectangle is not touched.
void AdsManager::TryInitAndRequestAd() {
    ReinitAdSdk();
    LoadRewardedAd();
    LoadInterstitial();
    InitializeBannerAds();
}

void AdsManager::CheckBanner() {
    // InitializeBannerAds may return before its own clear, so clearing here drops the old handlers
    // in debug mode and without an SDK too.
    _bannerHandlers.Clear();
    InitializeBannerAds();
}

void AdsManager::CheckMRECS() {
    _mrecHandlers.Clear();
    InitializeMRecAds();
}

// --- banner and medium rectangle ---------------------------------------------------------

void AdsManager::ShowBanner() {
    if (isBannerShowing) {
        return;
    }
    // The flag is set even when there is no SDK, so a second call still returns early.
    isBannerShowing = true;
    if (IMediationSdk* sdk = Sdk()) {
        sdk->ShowBanner(BANNER_AD_UNIT_ID);
    }
}

void AdsManager::HideBanner() {
    if (!isBannerShowing) {
        return;
    }
    isBannerShowing = false;
    if (IMediationSdk* sdk = Sdk()) {
        sdk->HideBanner(BANNER_AD_UNIT_ID);
    }
}

void AdsManager::ToggleBannerVisibility() {
    IMediationSdk* sdk = Sdk();
    if (sdk) {
        // Reads the flag before it is flipped below. The flip happens without an SDK as well, so
        // two calls always return to the starting state.
        if (isBannerShowing) {
            sdk->HideBanner(BANNER_AD_UNIT_ID);
        } else {
            sdk->ShowBanner(BANNER_AD_UNIT_ID);
        }
    }
    isBannerShowing = !isBannerShowing;
}

// A refused request is not remembered: _mrecShowing is left alone and nothing shows the rectangle
// once the popup closes, so the caller must ask again.
void AdsManager::ShowMrec(const std::function<void(IMediationSdk&)>& place) {
    IMediationSdk* sdk = Sdk();
    if (isDebug || !sdk) {
        return;
    }
    // Over a popup or a tutorial it would cover what the player is about to press.
    if (AdClearScreen::MustStayClear()) {
        engine::Log::Info("Medium rectangle held back: a popup or tutorial is open");
        return;
    }
    // Setting the flag lets LateUpdate watch the rectangle from this frame on. The view is shown
    // first and then moved by place.
    _mrecShowing = true;
    sdk->ShowMRec(MREC_AD_UNIT_ID);
    place(*sdk);
}

void AdsManager::ShowMRECsBottom() {
    // Capturing this is fine because place runs before ShowMrec returns. The coordinates stay 0, 0
    // until InitializeMRecAds has computed them.
    ShowMrec([this](IMediationSdk& sdk) {
        engine::Log::Info("==============================SHOW MREC");
        sdk.UpdateMRecPosition(MREC_AD_UNIT_ID, mrecBottomX, mrecBottomY);
    });
}

void AdsManager::ShowMRECsCenter() {
    ShowMrec([](IMediationSdk& sdk) {
        sdk.UpdateMRecPosition(MREC_AD_UNIT_ID, AdViewPosition::Centered);
    });
}

void AdsManager::ShowMRECsTop() {
    ShowMrec([](IMediationSdk& sdk) {
        sdk.UpdateMRecPosition(MREC_AD_UNIT_ID, AdViewPosition::TopCenter);
    });
}

void AdsManager::HideMRECs() {
    // Unlike HideBanner there is no early return, so each call sends a hide request to the SDK,
    // even when the flag is already false.
    _mrecShowing = false;
    if (IMediationSdk* sdk = Sdk()) {
        sdk->HideMRec(MREC_AD_UNIT_ID);
    }
}

// A popup or tutorial may open over a rectangle already on screen.
void AdsManager::LateUpdate() {
    // Hiding clears _mrecShowing, so a popup that stays open causes one hide request, not one per
    // frame. The rectangle does not come back by itself afterwards.
    if (_mrecShowing && AdClearScreen::MustStayClear()) {
        HideMRECs();
    }
}

void AdsManager::SetOnHideMRECCanShowAOA() {
    AppOpenAdManager::ResumeFromAds = false;
}

}  // namespace services
