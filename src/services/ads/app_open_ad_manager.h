#pragma once

#include <functional>

#include "engine/core/component.h"

// App-open ads: offered at the end of start-up and on return from the background.
class AppOpenAdManager : public engine::Component {
  public:
    static AppOpenAdManager* instance();

    // Runs actionDone exactly once: at once when no app-open ad is shown, otherwise
    // after it has closed or failed to show.
    void ShowAdIfAvailable(std::function<void()> actionDone);

    // True from launch until start-up hands over to the home screen.
    bool isStart = true;
    // Set by the other managers while their full-screen ad is on screen.
    static inline bool ResumeFromAds = false;

  protected:
    void Awake() override;
    void OnDestroy() override;
};
