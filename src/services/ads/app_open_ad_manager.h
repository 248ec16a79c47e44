#pragma once

#include <functional>
#include <memory>

#include "engine/core/class_value.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/event_subscriptions.h"
#include "engine/core/object.h"
#include "services/ads/game_ads.h"

namespace services {

class AdNetworkHost;
class IAppOpenAd;

// App-open ads of the direct network: offered at the end of start-up and whenever the
// app comes back from the background (on a phone SDL's foreground events, on the desktop
// the window restored after being minimised), unless another full-screen ad of the game
// is on screen (ResumeFromAds) or start-up is still running (isStart). One ad is kept
// loaded: a load chain makes up to three attempts in a row, and a new chain starts only
// when a shown ad closes or fails. The ad's events may come from another thread: every
// handler does its work on the main thread through the dispatcher.
class AppOpenAdManager : public engine::Component, public IAppOpenAds {
  public:
    static AppOpenAdManager* instance();

    // Runs actionDone exactly once: at once when no app-open ad is shown, otherwise
    // from the ad's events (usually its paid event, while it is still on screen).
    void ShowAdIfAvailable(std::function<void()> actionDone) override;
    void EndStartup() override { isStart = false; }
    bool IsAdAvailable() const { return static_cast<bool>(ad); }
    void LoadAd();

    std::shared_ptr<IAppOpenAd> ad;
    bool isShowingAd = false;
    int tierIndex = 1;
    // True from launch until start-up hands over to the home screen.
    bool isStart = true;
    static inline std::function<void()> actionFullAds;
    static inline engine::ClassValue<bool> ConfigResumeApp{true};
    // Set by the other managers while their full-screen ad is on screen.
    static inline engine::ClassValue<bool> ResumeFromAds{false};

    // A setting of the build.
    static constexpr const char* AD_UNIT_ID = "sim-direct/app-open/9257395921";
    static constexpr int LOAD_ATTEMPTS = 3;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void RequestLoad();
    void OnAppReturned();
    void RegisterHandlers(const std::shared_ptr<IAppOpenAd>& shownAd);
    // Runs `work` on the main thread through the dispatcher, while this manager lives.
    void OnMainThread(std::function<void(AppOpenAdManager&)> work);
    static void RunAndClearAction();

    engine::Handle<AdNetworkHost> _network;
    // The ad whose events the handlers listen to, kept as long as they do.
    std::shared_ptr<IAppOpenAd> _shownAd;
    engine::EventSubscriptions _adHandlers;
    engine::EventSubscriptions _appEvents;  // the runtime's pause
    bool _registered = false;
};

}  // namespace services
