#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "services/remote_config/remote_config_service.h"

// The stand-in for the remote configuration service on machines without its SDK.
// The "server" is a JSON file of integer values ({"time_load_startapp": 3, ...}); a
// fetch reads it on a worker thread after `latencySeconds`, so it completes later and
// can fail like the real one:
//  - no file, or a file that does not parse: the fetch fails with an error;
//  - `throttle` set: the fetch fails as throttled.
// Fetched values take effect when activated, as with the real service.
class LocalRemoteConfigService : public IRemoteConfigService {
  public:
    struct Settings {
        std::filesystem::path serverFile;  // default: <data folder>/remote_config_server.json
        double latencySeconds = 0.3;
        bool throttle = false;
    };

    LocalRemoteConfigService();
    explicit LocalRemoteConfigService(Settings settings);
    ~LocalRemoteConfigService() override;

    void SetDefaults(const std::map<std::string, int64_t>& defaults) override;
    void FetchAsync(double cacheAgeSeconds, std::function<void(FetchTaskOutcome)> done) override;
    FetchInfo LastFetch() const override;
    void ActivateFetched() override;
    double GetDouble(const std::string& key) const override;

    // Waits for fetches in flight (tests).
    void WaitIdle();

  private:
    void RunFetch(std::function<void(FetchTaskOutcome)> done);

    Settings settings_;
    mutable std::mutex mutex_;
    std::map<std::string, double> defaults_;
    std::map<std::string, double> fetched_;
    std::map<std::string, double> active_;
    FetchInfo last_;
    std::vector<std::thread> workers_;
    std::atomic<bool> stopping_{false};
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
