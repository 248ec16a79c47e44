#pragma once

#include <functional>
#include <string>

namespace services {

// What the game asks of its three ad managers. Each accessor gives the real manager, or a
// stand-in that answers as a game without that ad service would (tests, tools, a scene
// without it): never null, so callers do not check.

// The mediation network (AdsManager): interstitial breaks, rewarded videos, the banner and
// the medium rectangle.
class IGameAds {
  public:
    virtual ~IGameAds() = default;
    // Runs actionDone exactly once, at once when no interstitial is shown; hasAd runs as
    // one starts.
    virtual void ShowAdUnit(std::function<void()> actionDone, const std::string& position,
                            std::function<void()> hasAd, bool ignore_ads_interval) = 0;
    // Runs actionDone only when the reward was earned; without an ad nothing is earned.
    virtual void ShowRewardVideo(std::function<void()> actionDone, const std::string& position) = 0;
    // Counts one ad-eligible action.
    virtual void SetDone() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowMRECsBottom() = 0;
    virtual void HideMRECs() = 0;
    // False in debug mode and without the manager: no network is reached, every break and
    // every reward completes at once (or, without the manager, no reward is earned).
    virtual bool ReachesNetwork() const = 0;
};

// The direct network (GoogleMobileAdsManager): the fallback interstitial and the
// collapsible banner.
class IDirectAds {
  public:
    virtual ~IDirectAds() = default;
    // Runs action exactly once, at once when no interstitial is shown.
    virtual void ShowAdInter(std::function<void()> action) = 0;
    virtual void LoadBannerAds(bool isReloadMREC) = 0;
    virtual void DestroyBanner() = 0;
};

// App-open ads (AppOpenAdManager).
class IAppOpenAds {
  public:
    virtual ~IAppOpenAds() = default;
    // Runs actionDone exactly once, at once when no app-open ad is shown.
    virtual void ShowAdIfAvailable(std::function<void()> actionDone) = 0;
    // Start-up has handed over to the home screen: from now on a return from the
    // background may show an ad.
    virtual void EndStartup() = 0;
};

IGameAds& GameAds();
IDirectAds& DirectAds();
IAppOpenAds& AppOpenAds();

}  // namespace services
