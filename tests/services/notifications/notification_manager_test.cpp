/*
 * Checks how the monthly reminder schedule is worked out, remembered and handed to a notification
 * service. The fixture puts a manager into a runtime with a fixed clock, a preference store on
 * disk and a fake service that writes what it is asked into a shared record. The manager does its
 * pass on the first frame, so a test that alters the service, the entries or the texts does so
 * between creating the manager and running that frame. The saved month and year decide whether the
 * pass schedules at all. The rule tests at the end call the slot and time calculations directly,
 * without a frame.
 */
#include "services/notifications/notification_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/log.h"
#include "engine/prefs/preference_store.h"
#include "services/notifications/fake_notification_service.h"
#include "services/notifications/notification_content.h"
#include "services/notifications/unavailable_notification_service.h"

namespace fs = std::filesystem;

namespace {

using HoursByDay = std::map<int, std::vector<int>>;

struct NotificationManagerTest : ::testing::Test {
    // One folder per test name, so tests that run side by side do not share a preference file.
    fs::path dir = fs::path(ELEMIX_TEST_TMP) / "notifications" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
    engine::Runtime rt;
    std::unique_ptr<engine::PreferenceStore> prefs;
    // Lives in the fixture, not in the fake service, so one record serves the several managers a
    // test may create in turn. Loops reset it before each case.
    FakeNotificationService::Calls calls;
    // Neither this pointer nor the manager's owns anything: the service belongs to the manager,
    // and the manager to its game object. Both are stale once that object is destroyed, until
    // Create sets them again.
    FakeNotificationService* service = nullptr;
    services::NotificationManager* manager = nullptr;

    void SetUp() override {
        // A month saved by an earlier run would make the manager skip its pass, so the folder
        // starts out empty.
        fs::remove_all(dir);
        fs::create_directories(dir);
        prefs = std::make_unique<engine::PreferenceStore>(dir / "prefs.json");
    }

    // Creates the manager as the first scene does, on a clock fixed at `now`; it
    // starts (and decides) on the next frame.
    void Create(services::LocalDateTime now) {
        manager =
            rt.CreateGameObject("notifications")->AddComponent<services::NotificationManager>();
        manager->SetClock([now] { return now; });
        auto owned = std::make_unique<FakeNotificationService>(calls);
        // The address is taken before the move, since owned is null afterwards; tests use it to
        // steer the fake.
        service = owned.get();
        manager->SetService(std::move(owned));
        manager->SetPreferences(prefs.get());
        manager->data = services::AuthoredNotificationConfig();
        manager->contents = services::AuthoredNotificationContents();
    }

    // For tests that need no change between creation and the first frame; the others call Create
    // and run the frame themselves.
    void Start(services::LocalDateTime now) {
        Create(now);
        rt.Frame(0.1);
    }

    // Writes the two values the manager compares with its clock. Saving the current month lets a
    // test run frames without a scheduling pass.
    void ScheduledBefore(int month, int year) {
        prefs->SetInt(services::NotificationManager::MONTH_KEY, month);
        prefs->SetInt(services::NotificationManager::YEAR_KEY, year);
    }

    // Groups the queued reminders by day of the month, with the hours in the order they were
    // queued, so comparisons also check that order. A day without reminders has no key, and the
    // month is not part of the key.
    HoursByDay Hours() const {
        HoursByDay hours;
        for (const services::GameNotification& n : calls.scheduled) {
            hours[n.deliveryTime.day].push_back(n.deliveryTime.hour);
        }
        return hours;
    }
};

// June 2026: the 1st is a Monday, 30 days; weekends 6/7, 13/14, 20/21, 27/28.
constexpr int YEAR = 2026;
constexpr int JUNE = 6;
// The hours of a weekday, noon and nine in the evening.
const std::vector<int> BOTH = {12, 21};
// The weekend hours left when the start falls between 11:00 and 14:59; an earlier start adds 11.
const std::vector<int> AFTERNOON_ON = {15, 19, 22};

struct MonthCase {
    const char* name;
    services::LocalDateTime now;
    HoursByDay expected;
};

// Weekdays and weekends are cut differently. On weekdays only the day of the start loses hours:
// from the 10th at 13:20 that day keeps 21 and the 11th has both. The start hour trims the weekend
// slots for the whole month: the same start leaves out 11 on the 13th and also on the 27th, and a
// start on Saturday at 23:05 leaves no weekend reminders at all, not even on the 20th. A slot
// whose hour has come is dropped, so 20:59 keeps 21 and 21:00 does not.
const MonthCase MONTH_CASES[] = {
    {"Wednesday 10th at 13:20",
     {YEAR, JUNE, 10, 13, 20, 0},
     {{10, {21}},         {11, BOTH},         {12, BOTH},         {13, AFTERNOON_ON},
      {14, AFTERNOON_ON}, {15, BOTH},         {16, BOTH},         {17, BOTH},
      {18, BOTH},         {19, BOTH},         {20, AFTERNOON_ON}, {21, AFTERNOON_ON},
      {22, BOTH},         {23, BOTH},         {24, BOTH},         {25, BOTH},
      {26, BOTH},         {27, AFTERNOON_ON}, {28, AFTERNOON_ON}, {29, BOTH},
      {30, BOTH}}},
    {"Saturday 13th at 23:05",
     {YEAR, JUNE, 13, 23, 5, 0},
     {{15, BOTH},
      {16, BOTH},
      {17, BOTH},
      {18, BOTH},
      {19, BOTH},
      {22, BOTH},
      {23, BOTH},
      {24, BOTH},
      {25, BOTH},
      {26, BOTH},
      {29, BOTH},
      {30, BOTH}}},
    {"last day, a Tuesday, at 09:00", {YEAR, JUNE, 30, 9, 0, 0}, {{30, BOTH}}},
    // The noon reminder stays for a start at any minute before noon.
    {"last day, a Tuesday, at 11:45", {YEAR, JUNE, 30, 11, 45, 0}, {{30, BOTH}}},
    {"Monday 29th at 12:00", {YEAR, JUNE, 29, 12, 0, 0}, {{29, {21}}, {30, BOTH}}},
    {"Sunday 28th at 10:59",
     {YEAR, JUNE, 28, 10, 59, 0},
     {{28, {11, 15, 19, 22}}, {29, BOTH}, {30, BOTH}}},
    {"Monday 29th at 20:59", {YEAR, JUNE, 29, 20, 59, 0}, {{29, {21}}, {30, BOTH}}},
    {"Monday 29th at 21:00", {YEAR, JUNE, 29, 21, 0, 0}, {{30, BOTH}}},
};

}  // namespace

TEST_F(NotificationManagerTest, FirstStartSchedulesTheRestOfTheMonth) {
    for (const MonthCase& c : MONTH_CASES) {
        SCOPED_TRACE(c.name);
        calls = {};
        // Without this the month saved by the previous case would count as scheduled, and the
        // second case would queue nothing.
        prefs->DeleteAll();
        Start(c.now);
        EXPECT_EQ(Hours(), c.expected);
        // The pass clears the old queue once and flushes once, however many reminders it adds.
        EXPECT_EQ(calls.cancelAll, 1);
        EXPECT_EQ(calls.flushes, 1);
        // The keys are spelled out here instead of using the manager's constants, so changing a
        // stored name fails the test; players' saved values would no longer be found under a new
        // one.
        EXPECT_EQ(prefs->GetInt("monthNoti"), JUNE);
        EXPECT_EQ(prefs->GetInt("YeahNoti"), YEAR);
        for (const services::GameNotification& n : calls.scheduled) {
            // Hours drops the year and month, so they are checked here: no reminder may run over
            // into July.
            EXPECT_EQ(n.deliveryTime.year, YEAR);
            EXPECT_EQ(n.deliveryTime.month, JUNE);
            EXPECT_EQ(n.deliveryTime.minute, 0);
            EXPECT_EQ(n.deliveryTime.second, 0);
        }
        // Each case needs its own manager, since the pass belongs to a manager's first frame. The
        // old one is destroyed and a frame run before the next is created.
        rt.Destroy(manager->gameObject());
        rt.Frame(0.1);
    }
}

TEST_F(NotificationManagerTest, NotificationsCarryTitleTextChannelAndIcons) {
    const services::NotificationConfig config = services::AuthoredNotificationConfig();
    const std::vector<std::string> texts = services::AuthoredNotificationContents();
    Start({YEAR, JUNE, 12, 8, 0, 0});  // a Friday: 12:00, 21:00, then a weekend
    ASSERT_FALSE(calls.scheduled.empty());
    std::set<std::string> bodies;
    for (const services::GameNotification& n : calls.scheduled) {
        EXPECT_EQ(n.title, services::NotificationManager::PRODUCT_NAME);
        EXPECT_NE(std::find(texts.begin(), texts.end(), n.body), texts.end()) << n.body;
        bodies.insert(n.body);
        // Each weekend reminder is compared with the 15:00 entry and each weekday one with the
        // 21:00 entry, whatever its own hour. The entries of one kind must therefore agree on
        // channel and icons, or this fails.
        const bool weekend = services::NotificationManager::CheckWeekend(n.deliveryTime);
        const auto* entry = config.FindByType(weekend ? services::NotiType::WEEKEND_15PM
                                                      : services::NotiType::DAILY_9_PM);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(n.group, entry->ChannelID());
        EXPECT_EQ(n.smallIcon, entry->SmallIconName());
        EXPECT_EQ(n.largeIcon, entry->LargeIconName());
        // The monthly pass sets no badge; a number given to SendNotification directly does come
        // through, as a later test shows.
        EXPECT_FALSE(n.badgeNumber.has_value());
    }
    // This start queues fifty reminders: 2 on the Friday, 24 on the six weekend days and 24 on the
    // twelve weekdays left. Drawn from twenty or more texts, five or fewer different ones is
    // practically impossible.
    EXPECT_GT(bodies.size(), 5u);  // drawn at random, not one text for all
    // One channel per entry, in list order.
    ASSERT_EQ(calls.channels.size(), config.dataList.size());
    EXPECT_EQ(calls.channels[0].id, config.dataList[0].channelID);
    EXPECT_EQ(calls.channels[0].name, config.dataList[0].channelName);
    EXPECT_EQ(calls.channels[0].description, config.dataList[0].channelDes);
    EXPECT_EQ(calls.permissionRequests, 1);
}

// A reminder never invites a player to a mode they have not opened up yet.
TEST_F(NotificationManagerTest, RemindersSpeakOnlyOfWhatThePlayerHasUnlocked) {
    // A plain, case-sensitive search, so the words looked for must match the spelling in the
    // texts.
    auto mentions = [](const std::vector<std::string>& texts, const std::string& word) {
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
            return text.find(word) != std::string::npos;
        });
    };
    // The braces give the unlocks in the order challenge, hot craft, daily, followed by whether
    // each must be mentioned. With nothing unlocked, none of the three may appear.
    const struct {
        services::ReminderUnlocks unlocks;
        bool challenge;
        bool hotCraft;
        bool daily;
    } cases[] = {
        {{false, false, false}, false, false, false}, {{true, false, false}, true, false, false},
        {{true, true, false}, true, true, false},     {{false, false, true}, false, false, true},
        {{true, true, true}, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.unlocks.challenge) + std::to_string(c.unlocks.hotCraft) +
                     std::to_string(c.unlocks.daily));
        const std::vector<std::string> texts = services::AuthoredNotificationContents(c.unlocks);
        EXPECT_EQ(mentions(texts, "challenge"), c.challenge);
        EXPECT_EQ(mentions(texts, "hot craft"), c.hotCraft);
        EXPECT_EQ(mentions(texts, "Today's element"), c.daily);
        // Kept where the next month's schedule reads it.
        services::StoreReminderUnlocks(*prefs, c.unlocks);
        EXPECT_EQ(services::AuthoredNotificationContents(services::StoredReminderUnlocks(*prefs)),
                  texts);
    }
}

TEST_F(NotificationManagerTest, AuthoredTextsAreManyAndDistinct) {
    const std::vector<std::string> texts = services::AuthoredNotificationContents();
    EXPECT_GE(texts.size(), 20u);
    // A set drops duplicates, so equal sizes mean that no text occurs twice.
    EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()).size(), texts.size());
    for (const std::string& text : texts) {
        EXPECT_FALSE(text.empty());
        // The size is in bytes, so a character outside ASCII uses up more than one of the hundred.
        EXPECT_LE(text.size(), 100u) << text;  // fits a notification's two lines
    }
}

TEST_F(NotificationManagerTest, SchedulesOncePerCalendarMonth) {
    struct Case {
        const char* name;
        int savedMonth;
        int savedYear;
        services::LocalDateTime now;
        bool schedules;
    };
    // Month and year have to be compared together. January 2027 is later than December 2026
    // although 1 is less than 12, while a saved July against a clock in June schedules nothing and
    // leaves July in place, so setting the clock back does not bring a second pass.
    const Case cases[] = {
        {"never scheduled", 0, 0, {YEAR, JUNE, 20, 9, 0, 0}, true},
        {"second start in the same month", JUNE, YEAR, {YEAR, JUNE, 20, 9, 0, 0}, false},
        {"a later month", 5, YEAR, {YEAR, JUNE, 1, 9, 0, 0}, true},
        {"January after December", 12, YEAR, {YEAR + 1, 1, 5, 9, 0, 0}, true},
        {"a clock set back a month", 7, YEAR, {YEAR, JUNE, 20, 9, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls = {};
        ScheduledBefore(c.savedMonth, c.savedYear);
        Start(c.now);
        EXPECT_EQ(calls.cancelAll, c.schedules ? 1 : 0);
        EXPECT_EQ(!calls.scheduled.empty(), c.schedules);
        // A skipped start must leave the saved values untouched, not merely avoid queueing.
        EXPECT_EQ(prefs->GetInt("monthNoti"), c.schedules ? c.now.month : c.savedMonth);
        EXPECT_EQ(prefs->GetInt("YeahNoti"), c.schedules ? c.now.year : c.savedYear);
        rt.Destroy(manager->gameObject());
        rt.Frame(0.1);
    }
}

TEST_F(NotificationManagerTest, OpenedFromANotificationClearsTheDisplayedOnes) {
    for (bool opened : {false, true}) {
        SCOPED_TRACE(opened ? "opened from a notification" : "opened from the launcher");
        calls = {};
        // The month is marked as done, so dismissing has to work on starts that schedule nothing.
        ScheduledBefore(JUNE, YEAR);
        // Create and not Start, because the flag has to be set before the first frame, when the
        // manager looks at it.
        Create({YEAR, JUNE, 20, 9, 0, 0});
        service->openedFromNotification = opened;
        rt.Frame(0.1);
        EXPECT_EQ(calls.dismissDisplayed, opened ? 1 : 0);
        rt.Destroy(manager->gameObject());
        rt.Frame(0.1);
    }
}

// A click on a reminder while the game runs brings the game forward, once per click.
TEST_F(NotificationManagerTest, AClickWhileTheGameRunsComesForwardOnce) {
    ScheduledBefore(JUNE, YEAR);
    Start({YEAR, JUNE, 20, 9, 0, 0});
    int heard = 0;
    // The event belongs to the class, not to this manager, and the handler refers to a local
    // variable. It must be unsubscribed before the test returns, or a later click would write to a
    // variable that is gone.
    const auto token = services::NotificationManager::OnReminderClicked.Subscribe([&] { ++heard; });
    rt.Frame(0.1);
    EXPECT_EQ(heard, 0);
    service->clicked = true;
    engine::Log::StartCapture();
    // Two frames after a single click: the first reports it, and the second must find it used up.
    rt.Frame(0.1);
    rt.Frame(0.1);
    const std::string log = engine::Log::StopCapture();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(calls.dismissDisplayed, 1);
    EXPECT_NE(log.find("A reminder was clicked: the game comes to the front"), std::string::npos)
        << log;
    services::NotificationManager::OnReminderClicked.Unsubscribe(token);
}

TEST_F(NotificationManagerTest, SlotWithoutAnEntryIsSkipped) {
    Create({YEAR, JUNE, 27, 8, 0, 0});  // Saturday: the four weekend slots, then two weekdays
    // Changes the manager's own list before its first frame. Only 15 disappears, on both weekend
    // days, while the slots around it stay.
    std::erase_if(manager->data.dataList, [](const services::NotificationConfig::NotiData& e) {
        return e.notiType == services::NotiType::WEEKEND_15PM;
    });
    rt.Frame(0.1);
    EXPECT_EQ(Hours(),
              (HoursByDay{{27, {11, 19, 22}}, {28, {11, 19, 22}}, {29, BOTH}, {30, BOTH}}));
}

TEST_F(NotificationManagerTest, ANotificationThatFailsDoesNotStopThePass) {
    Create({YEAR, JUNE, 30, 9, 0, 0});  // 12:00 and 21:00 only
    // Failures are counted from 1, so this hits the noon reminder, the first of the two. The
    // evening one must still be queued after it.
    service->failingSchedules = {1};
    engine::Log::StartCapture();
    rt.Frame(0.1);
    const std::string log = engine::Log::StopCapture();
    EXPECT_EQ(Hours(), (HoursByDay{{30, {21}}}));
    EXPECT_NE(
        log.find("error: Notification for 2026-06-30 12:00:00 not scheduled: the queue is full"),
        std::string::npos)
        << log;
}

TEST_F(NotificationManagerTest, NothingIsScheduledWhenTheWrapperBuildsNoNotification) {
    Create({YEAR, JUNE, 30, 9, 0, 0});
    service->canCreate = false;
    rt.Frame(0.1);
    EXPECT_TRUE(calls.scheduled.empty());
    EXPECT_EQ(prefs->GetInt("monthNoti"), JUNE);  // the month counts as done all the same
}

TEST_F(NotificationManagerTest, NoTextsIsAnErrorPerNotificationNotACrash) {
    Create({YEAR, JUNE, 30, 9, 0, 0});
    // Emptied after Create has filled it and before the frame that draws from it.
    manager->contents.clear();
    engine::Log::StartCapture();
    rt.Frame(0.1);
    const std::string log = engine::Log::StopCapture();
    EXPECT_TRUE(calls.scheduled.empty());
    EXPECT_NE(log.find("there are no notification texts"), std::string::npos) << log;
}

TEST_F(NotificationManagerTest, EmptyChannelIdFallsBackToTheDefaultChannel) {
    Create({YEAR, JUNE, 30, 9, 0, 0});
    rt.Frame(0.1);
    // Drops what the monthly pass queued, so the one entry left comes from the direct call below.
    calls.scheduled.clear();
    manager->SendNotification("t", "b", {YEAR, JUNE, 30, 21, 0, 0}, 3, false, "", "s", "l");
    ASSERT_EQ(calls.scheduled.size(), 1u);
    EXPECT_EQ(calls.scheduled[0].group, "default_channel");
    EXPECT_EQ(calls.scheduled[0].badgeNumber, 3);
    manager->CancelPendingNotificationItem(7);
    // The id reaches the service unchanged, even though no reminder with that number was queued
    // here.
    EXPECT_EQ(calls.cancelled, std::vector<int>{7});
}

TEST(NotificationManagerRules, WeekendSlotsByTheHourOfTheStart) {
    // Only the hour counts, and a slot is gone as soon as its own hour begins: a start at 10 keeps
    // 11, a start at 11 does not. From 22 on the list is empty.
    const std::map<int, std::vector<int>> expected = {
        {0, {11, 15, 19, 22}},
        {10, {11, 15, 19, 22}},
        {11, {15, 19, 22}},
        {14, {15, 19, 22}},
        {15, {19, 22}},
        {18, {19, 22}},
        {19, {22}},
        {21, {22}},
        {22, {}},
        {23, {}},
    };
    for (const auto& [hour, hours] : expected) {
        std::vector<int> got;
        for (const services::NotiDataConfig& slot :
             services::NotificationManager::WeekendSlots(hour)) {
            got.push_back(slot.time);
        }
        EXPECT_EQ(got, hours) << "start at " << hour << ":00";
    }
}

TEST(NotificationManagerRules, FireTimeIsTheHourOnTheScheduledDay) {
    engine::Runtime rt;
    auto* manager = rt.CreateGameObject("n")->AddComponent<services::NotificationManager>();
    manager->SetClock([] { return services::LocalDateTime{2026, 12, 30, 13, 20, 45}; });
    // The day comes from dateValue and not from the clock, which stands on the 30th at 13:20:45;
    // minutes and seconds become zero.
    manager->dateValue = {2026, 12, 31};
    EXPECT_EQ(manager->FireTime(21, false), (services::LocalDateTime{2026, 12, 31, 21, 0, 0}));
    // With true the time moves on by a month, here across the year's end into January 2027.
    EXPECT_EQ(manager->FireTime(12, true), (services::LocalDateTime{2027, 1, 31, 12, 0, 0}));
    // February has no 31st, so a month after 31 January becomes the last day of February, the 28th
    // in 2026.
    manager->dateValue = {2026, 1, 31};
    EXPECT_EQ(manager->FireTime(12, true), (services::LocalDateTime{2026, 2, 28, 12, 0, 0}));
}

// Where the platform has no notifications (the web build), the monthly schedule still
// runs and remembers its month, queues nothing and logs no error; the service says why.
TEST_F(NotificationManagerTest, APlatformWithoutNotificationsQueuesNothingAndSaysWhy) {
    // Built by hand, since Create would install the fake service in place of the unavailable one.
    manager = rt.CreateGameObject("notifications")->AddComponent<services::NotificationManager>();
    manager->SetClock([] { return services::LocalDateTime{YEAR, JUNE, 10, 13, 20, 0}; });
    manager->SetService(std::make_unique<services::UnavailableNotificationService>(
        services::NotificationManager::WEB_NOTIFICATIONS_OFF));
    manager->SetPreferences(prefs.get());
    manager->data = services::AuthoredNotificationConfig();
    manager->contents = services::AuthoredNotificationContents();
    rt.Frame(0.1);

    EXPECT_EQ(manager->Service().Unavailable(), "Reminders are off in the browser");
    EXPECT_EQ(prefs->GetInt(services::NotificationManager::MONTH_KEY, 0), JUNE);
    // The two calls refuse in different ways: scheduling throws, while creating returns an empty
    // result that a caller can test.
    EXPECT_THROW(manager->Service().ScheduleNotification(services::GameNotification{}),
                 std::exception);
    EXPECT_FALSE(manager->Service().CreateNotification());
}

// The settings reach the manager while there is one; without it no platform reason is
// given.
TEST_F(NotificationManagerTest, GameRemindersReachTheManagerWhileThereIsOne) {
    EXPECT_EQ(services::GameReminders().RemindersOffReason(), "");

    manager = rt.CreateGameObject("notifications")->AddComponent<services::NotificationManager>();
    manager->SetService(std::make_unique<services::UnavailableNotificationService>(
        services::NotificationManager::WEB_NOTIFICATIONS_OFF));
    // The cast comes first because a base class part may lie at another address than the whole
    // object. No frame has run yet, so the manager is reachable as soon as it has been added.
    EXPECT_EQ(&services::GameReminders(), static_cast<services::IGameReminders*>(manager));
    EXPECT_EQ(services::GameReminders().RemindersOffReason(), "Reminders are off in the browser");

    rt.Destroy(manager->gameObject());
    rt.Frame(0.1);
    // Once the manager is gone the same call must work again without it, and not reach the
    // destroyed object.
    EXPECT_EQ(services::GameReminders().RemindersOffReason(), "");
}

TEST(NotificationServiceTest, TheDesktopServiceIsAvailable) {
    FakeNotificationService::Calls calls;
    EXPECT_EQ(FakeNotificationService(calls).Unavailable(), "");
}
