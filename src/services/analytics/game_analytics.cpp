#include "services/analytics/game_analytics.h"

#include "services/analytics/analytics_manager.h"

namespace {

class UnsentAnalytics final : public IGameAnalytics {
  public:
    void LogSelectMode(const std::string&) override {}
    void LogElementUnlockEvent(const std::string&) override {}
    void LogPassChallengeEvent(const std::string&) override {}
    void LogFailedChallengeEvent(const std::string&) override {}
    void LogLevelStartEvent(const std::string&) override {}
    void LogLevelCompletedEvent(const std::string&) override {}
    void LogAdsEvent(const std::string&, const std::string&, const std::string&) override {}
};

}  // namespace

IGameAnalytics& GameAnalytics() {
    // Stateless, so one for the process serves every runtime.
    static UnsentAnalytics unsent;
    // The one place that tells the real service from the stand-in.
    if (AnalyticsManager* analytics = AnalyticsManager::instance()) {
        return *analytics;
    }
    return unsent;
}
