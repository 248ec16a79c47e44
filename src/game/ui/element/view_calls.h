#pragma once

#include <functional>
#include <string>

// The sound and ad calls of the library and element views. Each works when its manager is
// missing (tests, tools): the sound is skipped, an interstitial break ends at once.
namespace Varnel::ViewCalls {

void PlayClickSound();
// An interstitial break at `position`; `done` runs exactly once.
void ShowInterstitial(std::function<void()> done, const std::string& position);
// A rewarded video; `rewarded` runs only when the reward was earned, maybe frames later.
// Without an ad manager nothing is earned.
void ShowRewardVideo(std::function<void()> rewarded, const std::string& position);
// What a mode screen does on opening: the direct network's banner goes, the mediation
// banner shows.
void ShowScreenBanner();
// Rebuilds the collapsible banner; with `reloadMrec` the medium rectangle shows too.
void LoadBannerAds(bool reloadMrec);
// One more ad-eligible action, and the medium rectangle hidden.
void SetAdDone();
void HideMRECs();

}  // namespace Varnel::ViewCalls
