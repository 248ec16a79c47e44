#pragma once

#include <string>
#include <vector>

#include "services/notifications/notification_config.h"

// The notifications' authored content, as the first scene sets it on the manager: the
// channels and icons of each schedule slot, and the reminder texts one is drawn from.
NotificationConfig AuthoredNotificationConfig();
std::vector<std::string> AuthoredNotificationContents();
