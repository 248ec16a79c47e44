#pragma once

#include <span>
#include <string>
#include <vector>

namespace Varnel {

// The managers the game runs with, each either required or optional.
//
// Required: the game cannot run without it, so start-up checks for it once and stops
// with a clear message when it is missing; code that runs after start-up may take it
// as there (no guard).
// Optional: a build or platform may run without it (the ad and analytics services,
// sound, haptics, the extras of the play record). The rule for an absent one is the same
// everywhere: whatever would have used it does nothing, silently.
struct ManagerEntry {
    const char* name;
    bool required;
    bool (*present)();
};

// The managers placed in the first scene (remote values, analytics, ads, notifications).
std::span<const ManagerEntry> FirstSceneManagers();
// The managers placed in "Main" (views, save, content, the player's records...).
std::span<const ManagerEntry> MainSceneManagers();

// The names of the required managers of `entries` that are missing; each missing one
// is logged as an error, each missing optional one as information.
std::vector<std::string> MissingRequiredManagers(std::span<const ManagerEntry> entries);

}  // namespace Varnel
