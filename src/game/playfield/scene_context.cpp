/*
 * Gathers the managers and services that the scene's screens need into one context. FromRegistry
 * looks up the required managers, has RequiredPresent report the missing ones, and builds the
 * context only when that check passes. The context owns nothing: it holds references and pointers
 * to objects that live elsewhere. The play field and its dots are left out of it and looked up on
 * each call.
 */
#include "game/playfield/scene_context.h"

#include "framework/device/internet_checker.h"
#include "framework/haptics/haptic_cues.h"
#include "framework/haptics/vibration_manager.h"
#include "framework/pool/pool_manager.h"
#include "framework/sound/sound_cues.h"
#include "framework/sound/sound_manager.h"
#include "framework/views/ui_manager.h"
#include "framework/views/view_registry.h"
#include "game/content/all_config.h"
#include "game/playfield/dot_animation_controller.h"
#include "game/playfield/game_manager.h"
#include "game/playfield/game_mode_controller.h"
#include "game/playfield/hot_mode_manager.h"
#include "game/playfield/required_present.h"
#include "game/progress/daily_save_data.h"
#include "game/progress/hot_mode_save_data.h"
#include "game/progress/minigame_save_data.h"
#include "game/progress/progression_manager.h"
#include "game/progress/tried_pair_memory.h"
#include "game/progress/user_data.h"
#include "game/progress/uses_left_tracker.h"
#include "services/ads/game_ads.h"
#include "services/analytics/game_analytics.h"
#include "services/notifications/game_reminders.h"
#include "services/remote_config/remote_tuning.h"

namespace Varnel {

// Null is a normal answer here, so callers have to test the result each time they ask.
GameModeController* SceneContext::PlayField() const {
    return GameModeController::I();
}

DotAnimationController* SceneContext::Dots() const {
    return DotAnimationController::I();
}

std::optional<SceneContext> SceneContext::FromRegistry() {
    // Kept in locals so that the pointers tested below are the very ones dereferenced afterwards.
    Korvane::UIManager* views = Korvane::UIManager::I();
    AllConfig* allConfig = AllConfig::I();
    GameManager* gameManager = GameManager::I();
    UserData* userData = UserData::I();
    MinigameSaveData* minigameSaveData = MinigameSaveData::I();
    HotModeSaveData* hotModeSaveData = HotModeSaveData::I();
    Korvane::PoolManager* pools = Korvane::PoolManager::I();
    // Must come before the context is built, which dereferences these pointers. With UserData and
    // PoolManager both absent, for example, the log gets two lines and the caller gets no context.
    if (!RequiredPresent({{"UIManager", views != nullptr},
                          {"AllConfig", allConfig != nullptr},
                          {"GameManager", gameManager != nullptr},
                          {"UserData", userData != nullptr},
                          {"MinigameSaveData", minigameSaveData != nullptr},
                          {"HotModeSaveData", hotModeSaveData != nullptr},
                          {"PoolManager", pools != nullptr}},
                         "Scene", "its screens cannot be built")) {
        return std::nullopt;
    }
    // The reference members are bound for good here, so a context cannot be assigned over; a
    // holder that wants a new one has to construct it again, as std::optional's emplace does. The
    // pointer members are passed on unchecked because null is a valid value for them.
    return SceneContext{
        .views = *views,
        .viewTemplates = *Korvane::ViewRegistry::I(),
        .allConfig = *allConfig,
        .gameManager = *gameManager,
        .userData = *userData,
        .minigameSaveData = *minigameSaveData,
        .hotModeSaveData = *hotModeSaveData,
        .pools = *pools,
        .progression = *ProgressionManager::I(),
        .hotModeManager = *HotModeManager::I(),
        .dailySaveData = DailySaveData::I(),
        .triedPairMemory = TriedPairMemory::I(),
        .usesLeftTracker = UsesLeftTracker::I(),
        .internetChecker = Korvane::InternetChecker::I(),
        .soundSettings = Korvane::SoundManager::I(),
        .hapticsSettings = Korvane::VibrationManager::I(),
        .sound = Korvane::SoundCues(),
        .haptics = Korvane::HapticCues(),
        .analytics = services::GameAnalytics(),
        .ads = services::GameAds(),
        .directAds = services::DirectAds(),
        .reminders = services::GameReminders(),
        .remoteValues = services::RemoteValues(),
    };
}

}  // namespace Varnel
