#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>

#include "engine/files/wall_clock.h"
#include "services/remote_config/fetched_values_service.h"

namespace services {

// Remote configuration from a configuration server: a fetch GETs one JSON object of
// key/number pairs ({"time_load_startapp": 3, ...}) with libcurl on a worker thread, so
// the main thread never waits on the network. A fetch fails with an error on anything
// but a 2xx answer with such an object (a refused connection, a timeout, a status of
// 500, text that is not JSON, a body over the size cap); values that are not numbers are
// ignored. After a failure, fetches within the throttle window fail at once as
// throttled, as the platform services do, so a broken server is not hammered.
// Fetched values take effect when activated.
class HttpRemoteConfigService : public FetchedValuesService {
  public:
    struct Settings {
        std::string url;
        long connectTimeoutMs = 5000;
        long totalTimeoutMs = 10000;
        // The document is a handful of numbers; anything this large is not one.
        std::size_t maxBodyBytes = 64 * 1024;
        std::chrono::seconds throttleWindow{60};
        engine::WallClock clock = engine::SystemWallClock();
    };

    // What one transfer brought back.
    struct Answer {
        bool ok = false;
        std::map<std::string, double> values;
        std::string problem;  // why it failed
    };

    explicit HttpRemoteConfigService(Settings settings);
    ~HttpRemoteConfigService() override;

    void FetchAsync(double cacheAgeSeconds, std::function<void(FetchTaskOutcome)> done) override;

  private:
    // Starts the transfer; `finished` gets its answer on a worker thread (desktop,
    // http_remote_config_curl.cpp) or in the page's event loop (web). Each platform's
    // file defines it, with the constructor and destructor.
    void StartDownload(std::function<void(Answer)> finished);
    // Records the answer (and the throttle after a failure), then completes the fetch.
    void Finish(Answer answer, const std::function<void(FetchTaskOutcome)>& done);
    Answer Download() const;  // the desktop's transfer, on the worker
    Answer Parse(const std::string& body) const;
    // The address without its query, for log lines (a query may carry a key).
    std::string Shown() const;

    Settings settings_;
    std::mutex throttleMutex_;
    std::chrono::system_clock::time_point throttledUntil_{};
};

}  // namespace services
