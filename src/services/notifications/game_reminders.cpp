#include "services/notifications/game_reminders.h"

#include "framework/core/real_or_stand_in.h"
#include "services/notifications/notification_manager.h"

namespace services {

namespace {

class NoReminders final : public IGameReminders {
  public:
    std::string RemindersOffReason() override { return {}; }
};

}  // namespace

IGameReminders& GameReminders() {
    return Korvane::RealOrStandIn<IGameReminders, NoReminders>(NotificationManager::instance());
}

}  // namespace services
