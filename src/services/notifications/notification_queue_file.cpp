/*
 * Converts the notification queue to and from JSON text. Reading is tolerant: the file as a whole
 * must be an object with a "pending" array, but a damaged entry inside it costs only that entry.
 * Every id is checked as it is read, and nextId is corrected so that it lies above all the entries
 * kept. Writing only produces the text; putting it on disk is up to the caller. The keys in ToJson
 * and FromJson have to match, or a field is lost on the next read.
 */
#include "services/notifications/notification_queue_file.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/files/untrusted_json.h"
#include "engine/log.h"

namespace services {

namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const PendingNotification& pending) {
    const GameNotification& n = pending.notification;
    Json entry = {{"id", pending.id},
                  {"title", n.title},
                  {"body", n.body},
                  {"group", n.group},
                  {"deliveryTime", ToText(n.deliveryTime)},
                  {"smallIcon", n.smallIcon},
                  {"largeIcon", n.largeIcon}};
    // The key is left out when there is no badge, so reading the entry back gives an empty
    // optional again.
    if (n.badgeNumber) {
        entry["badgeNumber"] = *n.badgeNumber;
    }
    return entry;
}

// Id, title, body and a delivery time that parses are required. The group and icons fall back to
// empty strings, and a badge that is not an integer is ignored.
std::optional<PendingNotification> FromJson(const Json& entry) {
    auto text = [&](const char* key) -> std::optional<std::string> {
        const auto it = entry.find(key);
        return it != entry.end() && it->is_string() ? std::optional(it->get<std::string>())
                                                    : std::nullopt;
    };
    const auto id = entry.is_object() ? entry.find("id") : entry.end();
    // Ids run from 1 to half the int range, 1073741823, which leaves plenty of room for counting
    // nextId upwards without overflow.
    if (id == entry.end() || !id->is_number_integer() || id->get<int64_t>() < 1 ||
        id->get<int64_t>() > std::numeric_limits<int>::max() / 2) {
        return std::nullopt;
    }
    const auto title = text("title");
    const auto body = text("body");
    const auto when = text("deliveryTime");
    const auto time = when ? ParseLocalDateTime(*when) : std::nullopt;
    if (!title || !body || !time) {
        return std::nullopt;
    }
    PendingNotification pending;
    pending.id = id->get<int>();
    // Filled by position, so these values must follow the order of the fields in GameNotification.
    pending.notification = {*title,
                            *body,
                            text("group").value_or(""),
                            *time,
                            text("smallIcon").value_or(""),
                            text("largeIcon").value_or("")};
    if (const auto badge = entry.find("badgeNumber");
        badge != entry.end() && badge->is_number_integer()) {
        pending.notification.badgeNumber = badge->get<int>();
    }
    return pending;
}

}  // namespace

// Lets the caller tell three cases apart: no file that opens (found is false), a file that is not
// a queue (found but not readable), and a queue, possibly with entries dropped. In the first two
// the queue returned is the empty default.
NotificationQueueRead ReadNotificationQueue(const std::filesystem::path& file) {
    NotificationQueueRead read;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return read;  // nothing scheduled yet
    }
    read.found = true;
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::optional<Json> parsed = engine::ParseUntrustedJson(bytes.str());
    if (!parsed || !parsed->is_object() || !parsed->contains("pending") ||
        !(*parsed)["pending"].is_array()) {
        return read;
    }
    read.readable = true;
    NotificationQueue& queue = read.queue;
    int highest = 0;
    for (const Json& entry : (*parsed)["pending"]) {
        if (auto pending = FromJson(entry)) {
            highest = std::max(highest, pending->id);
            queue.pending.push_back(std::move(*pending));
        } else {
            engine::Log::Warning("A pending notification in ", file.string(),
                                 " is damaged and was dropped: ", entry.dump());
        }
    }
    if (const auto ids = parsed->find("displayed"); ids != parsed->end() && ids->is_array()) {
        for (const Json& id : *ids) {
            // Ids that are negative, not integers or too large for a DisplayId are skipped without
            // a log line.
            if (id.is_number_unsigned() &&
                id.get<uint64_t>() <= std::numeric_limits<INotificationDisplay::DisplayId>::max()) {
                queue.displayed.push_back(id.get<INotificationDisplay::DisplayId>());
            }
        }
    }
    const auto next = parsed->find("nextId");
    const bool nextUsable = next != parsed->end() && next->is_number_integer() &&
                            next->get<int64_t>() > highest &&
                            next->get<int64_t>() <= std::numeric_limits<int>::max() / 2;
    // A stored nextId must be above the highest id kept, or a new notification could share an id
    // with a pending one. With ids 4 and 9 pending, a stored 7 is replaced by 10, while a stored
    // 12 stays. With nothing pending and no usable value it is 1.
    queue.nextId = nextUsable ? next->get<int>() : highest + 1;
    return read;
}

// The order of the pending entries is kept. The strings must be valid UTF-8, since dump throws on
// other bytes.
std::string NotificationQueueText(const NotificationQueue& queue) {
    Json pending = Json::array();
    for (const PendingNotification& p : queue.pending) {
        pending.push_back(ToJson(p));
    }
    const Json file = {
        {"nextId", queue.nextId}, {"pending", pending}, {"displayed", queue.displayed}};
    return file.dump(1);
}

}  // namespace services
