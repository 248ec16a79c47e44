#include "services/analytics/game_analytics.h"

#include "framework/core/real_or_stand_in.h"
#include "services/analytics/analytics_manager.h"

namespace services {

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

// The manager is looked up on every call, so fetch the reference anew for each use: one kept from
// before the manager existed would not switch over to it.
IGameAnalytics& GameAnalytics() {
    return Korvane::RealOrStandIn<IGameAnalytics, UnsentAnalytics>(AnalyticsManager::instance());
}

}  // namespace services
