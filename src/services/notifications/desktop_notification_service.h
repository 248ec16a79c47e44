#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "services/notifications/local_date_time.h"
#include "services/notifications/notification_display.h"
#include "services/notifications/notification_queue_file.h"
#include "services/notifications/notification_service.h"
#include "services/notifications/reminder_claims.h"
#include "services/notifications/reminder_timers.h"

namespace services {

// Local notifications on the desktop. The pending ones are the "system queue": a file in
// the data folder ("notifications.json") that survives restarts. Each is also handed to
// the session's timers (systemd user timers where there are some), which show it when it
// comes due even while the game is closed; the game itself shows what has come due
// through the display (the desktop's notification service) while it runs and at its next
// start, save what a timer has shown already (ReminderClaims). Of several due at once
// (the game was closed for a while) only the latest is shown: a stack of stale reminders
// helps nobody.
//
// A queue file that cannot be read is kept aside with a log line and the queue starts
// empty; a queue that cannot be written stays in memory and is written at the next
// chance.
class DesktopNotificationService : public INotificationService {
  public:
    static constexpr const char* QUEUE_FILE = "notifications.json";
    // Ids of shown notifications kept for clearing them; the oldest are long gone.
    static constexpr std::size_t MAX_DISPLAYED = 64;

    struct Settings {
        std::filesystem::path queueFile;            // default: <data folder>/notifications.json
        LocalClock clock;                           // default: the system's local clock
        std::optional<int> openedFromNotification;  // the id the player tapped, if any
    };

    using Pending = PendingNotification;

    // The data folder's queue, the system clock, the launch's --from-notification, the
    // freedesktop display and this run's session timers.
    DesktopNotificationService();
    // The marks of shown reminders go in a folder beside the queue file.
    DesktopNotificationService(
        Settings settings, std::unique_ptr<INotificationDisplay> display,
        std::unique_ptr<IReminderTimers> timers = std::make_unique<NoReminderTimers>());
    ~DesktopNotificationService() override;

    void Initialize(const std::vector<NotificationChannel>& channels) override;
    std::optional<GameNotification> CreateNotification() override;
    int ScheduleNotification(const GameNotification& notification) override;
    void CancelAllNotifications() override;
    void CancelNotification(int id) override;
    void Flush() override;
    void DeliverDue() override;
    void RequestPermission() override {}  // the desktop asks nobody
    bool WasOpenedFromNotification() const override {
        return settings_.openedFromNotification.has_value();
    }
    void DismissAllDisplayed() override;
    bool TakeActivation() override { return activated_.exchange(false); }

    const std::vector<Pending>& PendingNotifications() const { return pending_; }
    const std::vector<NotificationChannel>& Channels() const { return channels_; }
    std::vector<INotificationDisplay::DisplayId> Displayed() const;

  private:
    static std::filesystem::path ClaimsFolder(const Settings& settings);
    std::vector<int> PendingIds() const;
    void Load();
    void MarkChanged();
    void OnShown(std::optional<INotificationDisplay::DisplayId> id);

    Settings settings_;
    std::vector<NotificationChannel> channels_;
    std::vector<Pending> pending_;
    int nextId_ = 1;
    // Written by the display's thread as notifications reach the screen.
    mutable std::mutex mutex_;
    std::vector<INotificationDisplay::DisplayId> displayed_;
    bool changed_ = false;
    std::atomic<bool> activated_{false};  // set by the display's thread
    ReminderClaims claims_;
    std::unique_ptr<IReminderTimers> timers_;
    // Last, so it stops (and calls back for the last time) before the rest goes.
    std::unique_ptr<INotificationDisplay> display_;
};

}  // namespace services
