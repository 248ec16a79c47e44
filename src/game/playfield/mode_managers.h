#pragma once

#include <optional>

namespace Varnel {

class AllConfig;
class GameManager;
class HotModeManager;
class MinigameSaveData;
class UserData;

// The required managers a game mode works with. They live in "Main", which start-up has
// checked, and outlast every play field ("Game" loads on top of "Main" and goes first), so
// a mode may keep them for its whole life. The play field fills this once and hands it to
// each of its modes; the optional services (ads, analytics, haptics, the dots) stay lookups
// that may find nothing.
struct ModeManagers {
    const AllConfig& allConfig;
    GameManager& gameManager;
    UserData& userData;
    MinigameSaveData& minigameSaveData;
    const HotModeManager& hotModeManager;

    // The current runtime's managers; none, with an error line for each one missing.
    static std::optional<ModeManagers> FromRegistry();
};

}  // namespace Varnel
