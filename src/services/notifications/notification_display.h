#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "services/notifications/notification_service.h"

namespace services {

// The desktop's notification centre: puts a notification on screen and takes shown
// ones away again. Calls return at once; the work may happen on another thread.
class INotificationDisplay {
  public:
    // The desktop's id of a notification on screen.
    using DisplayId = uint32_t;
    // Gets the id once shown, or nothing when no notification service answered. May run
    // on another thread, but never after the display is destroyed.
    using ShownCallback = std::function<void(std::optional<DisplayId>)>;
    // Gets the id of a notification this display showed when the player clicks it (its
    // default action). Same threads and lifetime as ShownCallback.
    using ActivatedCallback = std::function<void(DisplayId)>;

    virtual ~INotificationDisplay() = default;
    virtual void Show(const GameNotification& notification, ShownCallback shown) = 0;
    virtual void Close(const std::vector<DisplayId>& ids) = 0;
    // Set before the first Show; a display that cannot tell clicks never calls it.
    virtual void SetActivated(ActivatedCallback activated) { (void)activated; }
};

}  // namespace services
