/*
 * Shows and closes notifications over D-Bus, with the bus work done on one worker thread. Show and
 * Close merely post jobs; a job gets its connection from Bus, which connects on first use and
 * again after a loss, and Notify sends the call and remembers the id the service returns. Between
 * jobs the worker runs ReadClicks, which compares click signals with those ids and calls the
 * activated callback. The connection and the ids have no lock because the worker alone uses them
 * until the destructor has stopped it, and both callbacks run on that worker.
 */
#include "services/notifications/freedesktop_notification_display.h"

#include <dbus/dbus.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/log.h"
#include "services/notifications/app_identity.h"

namespace services {

namespace {

constexpr const char* SERVICE = "org.freedesktop.Notifications";
constexpr const char* OBJECT_PATH = "/org/freedesktop/Notifications";
constexpr const char* INTERFACE = "org.freedesktop.Notifications";
constexpr const char* CLICK_SIGNAL = "ActionInvoked";
constexpr const char* CLICK_MATCH =
    "type='signal',interface='org.freedesktop.Notifications',member='ActionInvoked'";

// libdbus wants an error initialised before it is passed and freed afterwards; this ties both to a
// scope. The text falls back to "no answer" when a call failed without setting the error.
struct ErrorGuard {
    DBusError error;
    ErrorGuard() { dbus_error_init(&error); }
    ~ErrorGuard() { dbus_error_free(&error); }
    std::string Text() const {
        return dbus_error_is_set(&error) ? std::string(error.name) + ": " + error.message
                                         : std::string("no answer");
    }
};

// Gives back the one reference held by a Message; unique_ptr skips it for null, so a failed call
// needs no special case.
struct MessageDeleter {
    void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
using Message = std::unique_ptr<DBusMessage, MessageDeleter>;

// libdbus stops the process on a string that is not UTF-8, so none gets that far.
const char* SafeText(const std::string& text) {
    // The result points into the given string or to a constant, so the string must outlive its
    // use.
    return dbus_validate_utf8(text.c_str(), nullptr) ? text.c_str() : "";
}

// The session bus's address, as the desktop publishes it; empty when there is none.
// (Left to itself libdbus would also try to launch a bus of its own through X11, which
// a game has no business doing, and it would keep the first address it read for good.)
std::string SessionBusAddress() {
    // A variable that is set but empty counts as unset. Next comes the socket in the runtime
    // folder: /run/user/1000 gives "unix:path=/run/user/1000/bus" if that file exists. The error
    // code keeps a failed look at the folder from throwing.
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) {
        return address;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    if (runtime && *runtime &&
        std::filesystem::exists(std::filesystem::path(runtime) / "bus", ignored)) {
        return "unix:path=" + (std::filesystem::path(runtime) / "bus").string();
    }
    return {};
}

// Appends the hints dictionary: the desktop entry that owns the notification.
bool AppendHints(DBusMessageIter& args) {
    const char* key = "desktop-entry";
    const char* value = APP_ID;
    DBusMessageIter hints;
    DBusMessageIter entry;
    DBusMessageIter variant;
    // Builds an array of dictionary entries, each a string key with a variant value, so containers
    // close in the reverse of the order they were opened. Basic values are passed by address,
    // which is why key and value are local pointers. The chain stops at the first failure.
    return dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints) &&
           dbus_message_iter_open_container(&hints, DBUS_TYPE_DICT_ENTRY, nullptr, &entry) &&
           dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key) &&
           dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "s", &variant) &&
           dbus_message_iter_append_basic(&variant, DBUS_TYPE_STRING, &value) &&
           dbus_message_iter_close_container(&entry, &variant) &&
           dbus_message_iter_close_container(&hints, &entry) &&
           dbus_message_iter_close_container(&args, &hints);
}

// Appends the actions list: the default one, which a click on the notification invokes.
bool AppendActions(DBusMessageIter& args) {
    const char* key = FreedesktopNotificationDisplay::DEFAULT_ACTION;
    const char* label = FreedesktopNotificationDisplay::DEFAULT_ACTION_LABEL;
    DBusMessageIter actions;
    // The list is flat: a key followed by its label. The key is what comes back in the click
    // signal, where ReadClicks compares it.
    return dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &actions) &&
           dbus_message_iter_append_basic(&actions, DBUS_TYPE_STRING, &key) &&
           dbus_message_iter_append_basic(&actions, DBUS_TYPE_STRING, &label) &&
           dbus_message_iter_close_container(&args, &actions);
}

}  // namespace

// The worker is the last member, so the callback, connection and id list exist before its thread
// can call ReadClicks. No connection is made here; the first job does that.
FreedesktopNotificationDisplay::FreedesktopNotificationDisplay()
    : worker_(std::make_unique<engine::JobThread>([this] { ReadClicks(); },
                                                  std::chrono::milliseconds(SIGNAL_READ_MS))) {
    dbus_threads_init_default();  // the bus is used from the worker thread
}

FreedesktopNotificationDisplay::~FreedesktopNotificationDisplay() {
    worker_.reset();  // makes the calls asked for, then stops
    // Comes after the worker is gone, since its last jobs may still use or open the connection. A
    // private connection must be closed before its last reference is dropped.
    if (bus_) {
        dbus_connection_close(bus_);
        dbus_connection_unref(bus_);
    }
}

void FreedesktopNotificationDisplay::WaitIdle() {
    worker_->WaitIdle();
}

// The notification is copied into the job because the caller's may be gone when it runs. The
// callback, if given, is called either way, with no id when nothing was shown, so the caller can
// tell the outcomes apart.
void FreedesktopNotificationDisplay::Show(const GameNotification& notification,
                                          ShownCallback shown) {
    worker_->Post([this, notification, shown = std::move(shown)] {
        std::string error;
        const std::optional<DisplayId> id = Notify(notification, error);
        if (!id) {
            engine::Log::Info("No desktop notification service (", error,
                              "); the notification was: ", notification.title, ": ",
                              notification.body);
        }
        if (shown) {
            shown(id);
        }
    });
}

void FreedesktopNotificationDisplay::Close(const std::vector<DisplayId>& ids) {
    worker_->Post([this, ids] {
        std::string error;
        DBusConnection* bus = Bus(error);
        for (DisplayId id : ids) {
            if (!bus) {
                break;
            }
            Message call(
                dbus_message_new_method_call(SERVICE, OBJECT_PATH, INTERFACE, "CloseNotification"));
            dbus_uint32_t value = id;
            if (call &&
                dbus_message_append_args(call.get(), DBUS_TYPE_UINT32, &value, DBUS_TYPE_INVALID)) {
                // The reply is waited for but not looked at: an id the service no longer knows
                // just fails, and the loop goes on to the next.
                ErrorGuard guard;
                Message reply(dbus_connection_send_with_reply_and_block(
                    bus, call.get(), CALL_TIMEOUT_MS, &guard.error));
            }
        }
    });
}

DBusConnection* FreedesktopNotificationDisplay::Bus(std::string& error) {
    if (bus_ && dbus_connection_get_is_connected(bus_)) {
        return bus_;
    }
    // A lost connection is dropped and replaced below. The remembered ids stay, and the new
    // connection gets its own match, as matches belong to a connection.
    if (bus_) {
        dbus_connection_close(bus_);
        dbus_connection_unref(bus_);
        bus_ = nullptr;
    }
    const std::string address = SessionBusAddress();
    if (address.empty()) {
        error = "no session bus";
        return nullptr;
    }
    ErrorGuard guard;
    // Private, so no other user of libdbus in the process shares it and closing it here is
    // allowed. Such a connection is not registered by itself, and the bus accepts no other calls
    // before that, hence the next step. If opening fails, registering is skipped and the guard
    // keeps the first error.
    bus_ = dbus_connection_open_private(address.c_str(), &guard.error);
    if (bus_ && !dbus_bus_register(bus_, &guard.error)) {
        dbus_connection_close(bus_);
        dbus_connection_unref(bus_);
        bus_ = nullptr;
    }
    if (!bus_) {
        error = guard.Text();
        return nullptr;
    }
    // The default would end the whole game when the bus goes away.
    dbus_connection_set_exit_on_disconnect(bus_, FALSE);
    // Clicks: services that send them to every listener, not only to the notifier, need
    // the match (the ids tell ours from other programs').
    dbus_bus_add_match(bus_, CLICK_MATCH, nullptr);
    return bus_;
}

std::optional<INotificationDisplay::DisplayId> FreedesktopNotificationDisplay::Notify(
    const GameNotification& notification, std::string& error) {
    DBusConnection* bus = Bus(error);
    if (!bus) {
        return std::nullopt;
    }
    Message call(dbus_message_new_method_call(SERVICE, OBJECT_PATH, INTERFACE, "Notify"));
    if (!call) {
        error = "out of memory";
        return std::nullopt;
    }
    const char* appName = APP_NAME;
    // Zero asks for a new notification instead of replacing one on screen.
    const dbus_uint32_t replacesId = 0;
    const char* icon = SafeText(notification.largeIcon);
    const char* summary = SafeText(notification.title);
    const char* body = SafeText(notification.body);
    const dbus_int32_t expireTimeout = -1;  // the service's default
    DBusMessageIter args;
    dbus_message_iter_init_append(call.get(), &args);
    // The order and types are fixed by the Notify call: name, replaced id, icon, title, body,
    // actions, hints, timeout. A new argument or a swap would make the service refuse it.
    const bool built = dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &appName) &&
                       dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replacesId) &&
                       dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &icon) &&
                       dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &summary) &&
                       dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &body) &&
                       AppendActions(args) && AppendHints(args) &&
                       dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &expireTimeout);
    if (!built) {
        error = "out of memory";
        return std::nullopt;
    }
    ErrorGuard guard;
    Message reply(
        dbus_connection_send_with_reply_and_block(bus, call.get(), CALL_TIMEOUT_MS, &guard.error));
    dbus_uint32_t id = 0;
    // An error answer arrives as a null reply with the guard filled in, and a reply of another
    // type fills the same guard, so one text covers both.
    if (!reply || !dbus_message_get_args(reply.get(), &guard.error, DBUS_TYPE_UINT32, &id,
                                         DBUS_TYPE_INVALID)) {
        error = guard.Text();
        return std::nullopt;
    }
    // Remembered on the worker's thread, the same one that reads clicks, so a click cannot be
    // examined before its id is here. The 65th id drops the oldest, whose clicks are then ignored.
    ownIds_.push_back(id);
    if (ownIds_.size() > MAX_OWN_IDS) {
        ownIds_.erase(ownIds_.begin());
    }
    return id;
}

void FreedesktopNotificationDisplay::ReadClicks() {
    // Does nothing until something has been shown. The zero timeout takes what has arrived without
    // waiting, so posted jobs are not held up; a false result means the connection is gone, and
    // the next job's Bus call replaces it.
    if (!bus_ || ownIds_.empty() || !dbus_connection_read_write(bus_, 0)) {
        return;
    }
    // Empties the whole incoming queue, including messages that are not clicks, which would
    // otherwise pile up. Each popped message is owned here and released at the end of its round,
    // so the action text must not be kept longer.
    while (DBusMessage* popped = dbus_connection_pop_message(bus_)) {
        const Message message(popped);
        dbus_uint32_t id = 0;
        const char* action = nullptr;
        if (!dbus_message_is_signal(message.get(), INTERFACE, CLICK_SIGNAL) ||
            !dbus_message_get_args(message.get(), nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_STRING,
                                   &action, DBUS_TYPE_INVALID)) {
            continue;
        }
        // The match also brings in clicks on other programs' notifications, so the id decides.
        const bool ours = std::find(ownIds_.begin(), ownIds_.end(), id) != ownIds_.end();
        if (ours && std::string(action) == DEFAULT_ACTION && activated_) {
            activated_(id);
        }
    }
}

}  // namespace services
