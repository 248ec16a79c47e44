#pragma once

#include <filesystem>

#include "services/remote_config/fetched_values_service.h"

namespace services {

// The stand-in for the remote configuration service on machines without its SDK.
// The "server" is a JSON file of integer values ({"time_load_startapp": 3, ...}); a
// fetch reads it on a worker thread after `latencySeconds`, so it completes later and
// can fail like the real one:
//  - no file, or a file that does not parse: the fetch fails with an error;
//  - `throttle` set: the fetch fails as throttled.
// Fetched values take effect when activated, as with the real service.
class LocalRemoteConfigService : public FetchedValuesService {
  public:
    struct Settings {
        std::filesystem::path serverFile;  // default: <data folder>/remote_config_server.json
        double latencySeconds = 0.3;
        bool throttle = false;
    };

    LocalRemoteConfigService();
    explicit LocalRemoteConfigService(Settings settings);
    ~LocalRemoteConfigService() override;

    void FetchAsync(double cacheAgeSeconds, std::function<void(FetchTaskOutcome)> done) override;

  private:
    void RunFetch(std::function<void(FetchTaskOutcome)> done);

    Settings settings_;
};

// Reports the dependencies available after `delaySeconds` (or never, for tests of the
// give-up path).
class LocalDependencyChecker : public IDependencyChecker {
  public:
    explicit LocalDependencyChecker(bool available = true) : available_(available) {}
    void CheckAndFixAsync(std::function<void(bool, std::string)> done) override;

  private:
    bool available_;
};

}  // namespace services
