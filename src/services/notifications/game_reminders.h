#pragma once

#include <string>

namespace services {

// What the game asks of its reminders (NotificationManager).
class IGameReminders {
  public:
    virtual ~IGameReminders() = default;
    // Why this platform shows no reminders at all, for the settings; empty where it does.
    virtual std::string RemindersOffReason() = 0;
};

// The notification manager, or a stand-in while there is none (tests, tools, a scene
// without it) that names no platform reason: never null, so
// callers do not check.
IGameReminders& GameReminders();

}  // namespace services
