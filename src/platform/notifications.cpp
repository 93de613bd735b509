/*
 * Keeps a list of timed notifications and, as they fall due, sends them to the desktop over D-Bus.
 * Poll moves due entries out of scheduled_, hands them to the Presenter and then pumps the bus,
 * without waiting for the service's answer. That answer carries the id the service gave the
 * notice, which closing it needs, so shown_ tracks a notice from sending to closing. A null
 * connection_ stands for no service: Show, Pump and Close then return at once, while scheduling
 * goes on as before.
 */
#include "platform/notifications.h"

#include <dbus/dbus.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

#include "base/log.h"

namespace Engine {
namespace {

constexpr const char* ServiceName = "org.freedesktop.Notifications";
constexpr const char* ServicePath = "/org/freedesktop/Notifications";
constexpr const char* BusName = "org.freedesktop.DBus";
constexpr const char* BusPath = "/org/freedesktop/DBus";
// Milliseconds a question to the bus may take while connecting, before the game gives up on it.
constexpr int ConnectTimeoutMilliseconds = 2000;

// libdbus ends the process on a string that is not UTF-8, so every text is mended first: a byte that
// starts no well-formed sequence becomes U+FFFD.
std::string ValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        // Lead bytes 0xc0 and 0xc1 could only begin overlong forms and those from 0xf5 up lie past
        // U+10FFFF, so they get length 0, as does a stray continuation byte.
        std::size_t length = byte < 0x80                   ? 1
                             : byte >= 0xc2 && byte < 0xe0 ? 2
                             : byte >= 0xe0 && byte < 0xf0 ? 3
                             : byte >= 0xf0 && byte < 0xf5 ? 4
                                                           : 0;
        // The size is tested before the loop reads the following bytes, so a sequence cut off by
        // the end of the text is bad rather than read past it. A zero byte is refused because the
        // text is passed on through c_str(), where it would end the string early.
        bool good = length > 0 && i + length <= text.size() && byte != 0;
        for (std::size_t k = 1; good && k < length; ++k)
            good = (static_cast<unsigned char>(text[i + k]) & 0xc0) == 0x80;
        if (good && length >= 3) {
            auto second = static_cast<unsigned char>(text[i + 1]);
            // Overlong forms, surrogates and code points past U+10FFFF.
            if ((byte == 0xe0 && second < 0xa0) || (byte == 0xed && second >= 0xa0) ||
                (byte == 0xf0 && second < 0x90) || (byte == 0xf4 && second >= 0x90))
                good = false;
        }
        if (good) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            out.append("\xef\xbf\xbd");
            // Only the one byte is skipped, so whatever follows is judged afresh: the bytes e2 82
            // 41 give two replacement marks and then the letter A.
            ++i;
        }
    }
    return out;
}

// Ties a DBusError to a scope; copying is barred because two copies would free the same message.
class DbusError {
public:
    DbusError() { dbus_error_init(&error_); }
    ~DbusError() { dbus_error_free(&error_); }
    DbusError(const DbusError&) = delete;
    DbusError& operator=(const DbusError&) = delete;
    DBusError* Get() { return &error_; }
    std::string_view Message() const { return error_.message ? error_.message : "unknown error"; }

private:
    DBusError error_;
};

}  // namespace

// Speaks to the desktop's notification service; with no connection it is the silent stand-in.
class Notifications::Presenter {
public:
    explicit Presenter(const std::string& busAddress) {
        DbusError error;
        if (busAddress.empty()) {
            // A private connection, since Drop closes it and libdbus forbids closing a shared one.
            connection_ = dbus_bus_get_private(DBUS_BUS_SESSION, error.Get());
        } else {
            connection_ = dbus_connection_open_private(busAddress.c_str(), error.Get());
            // Opening by address does not register with the bus as dbus_bus_get_private does, so
            // that is a step of its own. When it fails, Drop nulls connection_ and the check below
            // reports the error.
            if (connection_ && !dbus_bus_register(connection_, error.Get())) Drop();
        }
        if (!connection_) {
            Log::Warning("Notifications will not be shown: no session bus ({})", error.Message());
            return;
        }
        // A bus that goes away must not take the game with it.
        dbus_connection_set_exit_on_disconnect(connection_, FALSE);
        if (!ServiceAvailable()) {
            Log::Warning("Notifications will not be shown: the session bus has no notification service");
            Drop();
        }
    }

    ~Presenter() { Drop(); }
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    bool Connected() const { return connection_ != nullptr; }

    // Builds one Notify call and sends it without waiting for the reply. The arguments must go in
    // the order of the signature susssasa{sv}i: application, id to replace, icon, title, text,
    // actions, hints, expiry.
    void Show(const std::string& application, const LocalNotification& notification, int importance) {
        if (!connection_) return;
        DBusMessage* message = dbus_message_new_method_call(ServiceName, ServicePath, ServiceName, "Notify");
        if (!message) return;
        std::string app = ValidUtf8(application);
        std::string title = ValidUtf8(notification.title);
        std::string text = ValidUtf8(notification.text);
        const char* appText = app.c_str();
        const char* icon = "";
        const char* titleText = title.c_str();
        const char* bodyText = text.c_str();
        dbus_uint32_t replaces = 0;
        dbus_int32_t expiry = -1;  // the service's own choice
        // The service's urgency: 0 low, 1 normal; the high level is left out as it never times out.
        unsigned char urgency = importance <= 2 ? 0 : 1;
        const char* urgencyKey = "urgency";
        DBusMessageIter args;
        DBusMessageIter actions;
        DBusMessageIter hints;
        DBusMessageIter entry;
        DBusMessageIter value;
        dbus_message_iter_init_append(message, &args);
        dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &appText);
        dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces);
        dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &icon);
        dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &titleText);
        dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &bodyText);
        // No buttons are offered, but the empty array still has to be there for the signature to
        // match.
        dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &actions);
        dbus_message_iter_close_container(&args, &actions);
        // A map from text to variant, with one entry here. An inner container must be closed
        // before the one around it, hence the closing order value, entry, hints.
        dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints);
        dbus_message_iter_open_container(&hints, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
        dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &urgencyKey);
        dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "y", &value);
        dbus_message_iter_append_basic(&value, DBUS_TYPE_BYTE, &urgency);
        dbus_message_iter_close_container(&entry, &value);
        dbus_message_iter_close_container(&hints, &entry);
        dbus_message_iter_close_container(&args, &hints);
        dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &expiry);
        DBusPendingCall* pending = nullptr;
        // The call can succeed and still leave pending null when the connection is already gone,
        // so both are tested. The reference to pending passes to shown_, to be released by Pump or
        // Drop.
        if (dbus_connection_send_with_reply(connection_, message, &pending, DBUS_TIMEOUT_USE_DEFAULT) &&
            pending)
            shown_.push_back({pending, 0, false});
        dbus_message_unref(message);
        dbus_connection_flush(connection_);
    }

    // A notice whose answer is still due has no id to close it by, so it is marked and Pump closes
    // it once the id comes. The others are closed now and forgotten.
    void CloseAll() {
        for (Shown& notice : shown_) {
            if (notice.reply) {
                notice.closeOnReply = true;
            } else {
                Close(notice.serverId);
            }
        }
        std::erase_if(shown_, [](const Shown& notice) { return !notice.reply; });
    }

    // Takes in what the bus has sent. The order matters: reading fills the queue, dispatching it
    // completes the pending calls, and only then can their replies be picked up.
    void Pump() {
        if (!connection_) return;
        dbus_connection_read_write(connection_, 0);
        while (dbus_connection_dispatch(connection_) == DBUS_DISPATCH_DATA_REMAINS) {
        }
        if (!dbus_connection_get_is_connected(connection_)) {
            Log::Warning("Notifications will not be shown any more: the session bus went away");
            Drop();
            return;
        }
        for (Shown& notice : shown_) {
            if (!notice.reply || !dbus_pending_call_get_completed(notice.reply)) continue;
            DBusMessage* reply = dbus_pending_call_steal_reply(notice.reply);
            dbus_pending_call_unref(notice.reply);
            notice.reply = nullptr;
            if (!reply) continue;
            dbus_uint32_t id = 0;
            // A call that timed out ends up here too, as libdbus makes up an error reply for it.
            if (dbus_message_get_type(reply) == DBUS_MESSAGE_TYPE_ERROR) {
                if (!warnedRefusal_) Log::Warning("The notification service refused a notification");
                warnedRefusal_ = true;
            } else if (dbus_message_get_args(reply, nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID)) {
                notice.serverId = id;
            }
            dbus_message_unref(reply);
            // CloseAll came before the answer did. After a refusal serverId is still 0 and Close
            // does nothing.
            if (notice.closeOnReply) Close(notice.serverId);
        }
        // Answered notices stay only while they are on the desktop.
        std::erase_if(shown_, [](const Shown& notice) {
            return !notice.reply && (notice.closeOnReply || notice.serverId == 0);
        });
    }

private:
    // One notice sent to the service. While reply is set the notice is unanswered, the entry owns
    // that reference, and serverId is 0.
    struct Shown {
        DBusPendingCall* reply;  // until the service answers with its id
        dbus_uint32_t serverId;
        bool closeOnReply;
    };

    // Looks first for a running service, then for one the bus could start. Both questions block,
    // but only the constructor asks them, so no frame is held up.
    bool ServiceAvailable() {
        DbusError notOwned;
        if (dbus_bus_name_has_owner(connection_, ServiceName, notOwned.Get())) return true;
        // A desktop may start its service only when first called.
        DbusError error;
        DBusMessage* question =
            dbus_message_new_method_call(BusName, BusPath, BusName, "ListActivatableNames");
        if (!question) return false;
        DBusMessage* answer = dbus_connection_send_with_reply_and_block(
            connection_, question, ConnectTimeoutMilliseconds, error.Get());
        dbus_message_unref(question);
        if (!answer) return false;
        bool found = false;
        char** names = nullptr;
        int count = 0;
        if (dbus_message_get_args(answer, nullptr, DBUS_TYPE_ARRAY, DBUS_TYPE_STRING, &names, &count,
                                  DBUS_TYPE_INVALID)) {
            for (int i = 0; i < count; ++i) found = found || std::string_view(names[i]) == ServiceName;
            dbus_free_string_array(names);
        }
        dbus_message_unref(answer);
        return found;
    }

    // Asks for one notice to be taken away and expects no answer. Id 0 means the service never
    // gave one.
    void Close(dbus_uint32_t serverId) {
        if (!connection_ || serverId == 0) return;
        DBusMessage* message =
            dbus_message_new_method_call(ServiceName, ServicePath, ServiceName, "CloseNotification");
        if (!message) return;
        dbus_message_append_args(message, DBUS_TYPE_UINT32, &serverId, DBUS_TYPE_INVALID);
        dbus_message_set_no_reply(message, TRUE);
        dbus_connection_send(connection_, message, nullptr);
        dbus_message_unref(message);
        dbus_connection_flush(connection_);
    }

    // Lets go of the bus; a second call finds nothing left to do. Pending calls are cancelled and
    // released first, then the private connection is closed, which libdbus requires before its
    // last reference goes.
    void Drop() {
        for (Shown& notice : shown_) {
            if (notice.reply) {
                dbus_pending_call_cancel(notice.reply);
                dbus_pending_call_unref(notice.reply);
            }
        }
        shown_.clear();
        if (!connection_) return;
        dbus_connection_close(connection_);
        dbus_connection_unref(connection_);
        connection_ = nullptr;
    }

    DBusConnection* connection_ = nullptr;
    std::vector<Shown> shown_;
    bool warnedRefusal_ = false;
};

Notifications::Notifications(std::string applicationName, const std::string& busAddress)
    : applicationName_(std::move(applicationName)), presenter_(std::make_unique<Presenter>(busAddress)) {}

Notifications::~Notifications() = default;

// A replacement also governs notifications already scheduled, since Poll looks up the importance
// when it shows them.
void Notifications::RegisterChannel(NotificationChannel channel) {
    auto same = std::find_if(channels_.begin(), channels_.end(),
                             [&](const NotificationChannel& known) { return known.id == channel.id; });
    if (same != channels_.end()) {
        *same = std::move(channel);
    } else {
        channels_.push_back(std::move(channel));
    }
}

NotificationId Notifications::Schedule(LocalNotification notification) {
    bool known = std::any_of(channels_.begin(), channels_.end(), [&](const NotificationChannel& channel) {
        return channel.id == notification.channelId;
    });
    if (!known) {
        Log::Warning("Notification \"{}\" not scheduled: no channel \"{}\" is registered", notification.title,
                     notification.channelId);
        return 0;
    }
    // Counting starts at 1, so 0 stays free to mean refused.
    NotificationId id = nextId_++;
    scheduled_.push_back({id, std::move(notification)});
    return id;
}

void Notifications::CancelAll() {
    CancelScheduled();
    CancelShown();
}

void Notifications::CancelScheduled() { scheduled_.clear(); }

void Notifications::CancelShown() { presenter_->CloseAll(); }

void Notifications::Poll(DateTime localNow) {
    std::vector<Scheduled> due;
    std::vector<Scheduled> waiting;
    // Splits the schedule in two, keeping the order of those that wait. At a local time of 100,
    // fire times 90, 100 and 110 leave only the last one waiting.
    for (Scheduled& entry : scheduled_)
        (entry.notification.fireTime > localNow ? waiting : due).push_back(std::move(entry));
    scheduled_ = std::move(waiting);
    // Ids rise with scheduling, so notifications due at one moment show in the order they were asked for.
    std::sort(due.begin(), due.end(), [](const Scheduled& a, const Scheduled& b) {
        return a.notification.fireTime != b.notification.fireTime
                   ? a.notification.fireTime < b.notification.fireTime
                   : a.id < b.id;
    });
    for (const Scheduled& entry : due) {
        auto channel = std::find_if(
            channels_.begin(), channels_.end(),
            [&](const NotificationChannel& known) { return known.id == entry.notification.channelId; });
        int importance = channel != channels_.end() ? channel->importance : NotificationChannel{}.importance;
        presenter_->Show(applicationName_, entry.notification, importance);
    }
    // Runs even when nothing was due, because answers to earlier notices and a lost bus are
    // noticed here alone.
    presenter_->Pump();
}

// Can turn false later, when Pump finds the bus gone; it does not turn true again.
bool Notifications::Connected() const { return presenter_->Connected(); }

}  // namespace Engine
