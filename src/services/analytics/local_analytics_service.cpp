/*
 * Writes analytics and attribution events to local files, one JSON object per line. Both services
 * work alike: they gather parameters into an ordered object, Line wraps it with the event name and
 * time, and JsonLinesEventLog appends the text. A failed write is thrown as an exception, which
 * AnalyticsManager catches and logs for the events it sends.
 */
#include "services/analytics/local_analytics_service.h"

#include <chrono>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/paths.h"

namespace services {

namespace {

// Wall-clock time since the epoch, so times in the file can step backwards when the system clock
// is adjusted.
long long NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// An empty path selects the named file in the data directory; any other path is used as given.
std::filesystem::path OrDefault(std::filesystem::path file, const char* name) {
    return file.empty() ? engine::Paths::DataDir() / name : file;
}

std::string Line(const std::string& name, const nlohmann::ordered_json& params) {
    // The ordered type keeps insertion order, so each line reads name, params, time. The indent of
    // -1 in dump keeps the object on one line, and line breaks inside strings are escaped, so one
    // event stays one line.
    nlohmann::ordered_json event;
    event["name"] = name;
    event["params"] = params;
    event["time"] = NowMs();
    // Names and values come from game code and ad networks: never let a stray byte
    // make the event unloggable.
    return event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

JsonLinesEventLog::JsonLinesEventLog(std::filesystem::path file) : file_(std::move(file)) {}

void JsonLinesEventLog::Append(const std::string& jsonLine) const {
    // A bare file name has no parent directory to create.
    if (file_.has_parent_path()) {
        engine::Paths::EnsureDir(file_.parent_path());
    }
    // Opened anew for each event, in append mode so earlier lines stay. Binary mode keeps the line
    // ending a single '\n' on Windows too.
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << jsonLine << '\n';
    // Flushed before the check, because a write error may only show once the buffer reaches the
    // file. The exception also keeps SendOnce from marking the event as sent.
    out.flush();
    if (!out) {
        throw std::runtime_error("cannot append to " + file_.string());
    }
}

LocalAnalyticsService::LocalAnalyticsService(std::filesystem::path file)
    : log_(OrDefault(std::move(file), "analytics.jsonl")) {}

void LocalAnalyticsService::LogEvent(const std::string& name) {
    // An explicit empty object makes the line carry {} for params instead of null.
    log_.Append(Line(name, nlohmann::ordered_json::object()));
}

void LocalAnalyticsService::LogEvent(const std::string& name,
                                     const AnalyticsParameters& parameters) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& parameter : parameters) {
        // The visit keeps the type held by the variant: the text "5" is written as "5" in quotes,
        // the number 5 as a JSON number. A repeated name overwrites the earlier value.
        std::visit([&](const auto& v) { params[parameter.first] = v; }, parameter.second);
    }
    log_.Append(Line(name, params));
}

LocalAttributionService::LocalAttributionService(std::filesystem::path file)
    : log_(OrDefault(std::move(file), "attribution.jsonl")) {}

void LocalAttributionService::SendEvent(const std::string& name) {
    log_.Append(Line(name, nlohmann::ordered_json::object()));
}

void LocalAttributionService::LogAdRevenue(
    const std::string& monetizationNetwork, const std::string& mediationPlatform, double revenue,
    const std::string& currency, const std::vector<std::pair<std::string, std::string>>& extra) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    params["monetization_network"] = monetizationNetwork;
    params["mediation_platform"] = mediationPlatform;
    params["revenue"] = revenue;
    params["currency"] = currency;
    // Extras go in last, so one named like a fixed field, such as currency, replaces its value.
    for (const auto& [key, value] : extra) {
        params[key] = value;
    }
    log_.Append(Line("ad_revenue", params));
}

}  // namespace services
