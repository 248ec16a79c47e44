#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/scoped_env.h"

namespace test_support {

// Fake `systemctl` and `systemd-run` programs, first on PATH while this lives, that record
// each call as one line: the program's name, then every argument in brackets. `systemctl
// --user is-system-running` answers with `state` ("running": a user manager; "offline":
// none), `systemctl --user list-units` with the lines given to SetLoadedUnits. Tests read
// what the game asked of the session's timers from Calls().
class FakeSystemd {
  public:
    FakeSystemd(const std::filesystem::path& folder, const char* state)
        : bin_(folder / "bin"),
          log_(folder / "systemd-calls.txt"),
          path_(bin_.string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "")),
          pathEnv_("PATH", path_.c_str()),
          logEnv_("FAKE_SYSTEMD_LOG", log_.c_str()),
          stateEnv_("FAKE_SYSTEMD_STATE", state) {
        std::filesystem::create_directories(bin_);
        Install("systemctl", R"sh(
if [ "$2" = is-system-running ]; then echo "$FAKE_SYSTEMD_STATE"; [ "$FAKE_SYSTEMD_STATE" = running ]; exit; fi
if [ "$2" = list-units ]; then cat "$FAKE_SYSTEMD_LOG.units" 2>/dev/null; fi
exit 0
)sh");
        Install("systemd-run", "exit 0\n");
    }

    // Replaces a program: it records its call, then runs `rest` (shell).
    void Install(const char* name, const std::string& rest) const {
        const std::filesystem::path program = bin_ / name;
        std::ofstream(program) << R"sh(#!/bin/sh
{ printf '%s' "$(basename "$0")"; for a in "$@"; do printf ' [%s]' "$a"; done; echo; } >>"$FAKE_SYSTEMD_LOG"
)sh" << rest;
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }

    // What `systemctl --user list-units` lists, one unit a line.
    void SetLoadedUnits(const std::string& lines) const {
        std::ofstream(log_.string() + ".units") << lines;
    }

    // The calls recorded since the last time, in order.
    std::vector<std::string> Calls() const {
        std::vector<std::string> lines;
        {
            std::ifstream in(log_);
            for (std::string line; std::getline(in, line);) {
                lines.push_back(line);
            }
        }
        std::error_code ignored;
        std::filesystem::remove(log_, ignored);
        return lines;
    }

  private:
    std::filesystem::path bin_;
    std::filesystem::path log_;
    std::string path_;
    ScopedEnv pathEnv_;
    ScopedEnv logEnv_;
    ScopedEnv stateEnv_;
};

}  // namespace test_support
