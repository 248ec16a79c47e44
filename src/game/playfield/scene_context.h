#pragma once

#include <optional>

namespace Korvane {
class IHapticCues;
class ISoundCues;
class InternetChecker;
class PoolManager;
class SoundManager;
class UIManager;
class VibrationManager;
class ViewRegistry;
}  // namespace Korvane

namespace services {
class IDirectAds;
class IGameAds;
class IGameAnalytics;
class IGameReminders;
struct RemoteTuning;
}  // namespace services

namespace Varnel {

class AllConfig;
class DailySaveData;
class DotAnimationController;
class GameManager;
class GameModeController;
class HotModeManager;
class HotModeSaveData;
class MinigameSaveData;
class ProgressionManager;
class TriedPairMemory;
class UserData;
class UsesLeftTracker;

// What the screens, popups and builders of "Main" work with, handed to each of them when
// it is built, so none looks a manager up. Composed once where "Main" is built, after its
// managers are placed, and kept as long as they are (they live until the runtime ends;
// a second "Main" composes a new context in the same place). Tests that build a runtime
// make one with FromRegistry once their managers are placed.
struct SceneContext {
    // Required: start-up has checked them, so they are references and are not guarded.
    Korvane::UIManager& views;
    Korvane::ViewRegistry& viewTemplates;
    AllConfig& allConfig;
    GameManager& gameManager;
    UserData& userData;
    MinigameSaveData& minigameSaveData;
    HotModeSaveData& hotModeSaveData;
    Korvane::PoolManager& pools;
    // Made on first use and kept for the runtime, so always there.
    ProgressionManager& progression;
    HotModeManager& hotModeManager;

    // Optional records of "Main": a build or run may go without them (null then).
    DailySaveData* dailySaveData = nullptr;
    TriedPairMemory* triedPairMemory = nullptr;
    UsesLeftTracker* usesLeftTracker = nullptr;
    Korvane::InternetChecker* internetChecker = nullptr;
    // The player's sound and haptics switches (the settings): the real managers, which a
    // run may lack; everything else plays through `sound` and `haptics`.
    Korvane::SoundManager* soundSettings = nullptr;
    Korvane::VibrationManager* hapticsSettings = nullptr;

    // Optional services, never null: the real one, or a stand-in that answers as a run
    // without it would (see their accessors). The store review is asked for by the rate
    // popup's own ReviewClient; app-open ads belong to start-up.
    Korvane::ISoundCues& sound;
    Korvane::IHapticCues& haptics;
    services::IGameAnalytics& analytics;
    services::IGameAds& ads;
    services::IDirectAds& directAds;
    services::IGameReminders& reminders;
    const services::RemoteTuning& remoteValues;

    // The play field and its dots while "Game" is loaded, null otherwise. "Game" comes and
    // goes under this context (it loads over "Main" for a mode and unloads at home), so
    // they are asked for each time, never kept.
    GameModeController* PlayField() const;
    DotAnimationController* Dots() const;

    // The current runtime's managers; none, with an error line for each required one
    // missing.
    static std::optional<SceneContext> FromRegistry();
};

}  // namespace Varnel
