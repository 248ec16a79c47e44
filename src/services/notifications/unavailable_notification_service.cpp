/*
 * Gives the one stored reason in two ways: setup logs it and goes on, while scheduling throws it,
 * since CreateNotification never supplies a notification to schedule.
 */
#include "services/notifications/unavailable_notification_service.h"

#include <stdexcept>

#include "engine/log.h"

namespace services {

UnavailableNotificationService::UnavailableNotificationService(std::string reason)
    : reason_(std::move(reason)) {}

void UnavailableNotificationService::Initialize(const std::vector<NotificationChannel>&) {
    engine::Log::Info("Notifications: ", reason_);
}

int UnavailableNotificationService::ScheduleNotification(const GameNotification&) {
    throw std::runtime_error(reason_);
}

}  // namespace services
