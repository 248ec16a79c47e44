/*
 * A notification service that shows nothing and stores no queue: it writes each request into a
 * Calls record owned by the test. Its public fields, set by the test, decide how it answers,
 * including refused creation, failing schedules and a pending click.
 */
#pragma once

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "services/notifications/notification_service.h"

// Records what the manager asks of the notification wrapper. Can refuse to build
// notifications or fail to schedule chosen ones, as a real wrapper may.
class FakeNotificationService : public services::INotificationService {
  public:
    // Held by reference and not owned, so a test can still read it after the service is destroyed.
    // It must outlive the service.
    struct Calls {
        std::vector<services::NotificationChannel> channels;
        std::vector<services::GameNotification> scheduled;
        int cancelAll = 0;
        std::vector<int> cancelled;
        int permissionRequests = 0;
        int dismissDisplayed = 0;
        int flushes = 0;
    };

    explicit FakeNotificationService(Calls& calls) : calls_(calls) {}

    bool openedFromNotification = false;
    bool canCreate = true;
    std::vector<int> failingSchedules;  // 1-based numbers of ScheduleNotification calls that throw

    // Replaces the channels of an earlier call instead of adding to them.
    void Initialize(const std::vector<services::NotificationChannel>& channels) override {
        calls_.channels = channels;
    }
    std::optional<services::GameNotification> CreateNotification() override {
        return canCreate ? std::optional(services::GameNotification{}) : std::nullopt;
    }
    int ScheduleNotification(const services::GameNotification& notification) override {
        // Failed calls count too, and the count is also the returned id. With failingSchedules
        // {2}, three calls return 1, throw, and return 3, and only two notifications are recorded.
        ++attempts_;
        for (int failing : failingSchedules) {
            if (failing == attempts_) {
                throw std::runtime_error("the queue is full");
            }
        }
        calls_.scheduled.push_back(notification);
        return attempts_;
    }
    void CancelAllNotifications() override { ++calls_.cancelAll; }
    void CancelNotification(int id) override { calls_.cancelled.push_back(id); }
    void Flush() override { ++calls_.flushes; }
    void RequestPermission() override { ++calls_.permissionRequests; }
    bool WasOpenedFromNotification() const override { return openedFromNotification; }
    void DismissAllDisplayed() override { ++calls_.dismissDisplayed; }
    bool TakeActivation() override { return std::exchange(clicked, false); }

    bool clicked = false;  // the player clicked a notification; taken once

  private:
    Calls& calls_;
    int attempts_ = 0;
};
