/*
 * Takes a fetch from the throttle check to the recorded result, whatever the platform uses to
 * transfer the bytes. FetchAsync either fails at once inside the throttle window or passes
 * StartDownload a callback that ends in Finish. Finish may run on a worker thread, so
 * throttledUntil_ is shared under throttleMutex_. The result is stored before done is called,
 * because the receiver reads LastFetch to learn how the fetch went.
 */
#include "services/remote_config/http_remote_config_service.h"

#include <ctime>

#include "engine/files/untrusted_json.h"
#include "engine/log.h"

namespace services {

namespace {

std::string TimeText(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

}  // namespace

void HttpRemoteConfigService::FetchAsync(double, std::function<void(FetchTaskOutcome)> done) {
    std::chrono::system_clock::time_point until;
    {
        std::lock_guard lock(throttleMutex_);
        until = throttledUntil_;
    }
    if (settings_.clock() < until) {
        SetLastFetch(FetchInfo{LastFetchStatus::Failure, FetchFailureReason::Throttled,
                               TimeText(until), ""});
        // A throttled fetch leaves throttledUntil_ alone, so repeated attempts do not lengthen the
        // wait.
        StartWorker([done = std::move(done)] { done(FetchTaskOutcome::Completed); });
        return;
    }
    SetLastFetch(FetchInfo{LastFetchStatus::Pending});
    StartDownload(
        [this, done = std::move(done)](Answer answer) { Finish(std::move(answer), done); });
}

void HttpRemoteConfigService::Finish(Answer answer,
                                     const std::function<void(FetchTaskOutcome)>& done) {
    if (Stopping()) {
        return;  // the game is closing; nobody waits for the answer
    }
    if (answer.ok) {
        EndFetch(FetchInfo{LastFetchStatus::Success, FetchFailureReason::None, "",
                           TimeText(settings_.clock())},
                 std::move(answer.values));
    } else {
        {
            std::lock_guard lock(throttleMutex_);
            // Counted from the failure, not from the start of the fetch: with 60 seconds, a
            // failure at 12:00:00 blocks fetches until 12:01:00, when the strict comparison in
            // FetchAsync lets one through.
            throttledUntil_ = settings_.clock() + settings_.throttleWindow;
        }
        EndFetch(FetchInfo{LastFetchStatus::Failure, FetchFailureReason::Error, "", "",
                           "from " + Shown() + ": " + answer.problem});
    }
    // The task completes either way; the status tells how it went.
    done(FetchTaskOutcome::Completed);
}

HttpRemoteConfigService::Answer HttpRemoteConfigService::Parse(const std::string& body) const {
    Answer answer;
    const auto parsed = engine::ParseUntrustedJson(body, {.maxBytes = settings_.maxBodyBytes});
    if (!parsed || !parsed->is_object()) {
        answer.problem = "the answer is not a JSON object of values";
        return answer;
    }
    // Skipping a bad value keeps the rest usable; an empty object still counts as a success with
    // no values.
    for (const auto& [key, value] : parsed->items()) {
        if (value.is_number()) {
            answer.values[key] = value.get<double>();
        } else {
            engine::Log::Info("Remote configuration value ", key, " is not a number; ignored");
        }
    }
    answer.ok = true;
    return answer;
}

std::string HttpRemoteConfigService::Shown() const {
    // Without a ? or # the search returns npos and substr keeps the whole address.
    return settings_.url.substr(0, settings_.url.find_first_of("?#"));
}

}  // namespace services
