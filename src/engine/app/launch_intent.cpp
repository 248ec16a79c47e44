/*
 * Holds one optional id for the whole process in a function-local static, empty until set; reading
 * it does not clear it.
 */
#include "engine/app/launch_intent.h"

namespace engine {
namespace {

std::optional<int>& Notification() {
    static std::optional<int> id;
    return id;
}

}  // namespace

void LaunchIntent::SetOpenedFromNotification(std::optional<int> notificationId) {
    Notification() = notificationId;
}

std::optional<int> LaunchIntent::OpenedFromNotification() {
    return Notification();
}

}  // namespace engine
