#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace services {

// What the game needs of a remote configuration service.
enum class FetchTaskOutcome { Completed, Faulted, Canceled };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { None, Throttled, Error };

struct FetchInfo {
    LastFetchStatus status = LastFetchStatus::Pending;
    FetchFailureReason reason = FetchFailureReason::None;
    std::string throttledEndTime;
    std::string fetchTime;
    std::string problem;  // what went wrong, for a failure by error ("" when not known)
};

class IRemoteConfigService {
  public:
    virtual ~IRemoteConfigService() = default;
    virtual void SetDefaults(const std::map<std::string, int64_t>& defaults) = 0;
    // Completes later on a service thread; `done` must bring itself to the main thread.
    virtual void FetchAsync(double cacheAgeSeconds, std::function<void(FetchTaskOutcome)> done) = 0;
    virtual FetchInfo LastFetch() const = 0;
    virtual void ActivateFetched() = 0;
    // The active value (fetched and activated, else the default); 0 for an unknown key.
    virtual double GetDouble(const std::string& key) const = 0;
};

// The platform dependency checker the services need before they can start.
class IDependencyChecker {
  public:
    virtual ~IDependencyChecker() = default;
    // Completes later; true means the dependencies are available. `status` names it.
    virtual void CheckAndFixAsync(std::function<void(bool available, std::string status)> done) = 0;
};

}  // namespace services
