/*
 * Exercises DesktopNotificationService with a real queue file, a clock the tests set and a fake
 * display. Opening a service again on the same file plays a restart of the game, so the tests can
 * check what is kept, shown, dismissed or dropped across runs. Later tests add
 * NotificationManager, which fills the queue for the month, and ReminderClaims, through which a
 * session timer and the game avoid showing the same reminder twice.
 */
#include "services/notifications/desktop_notification_service.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/log.h"
#include "engine/prefs/preference_store.h"
#include "services/notifications/notification_content.h"
#include "services/notifications/notification_manager.h"

namespace fs = std::filesystem;

namespace {

// The desktop's notification centre, as the tests see it.
struct FakeDisplay : services::INotificationDisplay {
    // Kept apart from the display because each service owns its display and destroys it. The
    // record belongs to the fixture and so collects what several runs in one test did.
    struct Seen {
        std::vector<services::GameNotification> shown;
        std::vector<DisplayId> closed;
        bool serviceAnswers = true;
        ActivatedCallback click;  // what the player's click on a notification calls
    };
    explicit FakeDisplay(Seen& seen) : seen_(seen) {}
    void Show(const services::GameNotification& notification, ShownCallback shown) override {
        seen_.shown.push_back(notification);
        // The id is computed after the push, so the first notification shown gets 101 and the
        // second 102. An empty optional stands for a desktop service that did not answer.
        shown(seen_.serviceAnswers ? std::optional<DisplayId>(100 + seen_.shown.size())
                                   : std::nullopt);
    }
    void Close(const std::vector<DisplayId>& ids) override {
        seen_.closed.insert(seen_.closed.end(), ids.begin(), ids.end());
    }
    void SetActivated(ActivatedCallback activated) override { seen_.click = std::move(activated); }
    Seen& seen_;
};

struct DesktopNotificationServiceTest : ::testing::Test {
    fs::path dir = fs::path(ELEMIX_TEST_TMP) / "desktop-notifications" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::path queue = dir / "notifications.json";
    // The clock given to each service reads this member whenever it is called, so assigning to it
    // moves time for services that are already open.
    services::LocalDateTime now{2026, 6, 10, 13, 20, 0};
    FakeDisplay::Seen seen;

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }

    // Each call makes a new service with its own display, but on the same queue file and the same
    // record. A value in openedFrom makes the service report that it was opened from a
    // notification.
    std::unique_ptr<services::DesktopNotificationService> Open(std::optional<int> openedFrom = {}) {
        services::DesktopNotificationService::Settings settings;
        settings.queueFile = queue;
        settings.clock = [this] { return now; };
        settings.openedFromNotification = openedFrom;
        return std::make_unique<services::DesktopNotificationService>(
            settings, std::make_unique<FakeDisplay>(seen));
    }

    static services::GameNotification At(services::LocalDateTime when,
                                         std::string body = "Mix something") {
        services::GameNotification n;
        n.title = "Elemix";
        n.body = std::move(body);
        n.group = "daily_crafting";
        n.deliveryTime = when;
        n.smallIcon = "elemix-small";
        n.largeIcon = "elemix";
        return n;
    }
};

}  // namespace

TEST_F(DesktopNotificationServiceTest, QueueSurvivesARestartWithCancelsApplied) {
    {
        auto service = Open();
        const int first = service->ScheduleNotification(At({2026, 6, 10, 21, 0, 0}));
        service->ScheduleNotification(At({2026, 6, 11, 12, 0, 0}, "Second"));
        services::GameNotification badged = At({2026, 6, 11, 21, 0, 0}, "Third");
        badged.badgeNumber = 2;
        service->ScheduleNotification(badged);
        service->CancelNotification(first);
        service->Flush();
    }
    auto service = Open();
    const auto& pending = service->PendingNotifications();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].notification.body, "Second");
    EXPECT_EQ(pending[0].notification.deliveryTime,
              (services::LocalDateTime{2026, 6, 11, 12, 0, 0}));
    EXPECT_EQ(pending[0].notification.group, "daily_crafting");
    EXPECT_EQ(pending[0].notification.largeIcon, "elemix");
    EXPECT_EQ(pending[1].notification.badgeNumber, 2);
    // Ids go on from where the last run stopped, never reused.
    EXPECT_EQ(service->ScheduleNotification(At({2026, 6, 12, 12, 0, 0})), 4);

    service->CancelAllNotifications();
    service.reset();  // written when it goes, too
    EXPECT_TRUE(Open()->PendingNotifications().empty());
}

TEST_F(DesktopNotificationServiceTest, DueNotificationsAreShownOnceAndOnlyTheLatestOfSeveral) {
    auto service = Open();
    // The clock stands at 13:20 on June 10th, so "Yesterday" and "Noon" are overdue and "Tonight"
    // is not. Both overdue ones leave the queue, but only the later one, "Noon", is shown; the
    // second DeliverDue finds nothing more to do.
    service->ScheduleNotification(At({2026, 6, 9, 21, 0, 0}, "Yesterday"));
    service->ScheduleNotification(At({2026, 6, 10, 12, 0, 0}, "Noon"));
    service->ScheduleNotification(At({2026, 6, 10, 21, 0, 0}, "Tonight"));
    engine::Log::StartCapture();
    service->DeliverDue();
    service->DeliverDue();
    const std::string log = engine::Log::StopCapture();
    ASSERT_EQ(seen.shown.size(), 1u);
    EXPECT_EQ(seen.shown[0].body, "Noon");
    EXPECT_NE(log.find("passed while the game was closed"), std::string::npos) << log;
    ASSERT_EQ(service->PendingNotifications().size(), 1u);
    EXPECT_EQ(service->PendingNotifications()[0].notification.body, "Tonight");

    // A delivery time equal to the current time already counts as due.
    now = {2026, 6, 10, 21, 0, 0};  // to the second
    service->DeliverDue();
    ASSERT_EQ(seen.shown.size(), 2u);
    EXPECT_EQ(seen.shown[1].body, "Tonight");
    EXPECT_TRUE(service->PendingNotifications().empty());
    EXPECT_TRUE(Open()->PendingNotifications().empty());  // shown ones are gone for good
}

TEST_F(DesktopNotificationServiceTest, OpenedFromANotificationClearsWhatEarlierRunsShowed) {
    {
        auto service = Open();
        service->ScheduleNotification(At({2026, 6, 10, 12, 0, 0}));
        service->DeliverDue();
        // The id comes from the display, not from the queue: this notification has queue id 1 and
        // display id 101.
        EXPECT_EQ(service->Displayed(),
                  std::vector<services::INotificationDisplay::DisplayId>{101});
        EXPECT_FALSE(service->WasOpenedFromNotification());
    }
    // This service has shown nothing itself. It can close 101 only because the earlier run stored
    // the displayed ids in the queue file.
    auto service = Open(1);
    EXPECT_TRUE(service->WasOpenedFromNotification());
    service->DismissAllDisplayed();
    EXPECT_EQ(seen.closed, std::vector<services::INotificationDisplay::DisplayId>{101});
    EXPECT_TRUE(service->Displayed().empty());
    service.reset();
    EXPECT_TRUE(Open()->Displayed().empty());
}

TEST_F(DesktopNotificationServiceTest, NoDesktopServiceAnsweringFailsNothing) {
    seen.serviceAnswers = false;
    auto service = Open();
    service->ScheduleNotification(At({2026, 6, 10, 12, 0, 0}));
    service->DeliverDue();
    EXPECT_EQ(seen.shown.size(), 1u);
    // Without an answer there is no display id to remember. The notification still leaves the
    // queue, so it is not tried again at each delivery.
    EXPECT_TRUE(service->Displayed().empty());
    EXPECT_TRUE(service->PendingNotifications().empty());
}

TEST_F(DesktopNotificationServiceTest, ANotificationForNoRealTimeIsRefused) {
    auto service = Open();
    // June has 30 days and hours end at 23, so both times are refused rather than rolled over to
    // the next day, and neither leaves an entry behind.
    EXPECT_THROW(service->ScheduleNotification(At({2026, 6, 31, 12, 0, 0})), std::exception);
    EXPECT_THROW(service->ScheduleNotification(At({2026, 6, 30, 24, 0, 0})), std::exception);
    EXPECT_TRUE(service->PendingNotifications().empty());
}

TEST_F(DesktopNotificationServiceTest, DamagedQueueIsKeptAsideAndTheQueueStartsEmpty) {
    // One text that breaks off, one whose top level is an array instead of an object, and one
    // whose "pending" is a number instead of a list.
    const std::string damaged[] = {
        "{\"pending\": [",
        "[1, 2, 3]",
        "{\"pending\": 7}",
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        // Starting each round with an empty directory lets the count below expect exactly one file
        // kept aside.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The temporary stream closes at the end of this statement, so the text is fully on disk
        // before the service opens it.
        std::ofstream(queue) << text;
        engine::Log::StartCapture();
        auto service = Open();
        const std::string log = engine::Log::StopCapture();
        EXPECT_TRUE(service->PendingNotifications().empty());
        EXPECT_NE(log.find("could not be read; kept aside"), std::string::npos) << log;
        int kept = 0;
        for (const auto& entry : fs::directory_iterator(dir)) {
            // The comparison adds 1 for a file name containing the marker and 0 for others.
            kept += entry.path().filename().string().find(".unreadable-") != std::string::npos;
        }
        EXPECT_EQ(kept, 1);
    }
}

TEST_F(DesktopNotificationServiceTest, DamagedEntriesAreDroppedTheRestKept) {
    // Only the first entry is sound: the others have a date that does not exist, a negative id, or
    // neither id nor time. Of the displayed ids only 7 remains, since -1 is negative and "x" is no
    // number. The stored nextId still holds, so the next notification gets 3.
    std::ofstream(queue) << R"({"nextId": 3, "pending": [
        {"id": 1, "title": "Elemix", "body": "kept", "deliveryTime": "2026-06-11 12:00:00"},
        {"id": 2, "title": "Elemix", "body": "bad time", "deliveryTime": "2026-02-30 12:00:00"},
        {"id": -5, "title": "Elemix", "body": "bad id", "deliveryTime": "2026-06-11 12:00:00"},
        {"title": "Elemix"}
    ], "displayed": [7, -1, "x"]})";
    engine::Log::StartCapture();
    auto service = Open();
    engine::Log::StopCapture();
    ASSERT_EQ(service->PendingNotifications().size(), 1u);
    EXPECT_EQ(service->PendingNotifications()[0].notification.body, "kept");
    EXPECT_EQ(service->Displayed(), std::vector<services::INotificationDisplay::DisplayId>{7});
    EXPECT_EQ(service->ScheduleNotification(At({2026, 6, 12, 12, 0, 0})), 3);
}

// The manager and the desktop queue together: a first start fills the queue file, and a
// restart in the same month finds it as it was.
TEST_F(DesktopNotificationServiceTest, MonthlyPassFillsTheQueueFile) {
    engine::Runtime rt;
    engine::PreferenceStore prefs(dir / "prefs.json");
    // Everything the manager needs is set before the frame, because the frame lets it start and
    // make its pass. Both starts share one preference store and one queue file, as two runs of the
    // game would.
    auto start = [&] {
        auto* manager = rt.CreateGameObject("n")->AddComponent<services::NotificationManager>();
        manager->SetClock([this] { return now; });
        manager->SetService(Open());
        manager->SetPreferences(&prefs);
        manager->data = services::AuthoredNotificationConfig();
        manager->contents = services::AuthoredNotificationContents();
        rt.Frame(0.1);
        return manager;
    };
    services::NotificationManager* manager = start();
    // The cast is valid because start() gave the manager a service made by Open().
    auto& service = static_cast<services::DesktopNotificationService&>(manager->Service());
    // June 10th 2026 at 13:20: 1 tonight, 14 weekdays with 2, 6 weekend days with 3.
    EXPECT_EQ(service.PendingNotifications().size(), 1u + 14u * 2u + 6u * 3u);
    EXPECT_EQ(service.Channels().size(), 2u);  // one per distinct channel id
    // The first manager must be gone before the second starts, as after a real exit. The frame
    // lets the destruction take effect.
    rt.Destroy(manager->gameObject());
    rt.Frame(0.1);

    now = {2026, 6, 10, 21, 5, 0};
    manager = start();  // shows tonight's on start, schedules nothing new
    // At 21:05 the reminder of 21:00 is due and leaves the queue, so 46 of the 47 remain. A second
    // monthly pass would have raised the number.
    EXPECT_EQ(static_cast<services::DesktopNotificationService&>(manager->Service())
                  .PendingNotifications()
                  .size(),
              1u + 14u * 2u + 6u * 3u - 1u);
    ASSERT_EQ(seen.shown.size(), 1u);
    EXPECT_EQ(seen.shown[0].deliveryTime, (services::LocalDateTime{2026, 6, 10, 21, 0, 0}));
}

// A session timer that showed a reminder (the game closed, or at the same moment) marks it;
// the game never shows a marked one again, and clears the marks of reminders it is done
// with at its next start.
TEST_F(DesktopNotificationServiceTest, WhatASessionTimerShowedIsNotShownAgain) {
    // Ids follow the order of scheduling below: 1 is "Yesterday", 2 is "Noon" and 3 is "Tonight".
    // When 2 is marked, "Yesterday" is not shown in its place.
    const struct {
        const char* what;
        std::vector<int> markedByTimer;
        std::vector<std::string> shown;
        const char* logged;
    } cases[] = {
        {"nothing marked: the latest is shown", {}, {"Noon"}, "passed while the game was closed"},
        {"the latest marked: nothing is shown",
         {2},
         {},
         "Notification 2 of 2026-06-10 12:00:00 was "
         "shown by its session timer"},
        {"an earlier one marked",
         {1},
         {"Noon"},
         "Notification 1 of 2026-06-09 21:00:00 was shown "
         "by its session timer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        seen.shown.clear();
        // Stands for the timer's side. It uses the claims folder beside the queue file, where the
        // game's service looks for marks too.
        const services::ReminderClaims timer(dir / services::ReminderClaims::FOLDER);
        {
            auto service = Open();
            service->ScheduleNotification(At({2026, 6, 9, 21, 0, 0}, "Yesterday"));
            service->ScheduleNotification(At({2026, 6, 10, 12, 0, 0}, "Noon"));
            service->ScheduleNotification(At({2026, 6, 10, 21, 0, 0}, "Tonight"));
        }
        for (const int id : c.markedByTimer) {
            // Mine means that this caller claimed the reminder first and may show it. The claims
            // are made between two runs, while no service is open.
            EXPECT_EQ(timer.ClaimToShow(id), services::ReminderClaims::Claim::Mine);
        }
        engine::Log::StartCapture();
        auto service = Open();
        service->DeliverDue();
        const std::string log = engine::Log::StopCapture();
        std::vector<std::string> bodies;
        for (const services::GameNotification& n : seen.shown) {
            bodies.push_back(n.body);
        }
        EXPECT_EQ(bodies, c.shown);
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        // The game's own showing is marked too: a timer firing now shows nothing.
        EXPECT_EQ(timer.ClaimToShow(2), services::ReminderClaims::Claim::AlreadyShown);
        ASSERT_EQ(service->PendingNotifications().size(), 1u);
        // The service must go first, so that the queue it writes on closing, with only "Tonight"
        // pending, is what the next start reads.
        service.reset();
        Open().reset();  // the next start: only the pending one's mark could stay
        EXPECT_FALSE(timer.WasShown(1));
        EXPECT_FALSE(timer.WasShown(2));
    }
}

TEST_F(DesktopNotificationServiceTest, AClickOnAShownNotificationIsTakenOnce) {
    auto service = Open();
    EXPECT_FALSE(service->TakeActivation());
    ASSERT_TRUE(seen.click);
    // Calls the callback that the service gave the display, as a click would. Nothing has to be
    // shown first for the activation to count.
    seen.click(101);
    EXPECT_TRUE(service->TakeActivation());
    EXPECT_FALSE(service->TakeActivation());
}
