#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "services/notifications/notification_display.h"
#include "services/notifications/notification_service.h"

namespace services {

// The desktop's queue of scheduled notifications as kept in "notifications.json": read by
// the game and by its show-reminder mode, written by the game only.
struct PendingNotification {
    int id = 0;
    GameNotification notification;
};

struct NotificationQueue {
    int nextId = 1;
    std::vector<PendingNotification> pending;
    // Ids of shown notifications kept for clearing them.
    std::vector<INotificationDisplay::DisplayId> displayed;
};

struct NotificationQueueRead {
    bool found = false;     // there was a file
    bool readable = false;  // and it read as a queue (damaged entries are dropped, logged)
    NotificationQueue queue;
};

NotificationQueueRead ReadNotificationQueue(const std::filesystem::path& file);
std::string NotificationQueueText(const NotificationQueue& queue);

}  // namespace services
