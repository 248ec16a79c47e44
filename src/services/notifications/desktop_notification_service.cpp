#include "services/notifications/desktop_notification_service.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/app/launch_intent.h"
#include "engine/files/atomic_write.h"
#include "engine/files/keep_aside.h"
#include "engine/files/untrusted_json.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "services/notifications/freedesktop_notification_display.h"

namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const DesktopNotificationService::Pending& pending) {
    const GameNotification& n = pending.notification;
    Json entry = {{"id", pending.id},
                  {"title", n.title},
                  {"body", n.body},
                  {"group", n.group},
                  {"deliveryTime", ToText(n.deliveryTime)},
                  {"smallIcon", n.smallIcon},
                  {"largeIcon", n.largeIcon}};
    if (n.badgeNumber) {
        entry["badgeNumber"] = *n.badgeNumber;
    }
    return entry;
}

std::optional<DesktopNotificationService::Pending> FromJson(const Json& entry) {
    auto text = [&](const char* key) -> std::optional<std::string> {
        const auto it = entry.find(key);
        return it != entry.end() && it->is_string() ? std::optional(it->get<std::string>())
                                                    : std::nullopt;
    };
    const auto id = entry.is_object() ? entry.find("id") : entry.end();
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
    DesktopNotificationService::Pending pending;
    pending.id = id->get<int>();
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

DesktopNotificationService::DesktopNotificationService()
    : DesktopNotificationService(Settings{{}, {}, engine::LaunchIntent::OpenedFromNotification()},
                                 std::make_unique<FreedesktopNotificationDisplay>()) {}

DesktopNotificationService::DesktopNotificationService(
    Settings settings, std::unique_ptr<INotificationDisplay> display)
    : settings_(std::move(settings)), display_(std::move(display)) {
    if (settings_.queueFile.empty()) {
        settings_.queueFile = engine::Paths::DataDir() / QUEUE_FILE;
    }
    if (!settings_.clock) {
        settings_.clock = SystemLocalClock();
    }
    if (settings_.openedFromNotification) {
        engine::Log::Info("Opened from notification ", *settings_.openedFromNotification);
    }
    Load();
}

DesktopNotificationService::~DesktopNotificationService() {
    display_.reset();  // its last callbacks land before the queue is written
    Flush();
}

void DesktopNotificationService::Initialize(const std::vector<NotificationChannel>& channels) {
    // A channel id given twice is one channel; the later entry names it.
    for (const NotificationChannel& channel : channels) {
        auto same = std::find_if(channels_.begin(), channels_.end(),
                                 [&](const NotificationChannel& c) { return c.id == channel.id; });
        if (same == channels_.end()) {
            channels_.push_back(channel);
        } else {
            *same = channel;
        }
    }
}

std::optional<GameNotification> DesktopNotificationService::CreateNotification() {
    return GameNotification{};
}

int DesktopNotificationService::ScheduleNotification(const GameNotification& notification) {
    if (!IsValid(notification.deliveryTime)) {
        throw std::invalid_argument("its delivery time " + ToText(notification.deliveryTime) +
                                    " is not a time of any day");
    }
    const int id = nextId_++;
    pending_.push_back({id, notification});
    MarkChanged();
    return id;
}

void DesktopNotificationService::CancelAllNotifications() {
    if (!pending_.empty()) {
        pending_.clear();
        MarkChanged();
    }
}

void DesktopNotificationService::CancelNotification(int id) {
    const auto removed = std::erase_if(pending_, [id](const Pending& p) { return p.id == id; });
    if (removed > 0) {
        MarkChanged();
    }
}

void DesktopNotificationService::MarkChanged() {
    std::lock_guard lock(mutex_);
    changed_ = true;
}

std::vector<INotificationDisplay::DisplayId> DesktopNotificationService::Displayed() const {
    std::lock_guard lock(mutex_);
    return displayed_;
}

void DesktopNotificationService::OnShown(std::optional<INotificationDisplay::DisplayId> id) {
    if (id) {
        std::lock_guard lock(mutex_);
        displayed_.push_back(*id);
        if (displayed_.size() > MAX_DISPLAYED) {
            displayed_.erase(displayed_.begin());
        }
        changed_ = true;
    }
}

void DesktopNotificationService::DeliverDue() {
    const LocalDateTime now = settings_.clock();
    std::vector<Pending> due;
    std::erase_if(pending_, [&](const Pending& p) {
        if (p.notification.deliveryTime > now) {
            return false;
        }
        due.push_back(p);
        return true;
    });
    if (due.empty()) {
        Flush();  // what the display reported since the last time
        return;
    }
    const auto latest =
        std::max_element(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
            return a.notification.deliveryTime < b.notification.deliveryTime;
        });
    for (const Pending& p : due) {
        if (&p != &*latest) {
            engine::Log::Info("Notification ", p.id, " of ", ToText(p.notification.deliveryTime),
                              " passed while the game was closed");
        }
    }
    engine::Log::Info("Showing notification ", latest->id, " of ",
                      ToText(latest->notification.deliveryTime));
    MarkChanged();
    if (display_) {
        display_->Show(latest->notification,
                       [this](std::optional<INotificationDisplay::DisplayId> id) { OnShown(id); });
    }
    Flush();
}

void DesktopNotificationService::DismissAllDisplayed() {
    std::vector<INotificationDisplay::DisplayId> ids;
    {
        std::lock_guard lock(mutex_);
        ids.swap(displayed_);
        changed_ = changed_ || !ids.empty();
    }
    if (!ids.empty() && display_) {
        display_->Close(ids);
    }
    Flush();
}

void DesktopNotificationService::Flush() {
    Json displayed = Json::array();
    {
        std::lock_guard lock(mutex_);
        if (!changed_) {
            return;
        }
        changed_ = false;
        displayed = displayed_;
    }
    Json pending = Json::array();
    for (const Pending& p : pending_) {
        pending.push_back(ToJson(p));
    }
    const Json file = {{"nextId", nextId_}, {"pending", pending}, {"displayed", displayed}};
    if (!engine::Paths::EnsureDir(settings_.queueFile.parent_path()) ||
        !engine::WriteFileAtomically(engine::FileSystem::Real(), settings_.queueFile,
                                     file.dump(1))) {
        engine::Log::Warning("The notification queue could not be written to ",
                             settings_.queueFile.string(), "; it is tried again later");
        MarkChanged();
    }
}

void DesktopNotificationService::Load() {
    std::ifstream in(settings_.queueFile, std::ios::binary);
    if (!in) {
        return;  // nothing scheduled yet
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    in.close();
    const std::optional<Json> parsed = engine::ParseUntrustedJson(bytes.str());
    if (!parsed || !parsed->is_object() || !parsed->contains("pending") ||
        !(*parsed)["pending"].is_array()) {
        std::error_code error;
        const auto aside = engine::KeepAside(engine::FileSystem::Real(), settings_.queueFile,
                                             std::chrono::system_clock::now(), error);
        engine::Log::Warning("The notification queue ", settings_.queueFile.string(),
                             " could not be read; kept aside as ", aside.string(),
                             "; no notifications are pending");
        return;
    }
    int highest = 0;
    for (const Json& entry : (*parsed)["pending"]) {
        if (auto pending = FromJson(entry)) {
            highest = std::max(highest, pending->id);
            pending_.push_back(std::move(*pending));
        } else {
            engine::Log::Warning("A pending notification in ", settings_.queueFile.string(),
                                 " is damaged and was dropped: ", entry.dump());
        }
    }
    if (const auto ids = parsed->find("displayed"); ids != parsed->end() && ids->is_array()) {
        for (const Json& id : *ids) {
            if (id.is_number_unsigned() &&
                id.get<uint64_t>() <= std::numeric_limits<INotificationDisplay::DisplayId>::max()) {
                displayed_.push_back(id.get<INotificationDisplay::DisplayId>());
            }
        }
    }
    const auto next = parsed->find("nextId");
    const bool nextUsable = next != parsed->end() && next->is_number_integer() &&
                            next->get<int64_t>() > highest &&
                            next->get<int64_t>() <= std::numeric_limits<int>::max() / 2;
    nextId_ = nextUsable ? next->get<int>() : highest + 1;
}
