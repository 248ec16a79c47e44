/*
 * Holds the scheduled notifications in memory and mirrors them in the queue file and the session
 * timers. The constructor loads the queue; scheduling and cancelling then change it and mark it
 * changed, and Flush does the writing, also when called from DeliverDue, DismissAllDisplayed and
 * the destructor. DeliverDue takes out what has come due and hands at most one notification to the
 * display. The display calls back from its own thread, so the displayed ids and the changed flag
 * sit behind the mutex, while the pending list and the next id are used without it and belong to
 * the caller's thread.
 */
#include "services/notifications/desktop_notification_service.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/app/launch_intent.h"
#include "engine/files/atomic_write.h"
#include "engine/files/keep_aside.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "services/notifications/freedesktop_notification_display.h"
#include "services/notifications/notification_queue_file.h"
#include "services/notifications/systemd_reminder_timers.h"

namespace services {

DesktopNotificationService::DesktopNotificationService()
    : DesktopNotificationService(Settings{{}, {}, engine::LaunchIntent::OpenedFromNotification()},
                                 std::make_unique<FreedesktopNotificationDisplay>(),
                                 SystemdReminderTimers::ForThisRun()) {}

// The claims folder is worked out while the queue file may still be empty, which is why
// ClaimsFolder applies the data folder default itself.
DesktopNotificationService::DesktopNotificationService(
    Settings settings, std::unique_ptr<INotificationDisplay> display,
    std::unique_ptr<IReminderTimers> timers)
    : settings_(std::move(settings)),
      claims_(ClaimsFolder(settings_)),
      timers_(std::move(timers)),
      display_(std::move(display)) {
    if (settings_.queueFile.empty()) {
        settings_.queueFile = engine::Paths::DataDir() / QUEUE_FILE;
    }
    if (!settings_.clock) {
        settings_.clock = SystemLocalClock();
    }
    if (settings_.openedFromNotification) {
        engine::Log::Info("Opened from notification ", *settings_.openedFromNotification);
    }
    // A null display is allowed: the queue and the timers work as usual and nothing is shown from
    // here.
    if (display_) {
        display_->SetActivated([this](INotificationDisplay::DisplayId id) {
            engine::Log::Info("Notification ", id, " was clicked");
            activated_ = true;
        });
    }
    // Comes last because it needs the final queue path, the claims and the timers.
    Load();
}

DesktopNotificationService::~DesktopNotificationService() {
    display_.reset();  // its last callbacks land before the queue is written
    Flush();
}

// Static, as it runs while the members are still being built. Its default folder must stay the one
// the constructor uses for the queue file, or the marks and the queue part ways.
std::filesystem::path DesktopNotificationService::ClaimsFolder(const Settings& settings) {
    const std::filesystem::path folder =
        settings.queueFile.empty() ? engine::Paths::DataDir() : settings.queueFile.parent_path();
    return folder / ReminderClaims::FOLDER;
}

std::vector<int> DesktopNotificationService::PendingIds() const {
    std::vector<int> ids;
    for (const Pending& p : pending_) {
        ids.push_back(p.id);
    }
    return ids;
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

// The time is checked before an id is taken, so a refused notification uses up no id and leaves
// the queue as it was. A time already past is accepted and comes due at the next DeliverDue. The
// timer is set at once, but the file waits for the next Flush.
int DesktopNotificationService::ScheduleNotification(const GameNotification& notification) {
    if (!IsValid(notification.deliveryTime)) {
        throw std::invalid_argument("its delivery time " + ToText(notification.deliveryTime) +
                                    " is not a time of any day");
    }
    const int id = nextId_++;
    pending_.push_back({id, notification});
    MarkChanged();
    timers_->Set(id, notification.deliveryTime);
    return id;
}

void DesktopNotificationService::CancelAllNotifications() {
    if (!pending_.empty()) {
        // The ids are read from the pending list, so the timers must be stopped before it is
        // cleared.
        timers_->Stop(PendingIds());
        pending_.clear();
        MarkChanged();
    }
}

// An id that is not pending changes nothing: no timer is stopped and no write is caused.
void DesktopNotificationService::CancelNotification(int id) {
    const auto removed = std::erase_if(pending_, [id](const Pending& p) { return p.id == id; });
    if (removed > 0) {
        timers_->Stop({id});
        MarkChanged();
    }
}

// Takes the mutex, which is not recursive, so it must not be called with the mutex held; OnShown
// and DismissAllDisplayed set the flag directly for that reason.
void DesktopNotificationService::MarkChanged() {
    std::lock_guard lock(mutex_);
    changed_ = true;
}

// Returns a copy, as the display's thread may change the list once the lock is released.
std::vector<INotificationDisplay::DisplayId> DesktopNotificationService::Displayed() const {
    std::lock_guard lock(mutex_);
    return displayed_;
}

// Without an id nothing reached the screen, so there is nothing to remember. With one, the 65th
// entry pushes out the first, which is the oldest.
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
        // The fields compare from year down to second, and a time equal to now counts as due:
        // 21:00:00 is delivered at 21:00:00, not a second later.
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
    // On a tie the first one wins: of 09:00, 21:00 and 21:00 the second entry is chosen.
    const auto latest =
        std::max_element(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
            return a.notification.deliveryTime < b.notification.deliveryTime;
        });
    std::vector<int> dueIds;
    for (const Pending& p : due) {
        dueIds.push_back(p.id);
    }
    timers_->Stop(dueIds);  // those that have not fired yet need not
    MarkChanged();
    // A session timer may have shown one already (the game closed, or at this moment).
    const bool showLatest = claims_.ClaimToShow(latest->id) != ReminderClaims::Claim::AlreadyShown;
    for (const Pending& p : due) {
        // Addresses are compared to single out the chosen element itself; this holds because the
        // due list no longer changes after the search.
        if (&p == &*latest && showLatest) {
            continue;
        }
        // The latest gets here just when its claim said it was already shown, so its mark need not
        // be looked up again.
        if (&p == &*latest || claims_.WasShown(p.id)) {
            engine::Log::Info("Notification ", p.id, " of ", ToText(p.notification.deliveryTime),
                              " was shown by its session timer");
        } else {
            engine::Log::Info("Notification ", p.id, " of ", ToText(p.notification.deliveryTime),
                              " passed while the game was closed");
        }
    }
    if (showLatest) {
        engine::Log::Info("Showing notification ", latest->id, " of ",
                          ToText(latest->notification.deliveryTime));
        if (display_) {
            display_->Show(
                latest->notification,
                [this](std::optional<INotificationDisplay::DisplayId> id) { OnShown(id); });
        }
    }
    // Saves the shortened pending list now. The display may report the new id after this; OnShown
    // then marks the queue changed, and the next DeliverDue writes it even with nothing due.
    Flush();
}

void DesktopNotificationService::DismissAllDisplayed() {
    std::vector<INotificationDisplay::DisplayId> ids;
    {
        // The list is emptied under the lock and closed outside it, so an id reported meanwhile
        // goes into the fresh list and is kept. An earlier unsaved change must survive an empty
        // list, hence the "or" with the old flag.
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
    NotificationQueue queue;
    {
        std::lock_guard lock(mutex_);
        if (!changed_) {
            return;
        }
        // Cleared together with the copy and before the write: a change reported during the write
        // sets the flag again and is saved next time. Clearing it afterwards would lose that
        // change. The lock is released before the disk is touched, so the display's thread never
        // waits for it.
        changed_ = false;
        queue.displayed = displayed_;
    }
    queue.nextId = nextId_;
    queue.pending = pending_;
    if (!engine::Paths::EnsureDir(settings_.queueFile.parent_path()) ||
        !engine::WriteFileAtomically(engine::FileSystem::Real(), settings_.queueFile,
                                     NotificationQueueText(queue))) {
        engine::Log::Warning("The notification queue could not be written to ",
                             settings_.queueFile.string(), "; it is tried again later");
        // Sets the flag again, or the next Flush would return early and the failed write would not
        // be repeated.
        MarkChanged();
    }
}

void DesktopNotificationService::Load() {
    NotificationQueueRead read = ReadNotificationQueue(settings_.queueFile);
    // A missing file is the normal first start and passes without a log line; one that exists but
    // cannot be read is moved out of the way, so the next write does not replace it.
    if (read.found && !read.readable) {
        std::error_code error;
        const auto aside = engine::KeepAside(engine::FileSystem::Real(), settings_.queueFile,
                                             std::chrono::system_clock::now(), error);
        engine::Log::Warning("The notification queue ", settings_.queueFile.string(),
                             " could not be read; kept aside as ", aside.string(),
                             "; no notifications are pending");
    }
    pending_ = std::move(read.queue.pending);
    displayed_ = std::move(read.queue.displayed);
    nextId_ = read.queue.nextId;
    // Needs the pending list filled first: DeliverDue still asks for the marks of these ids.
    claims_.ForgetAllBut(PendingIds());
    std::vector<IReminderTimers::TimedReminder> schedule;
    for (const Pending& p : pending_) {
        schedule.push_back({p.id, p.notification.deliveryTime});
    }
    timers_->Restore(schedule);
}

}  // namespace services
