#include "game/ui/element/view_calls.h"

#include "framework/sound/game_sound.h"
#include "framework/sound/sound_cues.h"
#include "services/ads/game_ads.h"

namespace Varnel::ViewCalls {

void PlayClickSound() {
    Korvane::SoundCues().PlayButtonClickSFX();
}

void ShowInterstitial(std::function<void()> done, const std::string& position) {
    GameAds().ShowAdUnit(std::move(done), position, nullptr, false);
}

void ShowRewardVideo(std::function<void()> rewarded, const std::string& position) {
    GameAds().ShowRewardVideo(std::move(rewarded), position);
}

void ShowScreenBanner() {
    DirectAds().DestroyBanner();
    GameAds().ShowBanner();
}

void LoadBannerAds(bool reloadMrec) {
    DirectAds().LoadBannerAds(reloadMrec);
}

void SetAdDone() {
    GameAds().SetDone();
}

void HideMRECs() {
    GameAds().HideMRECs();
}

}  // namespace Varnel::ViewCalls
