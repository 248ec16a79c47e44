#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/notifications/local_date_time.h"

namespace services {

// A channel notifications are posted to (a category the player can mute on a phone).
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

// One notification being built, before it is scheduled.
struct GameNotification {
    std::string title;
    std::string body;
    std::string group;  // the channel id
    LocalDateTime deliveryTime;
    std::string smallIcon;
    std::string largeIcon;
    std::optional<int> badgeNumber;
};

// What the game needs of the device's local notifications: the wrapper's queue and the
// few operating system calls around it. Main thread only.
class INotificationService {
  public:
    virtual ~INotificationService() = default;

    virtual void Initialize(const std::vector<NotificationChannel>& channels) = 0;
    // Empty when the service cannot make one now.
    virtual std::optional<GameNotification> CreateNotification() = 0;
    // Queues it for its delivery time; returns its id. Throws std::exception when this
    // notification cannot be scheduled (the others still can).
    virtual int ScheduleNotification(const GameNotification& notification) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void CancelNotification(int id) = 0;
    // Makes the scheduled and cancelled notifications survive a restart; called once at
    // the end of each scheduling pass rather than once per notification.
    virtual void Flush() {}
    // Shows what has come due. A phone's system does this by itself; on the desktop the
    // game plays that part while it runs, so it calls this now and then.
    virtual void DeliverDue() {}

    // Of the operating system.
    virtual void RequestPermission() = 0;
    virtual bool WasOpenedFromNotification() const = 0;
    // True once after the player clicked a notification while the game runs (a phone's
    // system opens the app by itself and never says so).
    virtual bool TakeActivation() { return false; }
    virtual void DismissAllDisplayed() = 0;
    // Why this platform shows no notifications at all; empty where it does.
    virtual std::string Unavailable() const { return {}; }
};

}  // namespace services
