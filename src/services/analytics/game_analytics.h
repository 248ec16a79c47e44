#pragma once

#include <string>

namespace services {

// The gameplay events the game sends (AnalyticsManager builds and sends them).
class IGameAnalytics {
  public:
    virtual ~IGameAnalytics() = default;
    virtual void LogSelectMode(const std::string& selectValue) = 0;
    virtual void LogElementUnlockEvent(const std::string& count) = 0;
    virtual void LogPassChallengeEvent(const std::string& count) = 0;
    virtual void LogFailedChallengeEvent(const std::string& count) = 0;
    virtual void LogLevelStartEvent(const std::string& level) = 0;
    virtual void LogLevelCompletedEvent(const std::string& level) = 0;
    virtual void LogAdsEvent(const std::string& eventName, const std::string& placement,
                             const std::string& error) = 0;
};

// The analytics manager, or a stand-in that sends nothing while there is none (tests,
// tools, a scene without it): never null, so callers do not check.
IGameAnalytics& GameAnalytics();

}  // namespace services
