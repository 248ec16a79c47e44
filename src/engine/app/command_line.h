#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What the player or a script asked for on the command line.
struct AppOptions {
    bool headless = false;
    int frames = 600;
    bool framesGiven = false;  // a window runs until closed unless --frames (or a script) ends it
    double dt = 1.0 / 60.0;
    std::string dataDir;
    std::string screenshot;
    std::string script;
    bool verbose = false;
    std::string gallery;       // headless: write one PNG per view/widget kind here
    std::string shareElement;  // --share: the element whose share card to write
    std::string shareOut;      // --share-out: where the card goes (a .png)
    // Output size in pixels: the headless frame, or the window's first size. Screens
    // taller than 9:16 get a taller canvas (1080 wide), never a squeezed one.
    int width = 0;
    int height = 0;
    // --set key=value: development settings (tuning values, test switches).
    std::map<std::string, std::string> settings;
    // --from-notification ID: the game was opened by tapping that notification.
    std::optional<int> fromNotification;
    // --show-reminder ID: show that scheduled reminder and exit (what a session timer runs).
    std::optional<int> showReminder;
};

struct CommandLineResult {
    std::optional<AppOptions> options;  // empty when the line was rejected
    std::string error;                  // why, naming the bad option
    bool helpRequested = false;
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& args);
std::string CommandLineUsage();

}  // namespace engine
