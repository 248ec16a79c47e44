#pragma once

// The play field on the game's real catalogue: the "Main" managers a drop touches (pools,
// combination service, records, haptics, sound, analytics) and the "Game" scene, in endless
// mode, with the element panel along the bottom 30% of the canvas. Input goes through the
// runtime's real event path, in canvas coordinates.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <unistd.h>
#include <vector>

#include "engine/audio/recording_audio.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/haptics/haptics.h"
#include "engine/paths.h"
#include "engine/prefs/preference_store.h"
#include "framework/haptics/vibration_manager.h"
#include "framework/pool/pool.h"
#include "framework/pool/pool_manager.h"
#include "framework/sound/game_sound.h"
#include "framework/sound/sound_manager.h"
#include "game/content/all_config.h"
#include "game/content/define.h"
#include "game/content/recipe_helper.h"
#include "game/playfield/dot_animation_controller.h"
#include "game/playfield/element_object.h"
#include "game/playfield/game_manager.h"
#include "game/playfield/game_mode_controller.h"
#include "game/playfield/playfield_templates.h"
#include "game/playfield/scene_context.h"
#include "game/playfield/utilities.h"
#include "game/progress/minigame_save_data.h"
#include "game/progress/user_data.h"
#include "game/scene_context_fixture.h"
#include "game/scenes/game_scene.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/analytics_service.h"
#include "support/generated_content.h"

namespace Varnel::testing {

// Keeps every event the analytics manager sends.
class RecordingAnalytics : public services::IAnalyticsService {
  public:
    explicit RecordingAnalytics(std::vector<std::string>* sink) : _sink(sink) {}
    void LogEvent(const std::string& name) override { _sink->push_back(name); }
    void LogEvent(const std::string& name,
                  const services::AnalyticsParameters& parameters) override {
        std::string line = name;
        for (const auto& [key, value] : parameters) {
            const auto* text = std::get_if<std::string>(&value);
            line += " " + key + "=" + (text ? *text : std::to_string(std::get<double>(value)));
        }
        _sink->push_back(line);
    }

  private:
    std::vector<std::string>* _sink;
};

// Two starting elements that combine, and a starting element with a catalogue element it
// does not combine with.
struct StartingPairs {
    std::string first, second, result;
    std::string failFirst, failSecond;
};

inline std::optional<StartingPairs> FindStartingPairs(const ElementDic& catalogue,
                                                      const RecipeDic& recipes) {
    StartingPairs pairs;
    for (const std::string& a : Define::TIER_1_ELEMENTS) {
        for (const std::string& b : Define::TIER_1_ELEMENTS) {
            const auto result = RecipeHelper::GetRecipeResult(a, b, recipes);
            if (pairs.first.empty() && a != b && RecipeHelper::IsCombination(result)) {
                pairs.first = a, pairs.second = b, pairs.result = *result;
            }
        }
        for (const auto& [b, info] : catalogue) {
            if (pairs.failFirst.empty() &&
                !RecipeHelper::IsCombination(RecipeHelper::GetRecipeResult(a, b, recipes))) {
                pairs.failFirst = a, pairs.failSecond = b;
            }
        }
    }
    if (pairs.first.empty() || pairs.failFirst.empty()) {
        return std::nullopt;
    }
    return pairs;
}

class PlayfieldFixture : public ::testing::Test {
  protected:
    static constexpr double DT = 0.05;
    // The element panel: the bottom 30% of the reference canvas.
    static constexpr engine::Rect PANEL{0.0f, 1344.0f, 1080.0f, 576.0f};

    void SetUp() override {
        const std::filesystem::path content = engine::Paths::ContentDir();
        ASSERT_TRUE(elemix_testing::GeneratedContentExists());
        engine::Random::Seed(7);
        haptics = std::make_unique<engine::ScopedHapticsDevice>(
            std::make_unique<engine::RecordingHapticsDevice>());
        recordedHaptics = static_cast<engine::RecordingHapticsDevice*>(&engine::Haptics::Device());

        config = Main("AllConfig")->AddComponent<AllConfig>();
        ASSERT_TRUE(config->Load(content));
        ASSERT_TRUE(config->Init());
        pools = Main("PoolManager")->AddComponent<Korvane::PoolManager>();
        manager = Main("GameManager")->AddComponent<GameManager>();
        user = Main("UserData")->AddComponent<UserData>();
        user->SetData("");
        manager->SetUnlockedElements(
            [] { return static_cast<const IUnlockedElements*>(UserData::I()); });
        challenge = Main("MinigameSaveData")->AddComponent<MinigameSaveData>();
        challenge->SetData("");
        Main("VibrationManager")->AddComponent<Korvane::VibrationManager>();
        Main("SoundManager")->AddComponent<Korvane::SoundManager>();
        Main("GameSound")->AddComponent<Korvane::GameSound>();
        analytics = Main("AnalyticsManager")->AddComponent<services::AnalyticsManager>();
        analytics->SetService(std::make_unique<RecordingAnalytics>(&events));
        analytics->SetPreferences(&prefs);
        RegisterViews();
        if (HasFatalFailure()) {
            return;
        }

        controller = GameScene::Build(rt);
        controller->SetPanelScreenRect(PANEL);
        controller->ChangeGameMode(EGameMode::Endless);
        deleteToken = GameModeController::OnDeleteElement.Subscribe(
            [this](ElementObject* e) { log.push_back("delete " + e->Id()); });
        endDragToken = GameModeController::OnEndDragElement.Subscribe(
            [this](ElementObject* e) { log.push_back("end drag " + e->Id()); });
        combineToken =
            GameModeController::OnCombineElement.Subscribe([this] { log.push_back("combine"); });
        Frame();
        const auto found = FindStartingPairs(config->ElementConfig().ElementData().elementDic,
                                             config->RecipeUsedInConfig().RecipeData().recipeDic);
        ASSERT_TRUE(found) << "the catalogue lacks a recipe of two starting elements or a "
                              "pair that does not combine";
        pairs = *found;
    }

    void TearDown() override {
        GameModeController::OnDeleteElement.Unsubscribe(deleteToken);
        GameModeController::OnEndDragElement.Unsubscribe(endDragToken);
        GameModeController::OnCombineElement.Unsubscribe(combineToken);
    }

    // Where a fixture whose screens open with the play field places what they use and
    // registers their templates with Scene(): after the managers above, before the field
    // enters endless mode (which opens the endless screen when it is registered).
    virtual void RegisterViews() {}

    engine::GameObject* Main(const char* name) { return rt.CreateGameObject(name); }
    // The context the screens of "Main" are built with, made on first use (with any
    // required manager still missing placed then).
    const SceneContext& Scene() {
        if (!sceneContext) {
            sceneContext.emplace(PlaceSceneContext(rt));
        }
        return *sceneContext;
    }

    void Frame(const std::function<void(engine::Input&)>& feed = {}) { rt.Frame(DT, feed); }
    void Seconds(double seconds) { rt.Advance(static_cast<int>(seconds / DT + 0.5), DT); }

    static engine::Vec2 Screen(engine::Vec2 world) { return Utilities::WorldToScreen(world); }
    // Where a finger holds a piece: the middle of its label.
    static engine::Vec2 Grip(const ElementObject* piece) {
        return piece->transform().Position().XY() + engine::Vec2{piece->MiddleX(), 0.0f};
    }

    void Press(engine::Vec2 world) {
        Frame([&](engine::Input& in) { in.FeedPointerDown(Screen(world)); });
    }
    void MoveTo(engine::Vec2 world) {
        Frame([&](engine::Input& in) { in.FeedPointerMove(Screen(world)); });
    }
    void Release(engine::Vec2 world) {
        Frame([&](engine::Input& in) { in.FeedPointerUp(Screen(world)); });
    }
    void Tap(const ElementObject* piece) {
        const engine::Vec2 at = Grip(piece);
        Press(at);
        Release(at);
    }
    // Presses the piece, drags it in a few steps to `to`, and lets go there.
    void Drag(const ElementObject* piece, engine::Vec2 to) {
        const engine::Vec2 from = Grip(piece);
        Press(from);
        for (int step = 1; step <= 4; ++step) {
            MoveTo(engine::Vec2::Lerp(from, to, step / 4.0f));
        }
        Release(to);
    }

    ElementObject* Spawn(const std::string& id, engine::Vec2 at) {
        return controller->SpawnElement(id, at);
    }
    Korvane::Pool* PiecePool() {
        return pools->GetPool(PlayfieldTemplates::ElementObjectTemplate());
    }
    size_t PieceCount() const { return controller->Pieces().size(); }
    int Haptics(engine::HapticPreset preset) const {
        int n = 0;
        for (auto p : recordedHaptics->Played()) {
            n += p == preset;
        }
        return n;
    }

    // Declared before the runtime: its teardown may still write to them.
    std::vector<std::string> log;
    std::vector<std::string> events;
    engine::Event<ElementObject*>::Token deleteToken = 0;
    engine::Event<ElementObject*>::Token endDragToken = 0;
    engine::Event<>::Token combineToken = 0;
    std::unique_ptr<engine::ScopedHapticsDevice> haptics;
    engine::RecordingHapticsDevice* recordedHaptics = nullptr;
    audio_test::RecordingAudio audio;
    // One file per test process: CTest runs tests side by side, and two saves of one file
    // would race for its replace.
    engine::PreferenceStore prefs{std::filesystem::path(ELEMIX_TEST_TMP) /
                                  ("playfield_prefs_" + std::to_string(::getpid()) + ".json")};
    std::optional<SceneContext> sceneContext;  // outlives the runtime's views; see Scene()
    engine::Runtime rt;
    AllConfig* config = nullptr;
    Korvane::PoolManager* pools = nullptr;
    GameManager* manager = nullptr;
    UserData* user = nullptr;
    MinigameSaveData* challenge = nullptr;
    services::AnalyticsManager* analytics = nullptr;
    GameModeController* controller = nullptr;
    StartingPairs pairs;
};

}  // namespace Varnel::testing
