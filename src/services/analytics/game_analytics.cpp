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
    if (AnalyticsManager* analytics = AnalyticsManager::instance()) {  // the one place that
        return *analytics;                                               // tells the two apart
    }
    return unsent;
}
