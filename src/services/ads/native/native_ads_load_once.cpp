/*
 * Fetches a native ad and holds it until its view is visible, then copies it into the slot. Start
 * queues Load on the dispatcher; the loaded handler only stores the ad and raises nativeLoaded,
 * and Update polls that flag and hands over to PlaceAd. A failure goes through OnFailedToLoad,
 * which schedules RequestNativeAd again after a delay. Queued and delayed work reaches the
 * component through a handle, since it may be destroyed in between.
 */
#include "services/ads/native/native_ads_load_once.h"

#include <exception>

#include "engine/core/current_run.h"
#include "engine/core/dispatcher.h"
#include "engine/core/game_object.h"
#include "engine/core/if_alive.h"
#include "engine/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/invoke_delay.h"
#include "framework/core/retry_back_off.h"
#include "services/ads/app_open_ad_manager.h"
#include "services/ads/native/item_native_ads.h"
#include "services/ads/network/ad_network_host.h"

namespace services {

namespace {

std::string Picture(const NativeAdImage& image) {
    return "<sprite index=" + std::to_string(image.SymbolIndex) + ">";
}

// The handle is resolved when the work runs, not when it is queued, so work for a component
// destroyed meanwhile is dropped.
void Post(engine::Handle<NativeAdsLoadOnce> self, void (NativeAdsLoadOnce::*work)()) {
    engine::CurrentRun::dispatcher().Post([self, work] {
        if (NativeAdsLoadOnce* loader = self.Get()) {
            (loader->*work)();
        }
    });
}

}  // namespace

void NativeAdsLoadOnce::Start() {
    idNative = NATIVE_AD_UNIT_ID;
    RequestNativeAd();
}

void NativeAdsLoadOnce::RequestNativeAd() {
    Post(this, &NativeAdsLoadOnce::Load);
}

void NativeAdsLoadOnce::Load() {
    AdNetworkHost* network = AdNetworkHost::instance();
    if (!network) {
        return;  // no network in this run: the placeholder stays
    }
    // On a retry the old listeners must go while the previous loader, which owns their events, is
    // still held; the next line may release it.
    _loaderHandlers.Clear();
    _loader = network->Direct().CreateNativeAdLoader(idNative);
    const engine::Handle<NativeAdsLoadOnce> self(this);
    _loaderHandlers.Add(_loader->OnNativeAdLoaded, [self](std::shared_ptr<INativeAd> ad) {
        if (NativeAdsLoadOnce* loader = self.Get()) {
            loader->adNative = std::move(ad);
            loader->nativeLoaded = true;
            loader->temp = 0.0f;
        }
    });
    _loaderHandlers.Add(_loader->OnAdFailedToLoad,
                        [self](const AdError&) { Post(self, &NativeAdsLoadOnce::OnFailedToLoad); });
    // Back from the advertiser's page: no app-open ad for this return.
    _loaderHandlers.Add(_loader->OnNativeAdClicked, [] { AppOpenAdManager::ResumeFromAds = true; });
    // The reset is queued, not done in the handler, so the flag stays true until the dispatcher
    // runs it.
    _loaderHandlers.Add(_loader->OnNativeAdClosed, [] {
        engine::CurrentRun::dispatcher().Post([] { AppOpenAdManager::ResumeFromAds = false; });
    });
    // Comes last so that the listeners are in place even if the loader answers at once.
    _loader->LoadAd(AdRequest{});
}

void NativeAdsLoadOnce::OnFailedToLoad() {
    // Counted up before use: temp starts at 1, so the first failure passes 2 and the second 3,
    // which is already RETRY_CAP.
    temp += 1.0f;
    const engine::Handle<NativeAdsLoadOnce> self(this);
    Korvane::InvokeDelay(this, RetryDelaySeconds(static_cast<int>(temp), RETRY_CAP),
                         engine::IfAlive(self, &NativeAdsLoadOnce::RequestNativeAd));
}

void NativeAdsLoadOnce::Update() {
    if (!nativeLoaded) {
        return;
    }
    const engine::GameObject* view = canvasGroup.Get();
    // The flag stays set here, so the check repeats on the next Update. With no view assigned
    // there is nothing to wait for and the ad is placed at once.
    if (view && !view->activeInHierarchy()) {
        return;  // waits for its view
    }
    // Cleared before the attempt, so an ad that PlaceAd drops or fails to place is not tried
    // again.
    nativeLoaded = false;
    PlaceAd();
}

void NativeAdsLoadOnce::PlaceAd() {
    ItemNativeAds* slot = itemNativeAds.Get();
    const engine::GameObject* placeholder = slot ? slot->load.Get() : nullptr;
    if (!slot || !adNative || !placeholder || !placeholder->activeInHierarchy()) {
        return;  // the slot is not waiting for an ad: this one is dropped
    }
    try {
        if (engine::Image* icon = slot->bigIcon.Get()) {
            icon->color = engine::Color::Hex(adNative->GetIconTexture().BackgroundRgb);
        }
        if (engine::Text* picture = slot->bigIconPicture.Get()) {
            picture->SetText(Picture(adNative->GetIconTexture()));
        }
        if (engine::Text* choices = slot->smallIconChoicePicture.Get()) {
            choices->SetText(Picture(adNative->GetAdChoicesLogoTexture()));
        }
        for (auto [text, value] : {std::pair{slot->headline.Get(), adNative->GetHeadlineText()},
                                   {slot->advertiser.Get(), adNative->GetAdvertiserText()},
                                   {slot->cta.Get(), adNative->GetCallToActionText()}}) {
            if (text) {
                text->SetText(value);
            }
        }
        auto objectOf = [](auto handle) { return handle ? handle->gameObject() : nullptr; };
        adNative->RegisterIconImageGameObject(objectOf(slot->bigIcon.Get()));
        adNative->RegisterAdChoicesLogoGameObject(objectOf(slot->smallIconChoice.Get()));
        adNative->RegisterHeadlineTextGameObject(objectOf(slot->headline.Get()));
        adNative->RegisterCallToActionGameObject(objectOf(slot->cta.Get()));
        adNative->RegisterAdvertiserTextGameObject(objectOf(slot->advertiser.Get()));
        // Last in the try block: if a step above throws, the card stays hidden and the placeholder
        // keeps showing, even if some texts were already written.
        slot->SetActive(true);
    } catch (const std::exception& e) {
        engine::Log::Warning("Native ad could not be placed: ", e.what());
    }
}

}  // namespace services
