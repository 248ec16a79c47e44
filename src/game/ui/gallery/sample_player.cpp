#include "game/ui/gallery/sample_player.h"

#include <iterator>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/log.h"
#include "framework/pool/pool_manager.h"
#include "game/content/all_config.h"
#include "game/content/recipe_helper.h"
#include "game/modes/challenge_mode.h"
#include "game/modes/daily_mode.h"
#include "game/playfield/game_manager.h"
#include "game/playfield/game_mode_controller.h"
#include "game/playfield/hot_mode_manager.h"
#include "game/progress/calendar_date.h"
#include "game/progress/daily_save_data.h"
#include "game/progress/hot_mode_save_data.h"
#include "game/progress/minigame_save_data.h"
#include "game/progress/tried_pair_memory.h"
#include "game/progress/user_data.h"
#include "game/progress/uses_left_tracker.h"

namespace Varnel {
namespace {

constexpr std::size_t SAMPLE_COLLECTION = 40;
constexpr float SAMPLE_MONEY = 1250.0f;
constexpr int SAMPLE_TRIES = 3;

// The newest element of the sample collection tried, without a result, with the first
// few elements it does not combine with.
void RememberSampleTries(TriedPairMemory& tried, const AllConfig& config, const UserData& user) {
    const std::string newest = SampleElement(user);
    const RecipeDic& usedIn = config.RecipeUsedInConfig().RecipeData().recipeDic;
    int remembered = 0;
    for (const std::string& other : user.UnlockedIds()) {
        if (remembered < SAMPLE_TRIES &&
            !RecipeHelper::IsCombination(RecipeHelper::GetRecipeResult(newest, other, usedIn))) {
            tried.Remember(EGameMode::Endless, newest, other);
            ++remembered;
        }
    }
}

// A daily record with the two days before today solved and today under way: five tries and
// what they made, on the play field's daily mode.
void StageDaily(engine::Runtime& rt, engine::GameObject& field) {
    auto* daily = rt.CreateGameObject("DailySaveData")->AddComponent<DailySaveData>();
    daily->SetData("");
    const CalendarDate today = Today();
    for (const int back : {2, 1}) {
        daily->RecordSolved(DateOfDay(DayNumber(today) - back), 5 + back, 5);
    }
    auto* mode = rt.CreateGameObject("DailyMode", &field)->AddComponent<DailyMode>();
    field.GetComponent<GameModeController>()->AddGameMode(mode);
    if (!mode->BeginToday()) {
        return;
    }
    for (int step = 0; step < SAMPLE_TRIES; ++step) {
        if (const std::optional<HintPair> next = mode->NextStep()) {
            daily->AddAttemptElement(next->result);
        }
        mode->BeginToday();  // the panel as the record now holds it
    }
    // A few tries more than par, as a player's day goes.
    while (daily->Attempt().tries < mode->SessionData().puzzle->par + SAMPLE_TRIES) {
        daily->CountTry();
    }
    mode->BeginToday();
}

// Both mode records, and a play field (without a field scene) whose challenge mode has an
// attempt at the first level, so the challenge screen and its popups show one.
void StageChallenge(engine::Runtime& rt) {
    auto* challenge = rt.CreateGameObject("MinigameSaveData")->AddComponent<MinigameSaveData>();
    challenge->SetData("");
    challenge->SetIsUnlockMode(true);
    rt.CreateGameObject("HotModeSaveData")->AddComponent<HotModeSaveData>()->SetData("");
    engine::GameObject* field = rt.CreateGameObject("GameModeController");
    auto* controller = field->AddComponent<GameModeController>();
    auto* mode = rt.CreateGameObject("ChallengeMode", field)->AddComponent<ChallengeMode>();
    controller->AddGameMode(mode);
    mode->Init();
    StageDaily(rt, *field);
}

}  // namespace

std::string SampleElement(const UserData& user) {
    const ElementSaveDataDic& unlocked = user.ElementsUnlocked();
    return unlocked.empty() ? std::string() : std::prev(unlocked.end())->first;
}

void CraftSampleCollection(const AllConfig& config, UserData& user, std::size_t size) {
    const RecipeDic& createdBy = config.RecipeCreatedByConfig().RecipeData().recipeDic;
    bool progress = true;
    while (progress && user.ElementsUnlocked().size() < size) {
        progress = false;
        for (const auto& [id, recipes] : createdBy) {
            if (user.IsUnlocked(id) || user.ElementsUnlocked().size() >= size) {
                continue;
            }
            RecipeHelper::ForEachRecipeEntry(recipes, [&](const RecipeEntry& e) {
                if (!user.IsUnlocked(e.result) && user.IsUnlocked(e.first) &&
                    user.IsUnlocked(e.second)) {
                    user.SaveRecipe(std::string(e.result), std::string(e.first),
                                    std::string(e.second));
                    progress = true;
                }
            });
        }
    }
}

bool StageSamplePlayer(engine::Runtime& rt) {
    auto* config = rt.CreateGameObject("AllConfig")->AddComponent<AllConfig>();
    if (!config->Load() || !config->Init()) {
        engine::Log::Warning("Gallery: no generated catalogue; views show no game data");
        return false;
    }
    rt.CreateGameObject("PoolManager")->AddComponent<Korvane::PoolManager>();
    auto* user = rt.CreateGameObject("UserData")->AddComponent<UserData>();
    user->SetData("");
    CraftSampleCollection(*config, *user, SAMPLE_COLLECTION);
    rt.CreateGameObject("UsesLeftTracker")->AddComponent<UsesLeftTracker>();
    RememberSampleTries(*rt.CreateGameObject("TriedPairMemory")->AddComponent<TriedPairMemory>(),
                        *config, *user);
    user->ModifyCurrencyDic(ECurrencyType::Money, SAMPLE_MONEY);
    // Hot craft views show the first theme, as if it were being played.
    if (!config->HotModeLevelConfigDic().empty()) {
        HotModeManager::I()->SetCurLevel(config->HotModeLevelConfigDic().begin()->first);
    }
    rt.CreateGameObject("GameManager")
        ->AddComponent<GameManager>()
        ->SetUnlockedElements([]() -> const IUnlockedElements* { return UserData::I(); });
    StageChallenge(rt);
    return true;
}

}  // namespace Varnel
