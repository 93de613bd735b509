/*
 * Boots an app from a scene holding the notification service and the visit manager, then follows
 * notifications to the device's pending list. One is scheduled through the service and one
 * directly on the device, and a pause followed by a resume has to leave the list empty.
 */
#include <string>

#include "foundation/app_fixture.h"

#include "animals/registration.h"
#include "extras/notifications/notification_service.h"
#include "extras/registration.h"
#include "garden/registration.h"
#include "platform/notifications.h"
#include "services/registration.h"

namespace {

class Notices : public Testing::AppTest {
protected:
    void SetUp() override {
        Scene("      - NotificationService: {debug: true}\n      - AnimalVisitNotificationManager: {}\n");
        // The scene names its components by type, so the types are registered in the start
        // callback.
        Start([] {
            Ostrello::RegisterServicesTypes();
            RegisterGardenTypes();
            RegisterAnimalTypes();
            RegisterExtrasTypes();
        });
        Frame();
    }
};

// A notification goes out on the game's channel; coming back from the background takes away
// every notification of the game, also those that the visits did not make.
TEST_F(Notices, ResumingTakesEveryNotificationAway) {
    NotificationService* service = NotificationService::Existing();
    ASSERT_NE(service, nullptr);
    Engine::DateTime at = Engine::DateTime::Create(2026, 6, 2, 10, 0, 0);
    service->ScheduleLocalNotification(at, "Animal Visit", "Owl has come to visit your tree!", "ignored");
    Engine::Notifications& device = app_->GetNotifications();
    ASSERT_EQ(device.Pending().size(), 1u);
    const Engine::LocalNotification& sent = device.Pending()[0].notification;
    EXPECT_EQ(sent.channelId, "channel_id");
    EXPECT_EQ(sent.text, "Owl has come to visit your tree!");
    EXPECT_EQ(sent.fireTime, at);
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Info, "Scheduled Notification: Animal Visit at "));

    // This entry bypasses the service, so the list ends empty only if resuming clears the device's
    // own list, not just what the service scheduled.
    device.Schedule({"Elsewhere", "Not a visit", at, "channel_id"});
    app_->SetPaused(true);
    app_->SetPaused(false);
    EXPECT_TRUE(device.Pending().empty());
}

}  // namespace
