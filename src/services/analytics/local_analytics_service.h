#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "services/analytics/analytics_service.h"

namespace services {

// The stand-in for the analytics and attribution services on machines without their
// SDKs: every event becomes one JSON object per line in a file of the data folder
// ({"name": ..., "params": {... in order ...}, "time": unix milliseconds}), the way a
// developer would read them off the service's debug view.
class JsonLinesEventLog {
  public:
    explicit JsonLinesEventLog(std::filesystem::path file);
    const std::filesystem::path& File() const { return file_; }
    // Appends one line; throws std::runtime_error when the file cannot be written (the
    // callers catch and log, as with a failing SDK call).
    void Append(const std::string& jsonLine) const;

  private:
    std::filesystem::path file_;
};

class LocalAnalyticsService : public IAnalyticsService {
  public:
    // Default file: <data folder>/analytics.jsonl
    explicit LocalAnalyticsService(std::filesystem::path file = {});
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    const std::filesystem::path& File() const { return log_.File(); }

  private:
    JsonLinesEventLog log_;
};

class LocalAttributionService : public IAttributionService {
  public:
    // Default file: <data folder>/attribution.jsonl
    explicit LocalAttributionService(std::filesystem::path file = {});
    void SendEvent(const std::string& name) override;
    void LogAdRevenue(const std::string& monetizationNetwork, const std::string& mediationPlatform,
                      double revenue, const std::string& currency,
                      const std::vector<std::pair<std::string, std::string>>& extra) override;

  private:
    JsonLinesEventLog log_;
};

}  // namespace services
