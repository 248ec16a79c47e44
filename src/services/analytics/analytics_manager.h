#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/game_analytics.h"

namespace engine {
class PreferenceStore;
}

namespace services {

// Builds and sends every gameplay event. One per process: the first instance keeps
// itself across scene loads, later ones remove their own object. Every operation
// catches failures of the service and logs them; the game goes on.
class AnalyticsManager : public engine::Component, public IGameAnalytics {
  public:
    static AnalyticsManager* instance();

    void LogSelectMode(const std::string& selectValue) override;
    // Sent once per count for the life of the install.
    void LogElementUnlockEvent(const std::string& count) override;
    // Sent once per level for the life of the install.
    void LogPassChallengeEvent(const std::string& count) override;
    void LogFailedChallengeEvent(const std::string& count) override;
    void LogLevelStartEvent(const std::string& level) override;
    void LogLevelCompletedEvent(const std::string& level) override;
    void LogAdsEvent(const std::string& eventName, const std::string& placement,
                     const std::string& error) override;
    // For the ad managers' revenue reports.
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters);

    // The service events go to (default: the local JSON-lines stand-in).
    void SetService(std::unique_ptr<IAnalyticsService> service);
    IAnalyticsService& Service();
    // The attribution SDK the ad managers send their events and revenue records to
    // (default: the local JSON-lines stand-in).
    void SetAttribution(std::unique_ptr<IAttributionService> attribution);
    IAttributionService& Attribution();
    // Where the once-only markers live (default: the shared preference store).
    void SetPreferences(engine::PreferenceStore* prefs) { prefs_ = prefs; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Send(const std::string& name, const AnalyticsParameters& parameters);
    void SendOnce(const std::string& markerKey, const std::string& diagnostic,
                  const std::string& name, const AnalyticsParameters& parameters);
    engine::PreferenceStore& Prefs();

    std::unique_ptr<IAnalyticsService> service_;
    std::unique_ptr<IAttributionService> attribution_;
    engine::PreferenceStore* prefs_ = nullptr;
};

}  // namespace services
