#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/job_thread.h"
#include "services/notifications/notification_display.h"

// libdbus's connection.
struct DBusConnection;

namespace services {

// Shows notifications through the desktop's notification service, the
// org.freedesktop.Notifications interface on the session bus. Each one names the game's
// desktop entry (the "desktop-entry" hint) and carries a default action, so clicking it
// opens the game: a closed game is started by the desktop from the entry's Exec line; a
// running one hears the click itself (the ActionInvoked signal, for the notifications it
// showed) and tells the activated callback. The bus calls run on a worker thread of their
// own, so a slow or hung service never holds a frame; between calls that thread reads the
// bus for clicks every SIGNAL_READ_MS. Where
// there is no session bus or nobody serves the interface, each notification is written
// to the log instead and nothing fails. Calls asked for before destruction are still
// made (each bounded by CALL_TIMEOUT_MS).
class FreedesktopNotificationDisplay : public INotificationDisplay {
  public:
    static constexpr const char* APP_NAME = "Elemix";
    static constexpr int CALL_TIMEOUT_MS = 2000;
    static constexpr const char* DEFAULT_ACTION = "default";
    static constexpr const char* DEFAULT_ACTION_LABEL = "Open Elemix";
    static constexpr int SIGNAL_READ_MS = 200;

    FreedesktopNotificationDisplay();
    ~FreedesktopNotificationDisplay() override;

    void Show(const GameNotification& notification, ShownCallback shown) override;
    void Close(const std::vector<DisplayId>& ids) override;
    void SetActivated(ActivatedCallback activated) override { activated_ = std::move(activated); }

    // Blocks until every call asked for so far has been made (tests).
    void WaitIdle();

  private:
    // The session bus, connected on first use; null (with `error` set) when there is none.
    DBusConnection* Bus(std::string& error);
    std::optional<DisplayId> Notify(const GameNotification& notification, std::string& error);
    // Tells the activated callback of clicks on the notifications shown here.
    void ReadClicks();

    ActivatedCallback activated_;
    // The worker's only: the bus, and the notifications it showed (the newest
    // MAX_OWN_IDS), whose clicks are the game's.
    static constexpr std::size_t MAX_OWN_IDS = 64;
    DBusConnection* bus_ = nullptr;
    std::vector<DisplayId> ownIds_;
    std::unique_ptr<engine::JobThread> worker_;
};

}  // namespace services
