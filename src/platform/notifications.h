#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/date_time.h"

namespace Engine {

/// A kind of notification the player can tell apart, as a phone lists them in its settings.
struct NotificationChannel {
    std::string id{};
    std::string name{};
    std::string description{};
    int importance = 3;  // 1 minimal to 4 high; 3 is the ordinary level
};

/// One notification to show when its local fire time has come.
struct LocalNotification {
    std::string title{};
    std::string text{};
    DateTime fireTime{};  // local time
    std::string channelId{};
};

using NotificationId = std::uint64_t;

/// Schedules local notifications and shows them through the desktop's notification service as they
/// fall due. Without a session bus or a notification service it goes on as a silent stand-in that
/// keeps the same schedule. Its methods are called from one thread, the main one.
class Notifications {
public:
    /// `applicationName` is shown with each notification. `busAddress` picks a bus other than the
    /// session's, as tests do.
    explicit Notifications(std::string applicationName, const std::string& busAddress = {});
    ~Notifications();
    Notifications(const Notifications&) = delete;
    Notifications& operator=(const Notifications&) = delete;

    /// Adds the channel, or replaces the one with its id.
    void RegisterChannel(NotificationChannel channel);

    /// 0, with a warning, when the channel has not been registered.
    NotificationId Schedule(LocalNotification notification);

    void CancelAll();
    void CancelScheduled();
    /// Takes the notifications already shown off the desktop.
    void CancelShown();

    /// Shows the notifications whose fire time is at or before `localNow`, earliest first, and takes
    /// in the service's answers; called every frame with the clock's local time.
    void Poll(DateTime localNow);

    /// Whether notifications reach a desktop service, rather than the silent stand-in.
    bool Connected() const;

    struct Scheduled {
        NotificationId id = 0;
        LocalNotification notification;
    };
    /// The notifications waiting for their time, in the order they were scheduled.
    const std::vector<Scheduled>& Pending() const { return scheduled_; }

    class Presenter;

private:
    std::string applicationName_;
    std::unique_ptr<Presenter> presenter_;
    std::vector<NotificationChannel> channels_;
    std::vector<Scheduled> scheduled_;
    NotificationId nextId_ = 1;
};

}  // namespace Engine
