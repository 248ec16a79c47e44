#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace services {

// One analytics parameter value: text, or a number.
using AnalyticsValue = std::variant<std::string, double>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// What the game needs of an analytics service: named events with ordered parameters.
class IAnalyticsService {
  public:
    virtual ~IAnalyticsService() = default;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

// What the game needs of the attribution SDK.
class IAttributionService {
  public:
    virtual ~IAttributionService() = default;
    virtual void SendEvent(const std::string& name) = 0;
    virtual void LogAdRevenue(const std::string& monetizationNetwork,
                              const std::string& mediationPlatform, double revenue,
                              const std::string& currency,
                              const std::vector<std::pair<std::string, std::string>>& extra) = 0;
};

}  // namespace services
