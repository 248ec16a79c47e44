#include "game/ui/element/view_calls.h"

#include "engine/log.h"
#include "framework/sound/game_sound.h"
#include "framework/sound/sound_cues.h"
#include "services/ads/ads_manager.h"
#include "services/ads/google_mobile_ads_manager.h"

namespace Varnel::ViewCalls {

void PlayClickSound() {
    Korvane::SoundCues().PlayButtonClickSFX();
}

void ShowInterstitial(std::function<void()> done, const std::string& position) {
    if (AdsManager* ads = AdsManager::instance()) {
        ads->ShowAdUnit(std::move(done), position, nullptr, false);
    } else if (done) {
        done();
    }
}

void ShowRewardVideo(std::function<void()> rewarded, const std::string& position) {
    if (AdsManager* ads = AdsManager::instance()) {
        ads->ShowRewardVideo(std::move(rewarded), position);
    } else {
        engine::Log::Warning("ViewCalls: no ad manager, no rewarded video at \"", position, "\"");
    }
}

void ShowScreenBanner() {
    if (GoogleMobileAdsManager* direct = GoogleMobileAdsManager::instance()) {
        direct->DestroyBanner();
    }
    if (AdsManager* ads = AdsManager::instance()) {
        ads->ShowBanner();
    }
}

void LoadBannerAds(bool reloadMrec) {
    if (GoogleMobileAdsManager* ads = GoogleMobileAdsManager::instance()) {
        ads->LoadBannerAds(reloadMrec);
    }
}

void SetAdDone() {
    if (AdsManager* ads = AdsManager::instance()) {
        ads->SetDone();
    }
}

void HideMRECs() {
    if (AdsManager* ads = AdsManager::instance()) {
        ads->HideMRECs();
    }
}

}  // namespace Varnel::ViewCalls
