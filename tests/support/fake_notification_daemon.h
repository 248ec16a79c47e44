/*
 * Lets a test see which desktop notifications a program sends, and click on them, without touching
 * the user's own session. PrivateBus comes first and gives the address that FakeNotificationDaemon
 * connects to. The daemon then serves the bus on its own thread, recording calls and answering
 * them. The test's thread does not use the connection meanwhile: it reads copies of the record
 * through Snapshot and queues clicks, both under one mutex. Owned tells whether the setup worked
 * and should be checked before anything else.
 */
#pragma once

// A notification daemon of the tests' own: a private session bus from the system's
// dbus-daemon, and a fake org.freedesktop.Notifications service on it that records what
// it is asked to show and close.

#include <dbus/dbus.h>
#include <signal.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test_support {

// A session bus of the test's own, from the system's dbus-daemon.
class PrivateBus {
  public:
    // With --fork the bus goes on in the background while the started command prints two lines and
    // ends, so pclose does not wait for the bus itself. If the program cannot be run, there is no
    // output, the address stays empty and the pid stays 0.
    PrivateBus() {
        FILE* out = popen("dbus-daemon --session --fork --print-address=1 --print-pid=1", "r");
        if (!out) {
            return;
        }
        char line[512] = {};
        if (std::fgets(line, sizeof line, out)) {
            address_ = line;
            // If the line holds nothing but line ends, the search gives npos, and npos + 1 wraps
            // to 0, so the whole text is erased.
            address_.erase(address_.find_last_not_of("\r\n") + 1);
        }
        if (std::fgets(line, sizeof line, out)) {
            pid_ = std::atoi(line);
        }
        pclose(out);
    }
    ~PrivateBus() {
        // The check matters because kill with pid 0 would signal the test's own process group.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
        }
    }
    const std::string& Address() const { return address_; }

  private:
    std::string address_;
    int pid_ = 0;
};

// Owns org.freedesktop.Notifications on a bus and answers like a notification daemon.
class FakeNotificationDaemon {
  public:
    // One Notify adds one entry to each list except `closed`, so the same index describes the same
    // notification throughout. `closed` grows separately, by one id for each CloseNotification.
    struct Seen {
        std::vector<std::string> summaries;
        std::vector<std::string> bodies;
        std::vector<std::string> icons;
        std::vector<std::vector<std::string>> actions;
        std::vector<std::string> desktopEntries;  // the "desktop-entry" hint ("" without one)
        std::vector<uint32_t> closed;
    };

    explicit FakeNotificationDaemon(const std::string& address) {
        DBusError error;
        dbus_error_init(&error);
        // A private connection is needed because libdbus does not allow a shared one to be closed,
        // as the destructor does.
        bus_ = dbus_connection_open_private(address.c_str(), &error);
        // The steps depend on each other: a connection must register with the bus before it can
        // ask for a name. DO_NOT_QUEUE makes the request fail at once if the name is taken. If a
        // step fails, owned_ stays false and no thread is started.
        if (bus_ && dbus_bus_register(bus_, &error) &&
            dbus_bus_request_name(bus_, "org.freedesktop.Notifications",
                                  DBUS_NAME_FLAG_DO_NOT_QUEUE,
                                  &error) == DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) {
            owned_ = true;
            thread_ = std::thread([this] { Serve(); });
        }
        dbus_error_free(&error);
    }
    ~FakeNotificationDaemon() {
        // The order matters: the flag ends the loop, the join waits for the thread to leave the
        // connection, and after that it can be closed.
        stopping_ = true;
        if (thread_.joinable()) {
            thread_.join();
        }
        if (bus_) {
            dbus_connection_close(bus_);
            dbus_connection_unref(bus_);
        }
    }
    bool Owned() const { return owned_; }
    // The player clicks `action` of notification `id`: the ActionInvoked signal, sent to
    // the program that showed the last notification, or to every listener when
    // `toEveryone` (as some services do).
    void Click(uint32_t id, const std::string& action, bool toEveryone = false) {
        // The click is only queued here. The serving thread sends it on its next round, so the
        // signal goes out after this call has returned.
        std::lock_guard lock(mutex_);
        clicks_.push_back({id, action, toEveryone});
    }
    Seen Snapshot() {
        // The record is copied under the lock, so the caller can read it at leisure while the
        // daemon goes on adding to the original.
        std::lock_guard lock(mutex_);
        return seen_;
    }

  private:
    // An array of strings ("as") at `args`.
    static std::vector<std::string> Strings(DBusMessageIter& args) {
        std::vector<std::string> strings;
        if (dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_ARRAY) {
            return strings;
        }
        // Reading goes through a second iterator, so `args` still stands at the array afterwards
        // and the caller has to step past it.
        DBusMessageIter item;
        dbus_message_iter_recurse(&args, &item);
        while (dbus_message_iter_get_arg_type(&item) == DBUS_TYPE_STRING) {
            const char* text = nullptr;
            dbus_message_iter_get_basic(&item, &text);
            // The text belongs to the message, which Serve releases after the answer, so it is
            // copied into a string.
            strings.emplace_back(text);
            dbus_message_iter_next(&item);
        }
        return strings;
    }

    // The string hint `name` of the hints dictionary ("a{sv}") at `args`, or "".
    static std::string StringHint(DBusMessageIter& args, const char* name) {
        if (dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_ARRAY) {
            return {};
        }
        DBusMessageIter entry;
        dbus_message_iter_recurse(&args, &entry);
        for (; dbus_message_iter_get_arg_type(&entry) == DBUS_TYPE_DICT_ENTRY;
             dbus_message_iter_next(&entry)) {
            DBusMessageIter pair;
            dbus_message_iter_recurse(&entry, &pair);
            const char* key = nullptr;
            dbus_message_iter_get_basic(&pair, &key);
            dbus_message_iter_next(&pair);
            // The value is wrapped in a variant, so one more level has to be opened before its
            // real type can be seen. A hint of the right name that is not a string is passed over.
            DBusMessageIter variant;
            dbus_message_iter_recurse(&pair, &variant);
            if (std::string(key) == name &&
                dbus_message_iter_get_arg_type(&variant) == DBUS_TYPE_STRING) {
                const char* value = nullptr;
                dbus_message_iter_get_basic(&variant, &value);
                return value;
            }
        }
        return {};
    }

    struct PendingClick {
        uint32_t id;
        std::string action;
        bool toEveryone;
    };

    void SendClicks() {
        std::vector<PendingClick> clicks;
        std::string notifier;
        {
            std::lock_guard lock(mutex_);
            // The swap empties the queue under the lock and leaves the sending outside it, so
            // Click does not have to wait for the bus.
            clicks.swap(clicks_);
            notifier = notifier_;
        }
        for (const PendingClick& click : clicks) {
            DBusMessage* signal = dbus_message_new_signal(
                "/org/freedesktop/Notifications", "org.freedesktop.Notifications", "ActionInvoked");
            // libdbus takes the address of each argument, for a string the address of its pointer,
            // hence these local variables.
            const char* action = click.action.c_str();
            dbus_uint32_t id = click.id;
            dbus_message_append_args(signal, DBUS_TYPE_UINT32, &id, DBUS_TYPE_STRING, &action,
                                     DBUS_TYPE_INVALID);
            // A signal without a destination is broadcast to the connections that listen for it. A
            // click for one program needs an earlier Notify, as notifier_ is empty until then.
            if (!click.toEveryone) {
                dbus_message_set_destination(signal, notifier.c_str());
            }
            dbus_connection_send(bus_, signal, nullptr);
            dbus_connection_flush(bus_);
            dbus_message_unref(signal);
        }
    }

    void Serve() {
        // The call waits up to 20 ms for traffic and returns false once the connection is lost. On
        // a quiet bus this wait bounds how long a click or the stop flag goes unnoticed.
        while (!stopping_ && dbus_connection_read_write(bus_, 20)) {
            SendClicks();
            // One read can bring in several messages, so the queue is emptied before the next
            // wait. Each popped message is owned here and must be released.
            while (DBusMessage* call = dbus_connection_pop_message(bus_)) {
                Answer(call);
                dbus_message_unref(call);
            }
        }
    }

    // Messages other than the two calls below leave `reply` null and are dropped, such as the
    // signals the bus itself sends.
    void Answer(DBusMessage* call) {
        const char* iface = "org.freedesktop.Notifications";
        DBusMessage* reply = nullptr;
        if (dbus_message_is_method_call(call, iface, "Notify")) {
            const char* app = nullptr;
            dbus_uint32_t replaces = 0;
            const char* icon = nullptr;
            const char* summary = nullptr;
            const char* body = nullptr;
            DBusMessageIter args;
            // The arguments are read by position, and get_basic does not check types, so the steps
            // must keep to the order of the Notify signature: name, replaced id, icon, summary,
            // body, actions, hints.
            dbus_message_iter_init(call, &args);
            dbus_message_iter_get_basic(&args, &app);
            dbus_message_iter_next(&args);
            dbus_message_iter_get_basic(&args, &replaces);
            dbus_message_iter_next(&args);
            dbus_message_iter_get_basic(&args, &icon);
            dbus_message_iter_next(&args);
            dbus_message_iter_get_basic(&args, &summary);
            dbus_message_iter_next(&args);
            dbus_message_iter_get_basic(&args, &body);
            dbus_message_iter_next(&args);
            std::vector<std::string> actions = Strings(args);
            dbus_message_iter_next(&args);
            const std::string desktopEntry = StringHint(args, "desktop-entry");
            dbus_uint32_t id = 0;
            {
                // The record is made before the reply is sent, so a program that has its id can
                // count on Snapshot already showing the notification.
                std::lock_guard lock(mutex_);
                notifier_ = dbus_message_get_sender(call);
                seen_.summaries.push_back(summary);
                seen_.bodies.push_back(body);
                seen_.icons.push_back(icon);
                seen_.actions.push_back(std::move(actions));
                seen_.desktopEntries.push_back(desktopEntry);
                // The size is taken after the push, so the first notification gets 41 and the
                // second 42. Entry i of the lists therefore has id i + 41, which is what Click
                // expects.
                id = static_cast<dbus_uint32_t>(seen_.summaries.size()) + 40;
            }
            reply = dbus_message_new_method_return(call);
            dbus_message_append_args(reply, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
        } else if (dbus_message_is_method_call(call, iface, "CloseNotification")) {
            dbus_uint32_t id = 0;
            // If the call carries no unsigned number, id keeps its 0, and that 0 is recorded.
            dbus_message_get_args(call, nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
            {
                std::lock_guard lock(mutex_);
                seen_.closed.push_back(id);
            }
            reply = dbus_message_new_method_return(call);
        }
        if (reply) {
            dbus_connection_send(bus_, reply, nullptr);
            dbus_connection_flush(bus_);
            dbus_message_unref(reply);
        }
    }

    // Between the constructor and the join in the destructor, the serving thread alone uses the
    // connection.
    DBusConnection* bus_ = nullptr;
    bool owned_ = false;
    std::atomic<bool> stopping_{false};
    // Guards seen_, clicks_ and notifier_, which the test's thread and the serving thread share.
    std::mutex mutex_;
    Seen seen_;
    std::vector<PendingClick> clicks_;
    std::string notifier_;  // the sender of the last Notify
    std::thread thread_;
};

}  // namespace test_support
