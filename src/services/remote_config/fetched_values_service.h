#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "services/remote_config/remote_config_service.h"

namespace services {

// What every remote configuration service of ours shares: defaults, fetched and active
// values, the last fetch's information and the worker threads fetches run on. A
// service says how a fetch gets its values; this keeps them consistent across threads.
class FetchedValuesService : public IRemoteConfigService {
  public:
    ~FetchedValuesService() override;

    void SetDefaults(const std::map<std::string, int64_t>& defaults) override;
    FetchInfo LastFetch() const override;
    void ActivateFetched() override;
    double GetDouble(const std::string& key) const override;

    // Waits for fetches in flight (tests).
    void WaitIdle();

  protected:
    // Runs `work` on a worker thread of its own.
    void StartWorker(std::function<void()> work);
    // Records how a fetch ended; on success `values` become the fetched ones.
    void EndFetch(const FetchInfo& info, std::map<std::string, double> values = {});
    void SetLastFetch(const FetchInfo& info);
    // Set by a derived destructor (before WaitIdle) so workers give up early.
    bool Stopping() const { return stopping_; }
    void Stop() { stopping_ = true; }

  private:
    mutable std::mutex mutex_;
    std::map<std::string, double> defaults_;
    std::map<std::string, double> fetched_;
    std::map<std::string, double> active_;
    FetchInfo last_;
    std::vector<std::thread> workers_;
    std::atomic<bool> stopping_{false};
};

}  // namespace services
