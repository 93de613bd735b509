#pragma once

#include <string>

#include "base/date_time.h"
#include "foundation/application/singleton.h"

/// The game's one way to the device's local notifications, on a channel of its own.
class NotificationService : public Ostrello::Singleton<NotificationService> {
public:
    static void Describe(Engine::TypeBuilder<NotificationService>& type);

    static constexpr int CHANNEL_IMPORTANCE = 3;  // the platform's default

    /// Shows `title` and `alertBody` at the local time `fireDate`; the subtitle is not shown.
    void ScheduleLocalNotification(Engine::DateTime fireDate, const std::string& title,
                                   const std::string& alertBody, const std::string& subTitle);
    /// Cancels every notification of the game, scheduled or shown.
    static void ClearScheduledNotifications();

    bool debug = false;
    std::string channelId = "channel_id";
    std::string channelName = "Default Channel";
    std::string channelDesc = "Generic notifications";

protected:
    void OnStarted() override { RegisterChannel(); }

private:
    void RegisterChannel();

    bool registered_ = false;
};
