#include <cstdio>
#include <string>
#include <vector>

#include "boot/start_game.h"
#include "engine/app/app.h"
#include "engine/app/command_line.h"
#include "engine/app/dev_settings.h"
#include "engine/audio/audio_system.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "game/ui/gallery/gallery.h"
#include "game/ui/game_views.h"
#include "game/ui/share/share_actions.h"
#include "services/notifications/show_reminder.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const engine::CommandLineResult parsed = engine::ParseCommandLine(args);
    if (parsed.helpRequested) {
        std::fputs(engine::CommandLineUsage().c_str(), stdout);
        return 0;
    }
    if (!parsed.options) {
        std::fprintf(stderr, "elemix: %s\n%s", parsed.error.c_str(),
                     engine::CommandLineUsage().c_str());
        return 2;
    }
    if (parsed.options->showReminder) {
        // What a session timer runs: no window, no save, no preferences.
        engine::Log::SetConsoleLevel(engine::LogLevel::Info);
        if (!parsed.options->dataDir.empty()) {
            engine::Paths::SetDataDir(parsed.options->dataDir);
        }
        return services::ShowScheduledReminder(*parsed.options->showReminder,
                                               engine::Paths::DataDir());
    }
    if (!parsed.options->shareElement.empty()) {
        // One element's share card; needs no window.
        for (const auto& [key, value] : parsed.options->settings) {
            engine::DevSettings::Set(key, value);
        }
        return Varnel::ShareActions::WriteElementCardFile(parsed.options->shareElement,
                                                          parsed.options->shareOut);
    }
    if (!parsed.options->gallery.empty()) {
        // Pictures of every screen and popup; needs no window.
        return Varnel::RunGallery(parsed.options->gallery, Varnel::RegisterGameViews,
                                  parsed.options->settings);
    }
    engine::App app(*parsed.options);
    const int code = app.Run([](engine::Runtime& rt) { boot::StartGame(rt); });
    // The audio device closes while SDL is still up (the app quits SDL when it goes).
    engine::AudioSystem::Get().Shutdown();
    return code;
}
