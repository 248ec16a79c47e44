#pragma once

#include <string>

#include "services/notifications/notification_service.h"

namespace services {

// The notification service of a platform that has none the game can use (the web
// build: a page cannot remind a player who has closed it). It makes no notification,
// so the monthly schedule runs and queues nothing; `Unavailable` says why, for the
// settings and the log.
class UnavailableNotificationService : public INotificationService {
  public:
    explicit UnavailableNotificationService(std::string reason);

    void Initialize(const std::vector<NotificationChannel>& channels) override;
    std::optional<GameNotification> CreateNotification() override { return std::nullopt; }
    int ScheduleNotification(const GameNotification& notification) override;
    void CancelAllNotifications() override {}
    void CancelNotification(int) override {}
    void RequestPermission() override {}
    bool WasOpenedFromNotification() const override { return false; }
    void DismissAllDisplayed() override {}
    std::string Unavailable() const override { return reason_; }

  private:
    std::string reason_;
};

}  // namespace services
