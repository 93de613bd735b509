/*
 * Tests desktop notifications over D-Bus. PrivateBus starts a dbus-daemon and yields its address,
 * FakeNotificationService claims the standard service name there, and Notifications connects as
 * the client, so bus and service must be up before it is constructed. Client and service share one
 * thread: the service answers only inside ServeUntil, and the client takes in those answers when
 * Poll runs. Times are set by hand through Local and a ManualClock, so no test waits for a due
 * time.
 */
#include <dbus/dbus.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/notifications.h"
#include "support/log_capture.h"

extern char** environ;

namespace {

using Engine::Notifications;
using Engine::Log::Level;

constexpr const char* ServiceName = "org.freedesktop.Notifications";

// A message bus of the test's own, so that no desktop is needed or disturbed.
class PrivateBus {
public:
    // Runs the daemon with its standard output on a pipe and reads the one line that
    // --print-address writes there. With --nofork the daemon stays the direct child, so pid_ is
    // the process that the destructor has to end and wait for.
    PrivateBus() {
        int out[2];
        if (::pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        // The daemon holds none of the test's own streams, so a test that dies cannot leave its runner
        // waiting on them.
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        char program[] = "dbus-daemon";
        char session[] = "--session";
        char noFork[] = "--nofork";
        char print[] = "--print-address";
        char* argv[] = {program, session, noFork, print, nullptr};
        spawnError_ = ::posix_spawnp(&pid_, program, &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        // The parent's write end is closed by now, so if the daemon exits without printing, read
        // returns 0 and the loop ends with an empty address instead of blocking.
        if (spawnError_ == 0) {
            char c = 0;
            while (::read(out[0], &c, 1) == 1 && c != '\n') address_ += c;
        }
        ::close(out[0]);
    }
    ~PrivateBus() {
        if (spawnError_ != 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    /// Empty, with `Problem` saying why, when the bus did not start.
    const std::string& Address() const { return address_; }
    std::string Problem() const {
        if (spawnError_ == ENOENT)
            return "dbus-daemon is not installed: the notification tests need it (Debian package "
                   "dbus-daemon, "
                   "which ./dev installs)";
        if (spawnError_ != 0)
            return std::string("dbus-daemon could not start: ") + std::strerror(spawnError_);
        return "dbus-daemon gave no address";
    }

private:
    pid_t pid_ = 0;
    // The error number that posix_spawnp returns directly, rather than through errno.
    int spawnError_ = 0;
    std::string address_;
};

// A notification service on the private bus that records what it is asked and answers with ids.
class FakeNotificationService {
public:
    struct Notice {
        std::string application, title, text;
        int urgency = -1;
        dbus_uint32_t id = 0;
    };

    explicit FakeNotificationService(const std::string& address) {
        connection_ = dbus_connection_open_private(address.c_str(), nullptr);
        if (!connection_) return;
        // With this on, libdbus would end the whole test process when the bus goes away.
        dbus_connection_set_exit_on_disconnect(connection_, FALSE);
        // Anything short of owning the name at once counts as failure, since calls addressed to it
        // would not arrive here. The connection is then dropped and Running reports false.
        if (!dbus_bus_register(connection_, nullptr) ||
            dbus_bus_request_name(connection_, ServiceName, DBUS_NAME_FLAG_DO_NOT_QUEUE, nullptr) !=
                DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) {
            dbus_connection_close(connection_);
            dbus_connection_unref(connection_);
            connection_ = nullptr;
        }
    }
    ~FakeNotificationService() {
        if (!connection_) return;
        dbus_connection_close(connection_);
        dbus_connection_unref(connection_);
    }
    FakeNotificationService(const FakeNotificationService&) = delete;
    FakeNotificationService& operator=(const FakeNotificationService&) = delete;

    bool Running() const { return connection_ != nullptr; }

    /// Answers calls until `done` holds, for a few seconds at most; `between` runs after each wait, so
    /// that the client can take in its answers too.
    bool ServeUntil(const std::function<bool()>& done, const std::function<void()>& between = {}) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // Waits at most 10 ms for traffic, so done and the deadline are looked at again even
            // on a silent bus. One read can bring in several messages, hence the inner loop that
            // empties the queue.
            dbus_connection_read_write(connection_, 10);
            while (DBusMessage* message = dbus_connection_pop_message(connection_)) {
                Answer(message);
                dbus_message_unref(message);
            }
            if (between) between();
        }
        return true;
    }

    std::vector<Notice> notices;
    std::vector<dbus_uint32_t> closed;

private:
    void Answer(DBusMessage* message) {
        DBusMessage* reply = nullptr;
        if (dbus_message_is_method_call(message, ServiceName, "Notify")) {
            Notice notice;
            DBusMessageIter args;
            dbus_message_iter_init(message, &args);
            std::vector<std::string> texts;
            // Notify takes eight arguments: application, replaced id, icon, title, text, actions,
            // hints and timeout. Four are strings, so texts[1] is the icon and is passed over.
            // Field 6 is the hints; the other array, the actions at field 5, is ignored.
            for (int field = 0; field < 8; ++field, dbus_message_iter_next(&args)) {
                int type = dbus_message_iter_get_arg_type(&args);
                if (type == DBUS_TYPE_STRING) {
                    const char* text = nullptr;
                    dbus_message_iter_get_basic(&args, &text);
                    texts.emplace_back(text);
                } else if (type == DBUS_TYPE_ARRAY && field == 6) {
                    ReadUrgency(args, notice);
                }
            }
            if (texts.size() == 4) {
                notice.application = texts[0];
                notice.title = texts[2];
                notice.text = texts[3];
            }
            notice.id = nextId_++;
            notices.push_back(notice);
            reply = dbus_message_new_method_return(message);
            dbus_message_append_args(reply, DBUS_TYPE_UINT32, &notice.id, DBUS_TYPE_INVALID);
        } else if (dbus_message_is_method_call(message, ServiceName, "CloseNotification")) {
            dbus_uint32_t id = 0;
            dbus_message_get_args(message, nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
            closed.push_back(id);
            // A caller may mark the call as wanting no answer; then reply stays null and nothing
            // is sent.
            if (!dbus_message_get_no_reply(message)) reply = dbus_message_new_method_return(message);
        }
        if (!reply) return;
        dbus_connection_send(connection_, reply, nullptr);
        dbus_message_unref(reply);
        dbus_connection_flush(connection_);
    }

    // The hints are an array of entries, each a string key and a variant, so reading one takes
    // three steps inwards: into the array, the entry and the variant. An urgency of another type
    // than byte is ignored.
    static void ReadUrgency(DBusMessageIter& hints, Notice& notice) {
        DBusMessageIter entries;
        dbus_message_iter_recurse(&hints, &entries);
        for (; dbus_message_iter_get_arg_type(&entries) == DBUS_TYPE_DICT_ENTRY;
             dbus_message_iter_next(&entries)) {
            DBusMessageIter entry;
            dbus_message_iter_recurse(&entries, &entry);
            const char* key = nullptr;
            dbus_message_iter_get_basic(&entry, &key);
            dbus_message_iter_next(&entry);
            DBusMessageIter value;
            dbus_message_iter_recurse(&entry, &value);
            if (std::string(key) == "urgency" && dbus_message_iter_get_arg_type(&value) == DBUS_TYPE_BYTE) {
                unsigned char urgency = 0;
                dbus_message_iter_get_basic(&value, &urgency);
                notice.urgency = urgency;
            }
        }
    }

    DBusConnection* connection_ = nullptr;
    dbus_uint32_t nextId_ = 41;
};

// Ticks count from 1 January of year 1, which is 739,006 days before 1 May 2024. Local(10, 30)
// adds 10 * 3,600 + 30 * 60 = 37,800 seconds to that midnight.
Engine::DateTime Local(int hour, int minute = 0) {
    // 2024-05-01 in ticks, the day the tests play on.
    constexpr std::int64_t Day = 739'006LL * 86'400 * Engine::TimeSpan::TicksPerSecond;
    return {Day + (hour * 3600LL + minute * 60LL) * Engine::TimeSpan::TicksPerSecond,
            Engine::DateTimeKind::Local};
}

TEST(Notifications, ShowsWhatFallsDueThroughTheDesktopService) {
    PrivateBus bus;
    ASSERT_FALSE(bus.Address().empty()) << bus.Problem();
    FakeNotificationService service(bus.Address());
    ASSERT_TRUE(service.Running());
    Testing::LogCapture log;

    Engine::ManualClock clock(Local(8), 120);  // local time two hours ahead
    Notifications notifications("Ambergrove", bus.Address());
    EXPECT_TRUE(notifications.Connected());
    notifications.RegisterChannel({"visits", "Visits", "Animals that come by"});
    notifications.RegisterChannel({"quiet", "Quiet", "Small news", 2});
    // A channel that was never registered yields id 0 and the only warning this test allows: the
    // count is still 1 at the end.
    EXPECT_EQ(notifications.Schedule({"Lost", "no channel", Local(10), "nowhere"}), 0u);
    EXPECT_EQ(log.Count(Level::Warning), 1);

    // Fox at 11:00 goes in before Moth at 10:30, so the order of arrival checked below comes from
    // the due times, not from the order of scheduling.
    notifications.Schedule({"Fox", "A fox has come to visit your tree!", Local(11), "visits"});
    notifications.Schedule({"Moth \xff", "Night \xc3\x28 falls", Local(10, 30), "quiet"});
    notifications.Schedule({"Owl", "Later", Local(13), "visits"});
    notifications.Poll(clock.LocalNow());  // 10:00 local: nothing due yet
    EXPECT_EQ(notifications.Pending().size(), 3u);

    clock.Advance(3600);  // 11:00 local
    // Fox is due at exactly 11:00 and is expected now, so a due time equal to the present counts
    // as reached.
    notifications.Poll(clock.LocalNow());
    ASSERT_TRUE(service.ServeUntil([&] { return service.notices.size() >= 2; }));
    ASSERT_EQ(service.notices.size(), 2u);
    // Earliest first; text that is not UTF-8 is mended rather than taking the game down.
    EXPECT_EQ(service.notices[0].title, "Moth \xef\xbf\xbd");
    // C3 opens a two-byte sequence, but 28, the bracket, cannot continue it: only C3 is replaced,
    // by EF BF BD, and the bracket stays.
    EXPECT_EQ(service.notices[0].text, "Night \xef\xbf\xbd( falls");
    EXPECT_EQ(service.notices[0].urgency, 0);
    EXPECT_EQ(service.notices[1].title, "Fox");
    EXPECT_EQ(service.notices[1].text, "A fox has come to visit your tree!");
    EXPECT_EQ(service.notices[1].application, "Ambergrove");
    EXPECT_EQ(service.notices[1].urgency, 1);
    ASSERT_EQ(notifications.Pending().size(), 1u);
    EXPECT_EQ(notifications.Pending()[0].notification.title, "Owl");

    // Taken off the desktop by the ids the service gave, also while its answers are on their way.
    notifications.CancelShown();
    // The service has sent its ids, but the client has not polled since and may not know them yet.
    // Polling between waits lets it receive them and send the close calls.
    ASSERT_TRUE(service.ServeUntil([&] { return service.closed.size() >= 2; },
                                   [&] { notifications.Poll(clock.LocalNow()); }));
    EXPECT_EQ(service.closed, (std::vector<dbus_uint32_t>{service.notices[0].id, service.notices[1].id}));

    // A cancelled notification never shows; the one after it shows that the service would have heard.
    notifications.CancelScheduled();
    notifications.Schedule({"Wren", "Now", Local(12), "visits"});
    // Moves to 15:00, past Wren at 12:00 and also past Owl at 13:00, so Owl would show as well had
    // it not been cancelled.
    clock.Advance(4 * 3600);
    notifications.Poll(clock.LocalNow());
    ASSERT_TRUE(service.ServeUntil([&] { return service.notices.size() >= 3; }));
    EXPECT_EQ(service.notices.size(), 3u);
    EXPECT_EQ(service.notices[2].title, "Wren");
    EXPECT_EQ(log.Count(Level::Warning), 1);
}

// Without a bus, or without a service on it, the schedule behaves as ever after one warning.
TEST(Notifications, WithoutAServiceASilentStandInKeepsTheSchedule) {
    PrivateBus bus;
    ASSERT_FALSE(bus.Address().empty()) << bus.Problem();
    // The first address has no bus behind it; the second has a running bus where nobody owns the
    // service name.
    for (const std::string& address : {std::string("unix:path=/nonexistent/ambergrove-bus"), bus.Address()}) {
        SCOPED_TRACE(address);
        Testing::LogCapture log;
        Notifications notifications("Ambergrove", address);
        EXPECT_FALSE(notifications.Connected());
        EXPECT_EQ(log.Count(Level::Warning), 1);

        notifications.RegisterChannel({"visits", "Visits", "Animals that come by"});
        EXPECT_NE(notifications.Schedule({"Fox", "Hello", Local(9), "visits"}), 0u);
        notifications.Schedule({"Owl", "Later", Local(20), "visits"});
        notifications.Poll(Local(10));
        // Fox, due at 9:00, has left the schedule although nothing could show it; Owl, due at
        // 20:00, is still waiting.
        ASSERT_EQ(notifications.Pending().size(), 1u);
        EXPECT_EQ(notifications.Pending()[0].notification.title, "Owl");
        notifications.CancelAll();
        notifications.Poll(Local(21));
        EXPECT_TRUE(notifications.Pending().empty());
        // Still the warning from the constructor: a notification that falls due without a service
        // adds none.
        EXPECT_EQ(log.Count(Level::Warning), 1);
    }
}

}  // namespace
