/*
 * Opens the network settings and the store page on a desktop, through SDL's URL opener or by
 * starting a settings program. True means that the opener accepted the address or a program was
 * started, not that a window appeared. When nothing could be opened, the reason or a hint goes to
 * the log.
 */
#include "framework/device/platform_bridge.h"

#include <SDL_error.h>
#include <SDL_misc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "engine/log.h"

extern char** environ;

namespace Korvane {
namespace {

// Starts `argv` (looked up on PATH) without a shell; the child is reaped in the background.
bool Spawn(char* const argv[]) {
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ) != 0) {
        return false;
    }
    // waitpid blocks until the program exits, so it gets a thread of its own; without the wait the
    // finished child would remain a zombie. The pid is captured by value because Spawn returns
    // first.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace

bool PlatformBridge::OpenStorePage() {
    engine::Log::Warning("This platform has no store page to open");
    return false;
}

std::string DesktopPlatformBridge::StorePageAddress() {
    return std::string("https://play.google.com/store/apps/details?id=") + APPLICATION_ID;
}

bool DesktopPlatformBridge::OpenStorePage() {
    const std::string address = StorePageAddress();
    // SDL_OpenURL returns 0 on success.
    if (SDL_OpenURL(address.c_str()) == 0) {
        return true;
    }
    engine::Log::Warning("Could not open the store page ", address, ": ", SDL_GetError());
    return false;
}

bool DesktopPlatformBridge::OpenWifiSettings() {
#if defined(_WIN32)
    if (SDL_OpenURL("ms-settings:network-wifi") == 0) {
        return true;
    }
#elif defined(__APPLE__)
    if (SDL_OpenURL("x-apple.systempreferences:com.apple.preference.network") == 0) {
        return true;
    }
#elif defined(__EMSCRIPTEN__)
    // A page cannot open the device's settings.
#else
    char gnome[] = "gnome-control-center";
    char wifi[] = "wifi";
    // The arguments are local arrays because string literals do not convert to char*; the null
    // entry ends the list.
    char* gnomeArgs[] = {gnome, wifi, nullptr};
    char editor[] = "nm-connection-editor";
    char* editorArgs[] = {editor, nullptr};
    // The second program is tried only when the first could not be started.
    if (Spawn(gnomeArgs) || Spawn(editorArgs)) {
        return true;
    }
#endif
    engine::Log::Info("No network settings to open here; change them from the system menu");
    return false;
}

}  // namespace Korvane
