/*
 * Thin forwarding calls that keep the views from using the sound and ad services directly. They
 * hold no state, and callbacks are moved on to the ad service.
 */
#include "game/ui/element/view_calls.h"

#include "framework/sound/game_sound.h"
#include "framework/sound/sound_cues.h"
#include "services/ads/game_ads.h"

namespace Varnel::ViewCalls {

void PlayClickSound() {
    Korvane::SoundCues().PlayButtonClickSFX();
}

void ShowInterstitial(std::function<void()> done, const std::string& position) {
    services::GameAds().ShowAdUnit(std::move(done), position, nullptr, false);
}

void ShowRewardVideo(std::function<void()> rewarded, const std::string& position) {
    services::GameAds().ShowRewardVideo(std::move(rewarded), position);
}

void ShowScreenBanner() {
    // The direct banner is removed before the other is requested, so the two are not asked to
    // share the screen.
    services::DirectAds().DestroyBanner();
    services::GameAds().ShowBanner();
}

void LoadBannerAds(bool reloadMrec) {
    services::DirectAds().LoadBannerAds(reloadMrec);
}

void SetAdDone() {
    services::GameAds().SetDone();
}

void HideMRECs() {
    services::GameAds().HideMRECs();
}

}  // namespace Varnel::ViewCalls
