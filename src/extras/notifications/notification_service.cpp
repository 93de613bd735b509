/*
 * Hands the game's notifications to the device through the running application, and passes nothing
 * on when there is no application. The channel is registered at most once for a service object, at
 * start or by the first scheduling call, because a scheduled notification names its channel by id.
 */
#include "extras/notifications/notification_service.h"

#include "base/log.h"
#include "engine/application.h"
#include "platform/notifications.h"

namespace {

Engine::Notifications* DeviceNotifications() {
    Engine::Application* app = Engine::Application::CurrentOrNull();
    return app ? &app->GetNotifications() : nullptr;
}

}  // namespace

void NotificationService::Describe(Engine::TypeBuilder<NotificationService>& type) {
    type.Field("debug", &NotificationService::debug)
        .Field("channelId", &NotificationService::channelId)
        .Field("channelName", &NotificationService::channelName)
        .Field("channelDesc", &NotificationService::channelDesc);
}

void NotificationService::RegisterChannel() {
    Engine::Notifications* notifications = DeviceNotifications();
    // Without an application `registered_` stays false, so a later call tries again.
    if (registered_ || !notifications) return;
    notifications->RegisterChannel({channelId, channelName, channelDesc, CHANNEL_IMPORTANCE});
    registered_ = true;
}

void NotificationService::ScheduleLocalNotification(Engine::DateTime fireDate, const std::string& title,
                                                    const std::string& alertBody, const std::string&) {
    // Logged before the device is looked up, so the line appears even when nothing can be
    // scheduled.
    if (debug)
        Engine::Log::Info("Scheduled Notification: {} at {} with text: {}", title,
                          Engine::FormatGeneral(fireDate), alertBody);
    // A pause before the first frame still reaches the channel.
    RegisterChannel();
    if (Engine::Notifications* notifications = DeviceNotifications())
        notifications->Schedule({title, alertBody, fireDate, channelId});
}

void NotificationService::ClearScheduledNotifications() {
    // Uses no member of the service, so it works before any channel is registered.
    if (Engine::Notifications* notifications = DeviceNotifications()) notifications->CancelAll();
}
