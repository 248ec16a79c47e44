#include <cstdio>
#include <string>
#include <vector>

#include "boot/first_scene.h"
#include "engine/app/app.h"
#include "engine/app/command_line.h"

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
    engine::App app(*parsed.options);
    return app.Run([](engine::Runtime& rt) { boot::StartGame(rt); });
}
