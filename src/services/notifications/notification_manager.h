#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/class_event.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "services/notifications/game_reminders.h"
#include "services/notifications/local_date_time.h"
#include "services/notifications/noti_type.h"
#include "services/notifications/notification_config.h"
#include "services/notifications/notification_service.h"

namespace engine {
class PreferenceStore;
}

namespace services {

// Brings players back with local notifications: 12:00 and 21:00 on weekdays, up to four
// a day on weekends, for the rest of the current calendar month. Schedules once per
// month, on the first start in it; later starts leave the pending ones alone.
//
// The service (the "manager" of the notification wrapper), the clock and the
// preference store are injectable; the date fields are taken from the clock when the
// component is created and again when a test sets its clock.
class NotificationManager : public engine::Component, public IGameReminders {
  public:
    static NotificationManager* instance();

    static constexpr const char* PRODUCT_NAME = "Elemix";  // every notification's title
    static constexpr const char* MONTH_KEY = "monthNoti";
    static constexpr const char* YEAR_KEY = "YeahNoti";
    // How often the desktop service is given the moment to show what has come due.
    static constexpr double DELIVERY_CHECK_SECONDS = 30.0;
    // What the browser build's settings say: a page cannot remind a closed game.
    static constexpr const char* WEB_NOTIFICATIONS_OFF = "Reminders are off in the browser";

    // The player clicked a reminder while the game runs: the window has come to the front
    // and the reminders on display are cleared; a screen may follow up.
    static inline engine::ClassEvent<> OnReminderClicked;

    NotificationConfig data;
    std::vector<std::string> contents;
    bool isInited = false;
    std::string channelId = "default_channel";
    int monthNoti = 0;
    int yearNoti = 0;
    int target12am = 12;
    int target9pm = 21;
    int currentDay = 0;
    int currentMonth = 0;
    int currentYear = 0;
    LocalDateTime dateValue;

    void OnInitChannelNoti();
    void I_OnInit();
    void ScheduleNotification();
    void SendNotification(NotiType type, const LocalDateTime& fireTime);
    void SendNotification(const std::string& title, const std::string& body,
                          const LocalDateTime& deliveryTime, std::optional<int> badgeNumber,
                          bool reschedule, const std::string& channel, const std::string& smallIcon,
                          const std::string& largeIcon);
    static bool CheckWeekend(const LocalDateTime& date);
    std::string RemindersOffReason() override { return Service().Unavailable(); }
    // hourTarget:00:00 on the day in dateValue (a month later when isNexMonth).
    LocalDateTime FireTime(int hourTarget, bool isNexMonth) const;
    void SetUpNoti12amAnd9pm(NotiType type12, NotiType type9, bool isNexMonth);
    void SetUpNotiWeekend(const std::vector<NotiDataConfig>& listData, bool isNexMonth);
    void ScheduleNotiSaveData();
    void CancelPendingNotificationItem(int itemToCancel);

    // The weekend slots still ahead of a day that starts at `hour`.
    static std::vector<NotiDataConfig> WeekendSlots(int hour);

    void SetService(std::unique_ptr<INotificationService> service);
    INotificationService& Service();
    void SetClock(LocalClock clock);
    void SetPreferences(engine::PreferenceStore* prefs) { prefs_ = prefs; }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void TakeDateFromClock();
    void RunMonthlySchedule();
    void ScheduleDay(int day, int hour);
    engine::Routine DeliverDueNotifications();
    void ComeForward();
    engine::PreferenceStore& Prefs();

    std::unique_ptr<INotificationService> service_;
    LocalClock clock_ = SystemLocalClock();
    engine::PreferenceStore* prefs_ = nullptr;
};

}  // namespace services
