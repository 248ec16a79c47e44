/*
 * Imitates a configuration server with a local JSON file. FetchAsync marks the fetch pending and
 * hands RunFetch to a worker, which waits out the latency, reads the file, records the result with
 * EndFetch and then calls done. The order matters: the receiver looks up LastFetch to tell success
 * from failure, since the outcome is Completed in both cases. A stop during the wait ends the
 * fetch without calling done.
 */
#include "services/remote_config/local_remote_config_service.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/paths.h"

namespace services {

namespace {

std::string NowText() {
    const std::time_t now = std::time(nullptr);
    char buffer[32] = {};
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", std::gmtime(&now));
    return buffer;
}

}  // namespace

LocalRemoteConfigService::LocalRemoteConfigService() : LocalRemoteConfigService(Settings{}) {}

LocalRemoteConfigService::LocalRemoteConfigService(Settings settings)
    : settings_(std::move(settings)) {
    if (settings_.serverFile.empty()) {
        settings_.serverFile = engine::Paths::DataDir() / "remote_config_server.json";
    }
}

LocalRemoteConfigService::~LocalRemoteConfigService() {
    Stop();
    // The worker reads settings_, so it must finish before the members are destroyed.
    WaitIdle();
}

void LocalRemoteConfigService::FetchAsync(double, std::function<void(FetchTaskOutcome)> done) {
    SetLastFetch(FetchInfo{LastFetchStatus::Pending});
    StartWorker([this, done = std::move(done)] { RunFetch(done); });
}

void LocalRemoteConfigService::RunFetch(std::function<void(FetchTaskOutcome)> done) {
    const auto until =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(settings_.latencySeconds);
    // Sleeps in 5 ms slices so that a stop is noticed without waiting out the full latency; with a
    // latency of 0 there is practically no wait.
    while (!Stopping() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (Stopping()) {
        return;
    }
    FetchInfo info;
    std::map<std::string, double> values;
    if (settings_.throttle) {
        info.status = LastFetchStatus::Failure;
        info.reason = FetchFailureReason::Throttled;
        info.throttledEndTime = NowText();
    } else {
        std::ifstream in(settings_.serverFile);
        // With exceptions off, bad JSON gives a discarded value and a missing file a null one;
        // neither is an object, so both end as an Error failure.
        const auto parsed = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
        if (parsed.is_object()) {
            for (const auto& [key, value] : parsed.items()) {
                if (value.is_number()) {
                    values[key] = value.get<double>();
                }
            }
            info.status = LastFetchStatus::Success;
            info.fetchTime = NowText();
        } else {
            info.status = LastFetchStatus::Failure;
            info.reason = FetchFailureReason::Error;
        }
    }
    EndFetch(info, std::move(values));
    // The real service completes the task either way; the status tells how it went.
    done(FetchTaskOutcome::Completed);
}

void LocalDependencyChecker::CheckAndFixAsync(std::function<void(bool, std::string)> done) {
    // Checked at once: the stand-in has nothing to install. Completion is still
    // delivered asynchronously by the caller's dispatcher.
    done(available_, available_ ? "Available" : "UnavailableOther");
}

}  // namespace services
