/*
 * Scans dataList in order and returns a pointer into it, so the result is good only while that
 * vector stays unchanged.
 */
#include "services/notifications/notification_config.h"

#include <algorithm>

namespace services {

const NotificationConfig::NotiData* NotificationConfig::FindByType(NotiType type) const {
    const auto it = std::find_if(dataList.begin(), dataList.end(),
                                 [type](const NotiData& entry) { return entry.notiType == type; });
    return it == dataList.end() ? nullptr : &*it;
}

}  // namespace services
