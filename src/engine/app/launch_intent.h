#pragma once

#include <optional>

namespace engine {

// How the game was started, as the platform tells it: on a phone the launch intent, on
// the desktop the command line (--from-notification ID, as a launcher action passes it).
class LaunchIntent {
  public:
    static void SetOpenedFromNotification(std::optional<int> notificationId);
    // The id of the notification the player tapped to open the game, if that is how.
    static std::optional<int> OpenedFromNotification();
};

}  // namespace engine
