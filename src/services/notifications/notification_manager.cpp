/*
 * Queues a month of reminders with the notification service and, while the game runs, has that
 * service show what has come due. Awake takes the date from the clock, then Start sets up the
 * channels, compares the date with the month and year last scheduled, and fills the queue when a
 * new month has begun. Each day is turned into slots, each slot into a fire time and a randomly
 * drawn text. The config entries and texts must be set before Start, because scheduling reads them
 * there. Update watches for a clicked reminder.
 */
#include "services/notifications/notification_manager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/app/app.h"
#include "engine/core/random.h"
#include "engine/log.h"
#include "engine/prefs/preference_store.h"
#include "services/notifications/desktop_notification_service.h"
#include "services/notifications/unavailable_notification_service.h"
#include "services/service_instance.h"

namespace services {

NotificationManager* NotificationManager::instance() {
    return ServiceInstance<NotificationManager>::Get();
}

// The date is taken here so that it is in place before Start compares months.
void NotificationManager::Awake() {
    ServiceInstance<NotificationManager>::Register(this);
    TakeDateFromClock();
}

void NotificationManager::OnDestroy() {
    ServiceInstance<NotificationManager>::Unregister(this);
}

void NotificationManager::Start() {
    if (instance() != this) {
        return;  // a duplicate, already on its way out
    }
    if (!isInited) {
        OnInitChannelNoti();
    }
    I_OnInit();
    // The routine starts last, so its first delivery pass finds the channels set up and the
    // month's queue filled.
    StartRoutine(DeliverDueNotifications());
}

void NotificationManager::Update() {
    // Asks service_ directly rather than through Service(), which would create a service just to
    // poll it.
    if (service_ && service_->TakeActivation()) {
        ComeForward();
    }
}

void NotificationManager::ComeForward() {
    engine::Log::Info("A reminder was clicked: the game comes to the front");
    if (engine::App* app = engine::App::Current()) {
        app->BringToFront();
    }
    Service().DismissAllDisplayed();
    // Raised last, so a listener finds the window already asked forward and the displayed
    // reminders dismissed.
    OnReminderClicked.Invoke();
}

// The service held before is destroyed. Set a replacement before Start: isInited is not reset, so
// a later one would not get its channels from Start.
void NotificationManager::SetService(std::unique_ptr<INotificationService> service) {
    service_ = std::move(service);
}

// Creates the platform's service on first use, which is why a test has to inject its own before
// anything calls this.
INotificationService& NotificationManager::Service() {
    if (!service_) {
#ifdef __EMSCRIPTEN__
        service_ = std::make_unique<UnavailableNotificationService>(WEB_NOTIFICATIONS_OFF);
#else
        service_ = std::make_unique<DesktopNotificationService>();
#endif
    }
    return *service_;
}

void NotificationManager::SetClock(LocalClock clock) {
    clock_ = std::move(clock);
    TakeDateFromClock();
}

void NotificationManager::TakeDateFromClock() {
    const LocalDateTime now = clock_();
    currentDay = now.day;
    currentMonth = now.month;
    currentYear = now.year;
}

engine::PreferenceStore& NotificationManager::Prefs() {
    return prefs_ ? *prefs_ : engine::PreferenceStore::Shared();
}

void NotificationManager::OnInitChannelNoti() {
    std::vector<NotificationChannel> channels;
    for (const NotificationConfig::NotiData& entry : data.dataList) {
        channels.push_back({entry.ChannelID(), entry.ChannelName(), entry.ChannelDes()});
    }
    Service().Initialize(channels);
    isInited = true;
}

// Compares year first, then month: with 11/2024 stored, 1/2025 schedules because the year is
// greater, although the month number is smaller. If the clock is set back to a month before the
// stored one, nothing is scheduled.
void NotificationManager::I_OnInit() {
    Service().RequestPermission();
    monthNoti = Prefs().GetInt(MONTH_KEY, 0);
    yearNoti = Prefs().GetInt(YEAR_KEY, 0);
    // No calendar month or year is 0, so two zeros can stand for a first run.
    const bool neverScheduled = monthNoti == 0 && yearNoti == 0;
    if (neverScheduled || currentYear > yearNoti ||
        (currentYear == yearNoti && currentMonth > monthNoti)) {
        ScheduleNotification();
    }
    if (Service().WasOpenedFromNotification()) {
        Service().DismissAllDisplayed();
    }
}

// Schedules whatever month is stored; the once-a-month check is in I_OnInit. The channels are set
// up first in case this is called before Start.
void NotificationManager::ScheduleNotification() {
    if (!isInited) {
        OnInitChannelNoti();
    }
    RunMonthlySchedule();
}

void NotificationManager::RunMonthlySchedule() {
    // Clearing the queue first keeps a repeated run from adding a second set of reminders for the
    // same days.
    Service().CancelAllNotifications();
    const int hour = clock_().hour;
    const int end = DaysInMonth(currentYear, currentMonth);
    monthNoti = currentMonth;
    yearNoti = currentYear;
    // The month is recorded before the loop, so slots that fail to schedule are not tried again at
    // the next start in this month.
    ScheduleNotiSaveData();
    for (int day = currentDay; day <= end; ++day) {
        ScheduleDay(day, hour);
    }
    Service().Flush();
}

void NotificationManager::ScheduleDay(int day, int hour) {
    // FireTime builds its result from dateValue, so this has to be set before a slot of this day
    // is sent.
    dateValue = LocalDateTime{currentYear, currentMonth, day};
    if (CheckWeekend(dateValue)) {
        engine::Log::Info("===date: ", DayOfWeekName(DayOfWeek(currentYear, currentMonth, day)));
        SetUpNotiWeekend(WeekendSlots(hour), false);
    } else if (day == currentDay) {
        // Drops the weekday slots that have already begun today: a start at 11:59 still gets noon
        // and 21:00, one from 12:00 to 20:59 gets only 21:00, and one from 21:00 on gets neither.
        if (hour <= 11) {
            SetUpNoti12amAnd9pm(NotiType::DAILY_12_AM, NotiType::DAILY_9_PM, false);
        } else if (hour <= 20) {
            SetUpNoti12amAnd9pm(NotiType::NONE, NotiType::DAILY_9_PM, false);
        }
    } else {
        SetUpNoti12amAnd9pm(NotiType::DAILY_12_AM, NotiType::DAILY_9_PM, false);
    }
}

std::vector<NotiDataConfig> NotificationManager::WeekendSlots(int hour) {
    const std::vector<NotiDataConfig> day = {
        {NotiType::WEEKEND_11AM, 11},
        {NotiType::WEEKEND_15PM, 15},
        {NotiType::WEEKEND_19PM, 19},
        {NotiType::WEEKEND_22PM, 22},
    };
    // A slot stays while its hour has not begun: a start at 10:59 still gets 11:00, one at
    // 11:00 does not.
    std::vector<NotiDataConfig> ahead;
    // With hour 15 the result is 19 and 22; with 22 or later it is empty, and nothing is sent.
    for (const NotiDataConfig& slot : day) {
        if (hour < slot.time) {
            ahead.push_back(slot);
        }
    }
    return ahead;
}

bool NotificationManager::CheckWeekend(const LocalDateTime& date) {
    const int weekday = DayOfWeek(date.year, date.month, date.day);
    // Weekdays count from Sunday as 0, which makes Saturday 6.
    return weekday == 0 || weekday == 6;
}

LocalDateTime NotificationManager::FireTime(int hourTarget, bool isNexMonth) const {
    // Built from the calendar rather than by adding hours to now, so a change to or from
    // summer time on the way still gives the hour on the clock.
    LocalDateTime fire{dateValue.year, dateValue.month, dateValue.day, hourTarget, 0, 0};
    if (isNexMonth) {
        fire.month = fire.month == 12 ? 1 : fire.month + 1;
        // The month has already moved on here, so a 1 means December has just wrapped: 31 December
        // 2024 becomes 31 January 2025.
        fire.year += fire.month == 1 ? 1 : 0;
        // Shortens a day the next month does not have: 31 January becomes 28 February, or 29 in a
        // leap year.
        fire.day = std::min(fire.day, DaysInMonth(fire.year, fire.month));
    }
    return fire;
}

// NONE leaves out the noon slot only; the evening type is passed on without a check.
void NotificationManager::SetUpNoti12amAnd9pm(NotiType type12, NotiType type9, bool isNexMonth) {
    if (type12 != NotiType::NONE) {
        SendNotification(type12, FireTime(target12am, isNexMonth));
    }
    SendNotification(type9, FireTime(target9pm, isNexMonth));
}

void NotificationManager::SetUpNotiWeekend(const std::vector<NotiDataConfig>& listData,
                                           bool isNexMonth) {
    for (const NotiDataConfig& slot : listData) {
        SendNotification(slot.type, FireTime(slot.time, isNexMonth));
    }
}

void NotificationManager::SendNotification(NotiType type, const LocalDateTime& fireTime) {
    const NotificationConfig::NotiData* entry = data.FindByType(type);
    if (!entry) {
        return;
    }
    // Failures are caught for each notification, so one that cannot be scheduled is logged and the
    // rest of the month still goes through.
    try {
        if (contents.empty()) {
            throw std::runtime_error("there are no notification texts");
        }
        // Passing size() as the upper bound relies on Range leaving that bound out. Draws are
        // independent, so the same text can come up on several slots.
        const std::string& body = contents[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(contents.size())))];
        SendNotification(PRODUCT_NAME, body, fireTime, std::nullopt, false, entry->ChannelID(),
                         entry->SmallIconName(), entry->LargeIconName());
    } catch (const std::exception& e) {
        engine::Log::Error("Notification for ", ToText(fireTime), " not scheduled: ", e.what());
    }
}

// Failures from the service pass through to the caller here; only the overload taking a type
// catches them. The service may also decline to create a notification, and then nothing is queued.
void NotificationManager::SendNotification(const std::string& title, const std::string& body,
                                           const LocalDateTime& deliveryTime,
                                           std::optional<int> badgeNumber, bool /*reschedule*/,
                                           const std::string& channel, const std::string& smallIcon,
                                           const std::string& largeIcon) {
    std::optional<GameNotification> notification = Service().CreateNotification();
    if (!notification) {
        return;
    }
    notification->title = title;
    notification->body = body;
    notification->group = channel.empty() ? channelId : channel;
    notification->deliveryTime = deliveryTime;
    notification->smallIcon = smallIcon;
    notification->largeIcon = largeIcon;
    if (badgeNumber) {
        notification->badgeNumber = badgeNumber;
    }
    Service().ScheduleNotification(*notification);
}

void NotificationManager::ScheduleNotiSaveData() {
    Prefs().SetInt(MONTH_KEY, monthNoti);
    Prefs().SetInt(YEAR_KEY, yearNoti);
    Prefs().Save();
}

void NotificationManager::CancelPendingNotificationItem(int itemToCancel) {
    Service().CancelNotification(itemToCancel);
}

// Checks once at the start and then every 30 seconds of real time, so a reminder can appear up to
// about that long after its hour.
engine::Routine NotificationManager::DeliverDueNotifications() {
    while (true) {
        Service().DeliverDue();
        co_await engine::WaitForSecondsRealtime{DELIVERY_CHECK_SECONDS};
    }
}

}  // namespace services
