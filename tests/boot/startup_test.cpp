#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "boot/first_scene.h"
#include "boot/init_screen.h"
#include "boot/main_manager.h"
#include "boot/start_game.h"
#include "engine/app/dev_settings.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/runtime.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "framework/device/device_info.h"
#include "framework/device/internet_checker.h"
#include "framework/haptics/vibration_manager.h"
#include "framework/save/save_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/views/ui_manager.h"
#include "framework/views/view_registry.h"
#include "game/content/all_config.h"
#include "game/content/content_json.h"
#include "game/progress/daily_save_data.h"
#include "game/progress/hot_mode_save_data.h"
#include "game/progress/minigame_save_data.h"
#include "game/progress/tried_pair_memory.h"
#include "game/progress/user_data.h"
#include "game/scenes/main_scene.h"
#include "game/ui/common/loading_ui.h"
#include "services/ads/ads_manager.h"
#include "services/ads/app_open_ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/notifications/local_date_time.h"
#include "services/notifications/notification_manager.h"
#include "services/remote_config/remote_config_control.h"
#include "support/log_lines.h"

namespace Varnel {
namespace {

constexpr double DT = 1.0 / 60.0;

class StandInView : public Korvane::BaseUIView {};

// One launch of the game on a manual clock, with its data in a fresh folder.
class StartupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dataDir = std::filesystem::path(ELEMIX_TEST_TMP) / "startup" /
                  (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(dataDir);
        engine::Paths::SetDataDir(dataDir);
        engine::DevSettings::Set("plain_save", "1");  // the envelope reads as text
        Korvane::SaveManager::UseStore(nullptr);
    }

    void TearDown() override {
        rt.reset();
        Korvane::SaveManager::UseStore(nullptr);
        engine::Paths::SetContentDir({});
        engine::DevSettings::Clear();
    }

    // `beforeStart` runs in the new runtime before the game starts (views to stand in).
    void Launch(int loadSeconds, const std::function<void()>& beforeStart = {}) {
        engine::DevSettings::Set("time_load_startapp", std::to_string(loadSeconds));
        rt = std::make_unique<engine::Runtime>();
        if (beforeStart) {
            beforeStart();
        }
        boot::StartGame(*rt);
    }

    // Runs frames until the home screen is open (or `limit` seconds went by); the seconds
    // of game time that took.
    double RunUntilHome(double limit = 20.0) {
        const double start = rt->clock().Time();
        while (!IsHomeOpen() && rt->clock().Time() - start < limit) {
            rt->Frame(DT);
        }
        return rt->clock().Time() - start;
    }

    bool IsHomeOpen() const {
        return Korvane::UIManager::IsSingletonAlive() &&
               Korvane::UIManager::I()->IsSpecificViewShown(MainManager::HOME_MENU);
    }

    std::string SaveOfAPlayerWhoPlayed();
    // An element of the loaded catalogue that makes nothing with `id`.
    static std::string PartnerMakingNothingWith(const std::string& id) {
        const RecipePairIndex& index = AllConfig::I()->RecipeUsedInConfig().PairIndex();
        const std::optional<int> self = index.IndexOf(id);
        for (int other = 0; self && other < index.IdCount(); ++other) {
            const auto pairs = index.CombinationsOf(*self);
            if (std::none_of(pairs.begin(), pairs.end(),
                             [&](const RecipePairIndex::Pair& p) { return p.partner == other; })) {
                return index.IdAt(other);
            }
        }
        return {};
    }
    void ExpectStartUpStopsOn(const std::filesystem::path& content, const std::string& logged,
                              const std::string& saved);

    std::string SaveFileText() const {
        std::ifstream in(dataDir / "Save" / Korvane::SaveManager::SAVE_NAME, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path dataDir;
    std::unique_ptr<engine::Runtime> rt;
};

TEST_F(StartupTest, TheFirstSceneWaitsTwoSecondsThenMainTakesOverWithItsManagersKept) {
    Launch(0);
    rt->Advance(static_cast<int>(1.9 / DT), DT);
    EXPECT_EQ(rt->GetSceneByName(MAIN_SCENE), nullptr);
    ASSERT_NE(rt->GetSceneByName(boot::FIRST_SCENE), nullptr);
    rt->Advance(static_cast<int>(0.2 / DT), DT);
    ASSERT_NE(rt->GetSceneByName(MAIN_SCENE), nullptr);
    EXPECT_EQ(rt->GetSceneByName(boot::FIRST_SCENE), nullptr);
    EXPECT_NE(services::AdsManager::instance(), nullptr);
    EXPECT_NE(services::AppOpenAdManager::instance(), nullptr);
    EXPECT_NE(services::AnalyticsManager::instance(), nullptr);
    EXPECT_NE(services::RemoteConfigControl::instance(), nullptr);
    ASSERT_NE(services::NotificationManager::instance(), nullptr);
    // A fresh data folder: the month has been scheduled at the first start.
    EXPECT_EQ(services::NotificationManager::instance()->monthNoti,
              services::SystemLocalClock()().month);
    EXPECT_GT(services::NotificationManager::instance()->contents.size(), 0u);
}

TEST_F(StartupTest, TheHomeScreenOpensAfterTheBarAndAHalfSecondPause) {
    for (int loadSeconds : {0, 1, 3}) {
        SCOPED_TRACE(loadSeconds);
        Launch(loadSeconds);
        rt->Advance(static_cast<int>(InitScreen::WAIT_SECONDS / DT) + 2, DT);
        ASSERT_TRUE(MainManager::IsSingletonAlive());
        EXPECT_TRUE(Korvane::UIManager::I()->IsSpecificViewShown(LoadingUI::IDENTIFIER));
        const double took = RunUntilHome();
        ASSERT_TRUE(IsHomeOpen());
        // The bar, the pause, and a few frames of steps between them.
        EXPECT_GE(took, loadSeconds + MainManager::PAUSE_BEFORE_MUSIC_SECONDS - DT);
        EXPECT_LE(took, loadSeconds + MainManager::PAUSE_BEFORE_MUSIC_SECONDS + 8 * DT);
        // The loading view is gone for good, not cached.
        EXPECT_FALSE(Korvane::UIManager::I()->IsSpecificViewShown(LoadingUI::IDENTIFIER));
        EXPECT_EQ(Korvane::UIManager::I()->CachedCount(LoadingUI::IDENTIFIER), 0u);
        EXPECT_FALSE(services::AppOpenAdManager::instance()->isStart);
        EXPECT_TRUE(MainManager::I()->IsStartupFinished());
        rt.reset();
        Korvane::SaveManager::UseStore(nullptr);
    }
}

TEST_F(StartupTest, MusicStartsOnceTheBarIsFull) {
    auto backend = std::make_unique<engine::RecordingAudioBackend>();
    engine::RecordingAudioBackend* plays = backend.get();
    engine::ScopedAudioBackend audio(std::move(backend));
    Launch(1);
    rt->Advance(static_cast<int>((InitScreen::WAIT_SECONDS + 1.0) / DT), DT);
    EXPECT_TRUE(plays->Plays().empty());
    RunUntilHome();
    ASSERT_FALSE(plays->Plays().empty());
    EXPECT_EQ(plays->Plays().front(), "music Sound/BGM");
    rt.reset();  // the sources let go of the recording backend before it goes
}

TEST_F(StartupTest, TheDebugConsoleIsRemovedOutsideDevelopmentBuilds) {
    Launch(0);
    RunUntilHome();
    bool found = false;
    rt->ForEachObject([&](engine::GameObject& go) {
        found = found || go.name() == "IngameDebugConsole";
        return true;
    });
    EXPECT_EQ(found, Korvane::DeviceInfo::IsDevelopment);
}

TEST_F(StartupTest, AllFiveRecordsAreSavedInOrderAndRestoredOnTheNextLaunch) {
    Launch(0);
    RunUntilHome();
    UserData::I()->SetTutorialIndex(7);
    Korvane::SoundManager::I()->SetMusicStatus(false);
    Korvane::VibrationManager::I()->SetStatus(false);
    MinigameSaveData::I()->SetCurLevel(5);
    HotModeSaveData::I()->SetIsUnlockMode(true);
    // A pair that makes nothing (one that makes something is forgotten at load).
    const std::string inVain = PartnerMakingNothingWith("B");
    ASSERT_FALSE(inVain.empty());
    TriedPairMemory::I()->Remember(EGameMode::Endless, "B", inVain);
    DailySaveData::I()->RecordSolved(*ParseDate("2027-01-03"), 6, 5);
    rt->NotifyQuit();  // closing the game saves
    // The five records first, as every earlier build wrote them; later additions after.
    EXPECT_NE(
        SaveFileText().find(R"("_keys":["UserData","SoundManager","VibrationManager",)"
                            R"("MinigameSaveData","HotSaveData","TriedPairs","DailySaveData"])"),
        std::string::npos)
        << SaveFileText();
    rt.reset();
    Korvane::SaveManager::UseStore(nullptr);

    Launch(0);
    RunUntilHome();
    EXPECT_EQ(UserData::I()->TutorialIndex(), 7);
    EXPECT_FALSE(Korvane::SoundManager::I()->MusicStatus());
    EXPECT_FALSE(Korvane::VibrationManager::I()->Status());
    EXPECT_EQ(MinigameSaveData::I()->CurLevel(), 5);
    EXPECT_TRUE(HotModeSaveData::I()->IsUnlockMode());
    EXPECT_TRUE(TriedPairMemory::I()->WasTried(EGameMode::Endless, inVain, "B"));
    EXPECT_EQ(DailySaveData::I()->StreakOn(*ParseDate("2027-01-03")), 1);
}

// A player who has played a little and quit; the save file as it then is.
std::string StartupTest::SaveOfAPlayerWhoPlayed() {
    Launch(0);
    RunUntilHome();
    UserData::I()->SetTutorialIndex(7);
    rt->NotifyQuit();
    std::string saved = SaveFileText();
    rt.reset();
    Korvane::SaveManager::UseStore(nullptr);
    return saved;
}

// Starts the game on the tables in `content`, which must stop it: the loading view says
// why, the exit code is set, the log's stop line holds `logged`, and the save is `saved`.
void StartupTest::ExpectStartUpStopsOn(const std::filesystem::path& content,
                                       const std::string& logged, const std::string& saved) {
    engine::Paths::SetContentDir(content);
    engine::Log::StartCapture();
    Launch(0);
    RunUntilHome(5.0);
    rt->NotifyQuit();
    const std::string log = engine::Log::StopCapture();

    EXPECT_FALSE(IsHomeOpen());
    EXPECT_EQ(rt->ExitCode(), MainManager::CONTENT_MISSING_EXIT_CODE);
    const LoadingUI* loading = rt->FindObjectOfType<LoadingUI>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->Caption(), MainManager::CONTENT_MISSING_TEXT);
    EXPECT_NE(log.find("Start-up stopped: " + logged), std::string::npos) << log;
    EXPECT_EQ(SaveFileText(), saved);
    rt.reset();
    Korvane::SaveManager::UseStore(nullptr);
}

TEST_F(StartupTest, WithoutContentNoPlayerIsMadeOrSavedAndTheLoadingViewSaysWhy) {
    const std::string saved = SaveOfAPlayerWhoPlayed();
    // A moved binary or a cleaned build tree: the tables are not where they were.
    ExpectStartUpStopsOn(dataDir / "no-content", "unusable content tables", saved);
}

// Any one table broken (a damaged install, a half-copied update): start-up stops as it
// does without content, before a player is made, played or saved against it.
TEST_F(StartupTest, EachContentTableUnreadableInTurnStopsStartUpWithTheSaveUntouched) {
    const std::string saved = SaveOfAPlayerWhoPlayed();
    const std::filesystem::path installed = engine::Paths::ContentDir();
    for (const std::string& file : ContentFiles::All()) {
        for (const char* damage : {"{\"cut short\": [", "{}"}) {
            SCOPED_TRACE(file + " as " + damage);
            const std::filesystem::path content = dataDir / "content";
            std::filesystem::remove_all(content);
            std::filesystem::copy(installed, content);
            std::ofstream(content / file, std::ios::trunc) << damage;
            ExpectStartUpStopsOn(content, "unusable content tables " + file, saved);
        }
    }
}

// A build that lost a manager the game cannot run without stops at once and says so,
// rather than failing later in some screen; one that lacks an optional one runs on.
TEST_F(StartupTest, AMissingRequiredManagerStopsStartUpBeforeAnythingIsLoadedOrSaved) {
    struct Case {
        const char* removed;
        bool stops;
    };
    for (const Case c : {Case{"UserData", true}, Case{"MinigameSaveData", true},
                         Case{"GameSound", false}, Case{"TriedPairMemory", false}}) {
        SCOPED_TRACE(c.removed);
        engine::Log::StartCapture();
        Launch(0);
        // "Main" as the game builds it, minus one manager.
        rt->RegisterScene(MAIN_SCENE, [removed = std::string(c.removed)](engine::Scene& scene) {
            BuildMainScene();
            engine::Runtime& now = *engine::Runtime::Current();
            for (const auto& root : scene.Roots()) {
                if (root->name() == removed) {
                    now.Destroy(root.get());
                }
            }
            // Start-up begins once the removed one is really gone (at the frame's end).
            now.dispatcher().Post([] {
                engine::Runtime::Current()
                    ->CreateGameObject("MainManager")
                    ->AddComponent<MainManager>();
            });
        });
        RunUntilHome(6.0);
        rt->NotifyQuit();
        const std::string log = engine::Log::StopCapture();

        EXPECT_EQ(IsHomeOpen(), !c.stops);
        if (c.stops) {
            EXPECT_THAT(test_support::ErrorLines(log),
                        ::testing::ElementsAre(::testing::HasSubstr(
                            std::string("required manager ") + c.removed + " is missing")));
            EXPECT_EQ(rt->ExitCode(), MainManager::CONTENT_MISSING_EXIT_CODE);
            EXPECT_FALSE(
                std::filesystem::exists(dataDir / "Save" / Korvane::SaveManager::SAVE_NAME))
                << "nothing was saved";
        } else {
            EXPECT_THAT(test_support::ErrorLines(log), ::testing::IsEmpty());
            EXPECT_NE(log.find(std::string("running without ") + c.removed), std::string::npos);
        }
        rt.reset();
        Korvane::SaveManager::UseStore(nullptr);
        std::filesystem::remove_all(dataDir);
    }
}

TEST_F(StartupTest, LosingTheConnectionOpensTheNoConnectionPopupAndRegainingItClosesIt) {
    Launch(0, [] {
        Korvane::ViewRegistry::I()->Register<StandInView>(
            MainManager::NO_INTERNET_POPUP, Korvane::EUILayer::Popup,
            [](engine::GameObject& root) { return root.AddComponent<StandInView>(); });
    });
    RunUntilHome();
    Korvane::UIManager* views = Korvane::UIManager::I();
    Korvane::InternetChecker::I()->SetInternetStatus(true);
    EXPECT_FALSE(views->IsSpecificViewShown(MainManager::NO_INTERNET_POPUP));
    Korvane::InternetChecker::I()->SetInternetStatus(false);
    EXPECT_TRUE(views->IsSpecificViewShown(MainManager::NO_INTERNET_POPUP));
    Korvane::InternetChecker::I()->SetInternetStatus(true);
    EXPECT_FALSE(views->IsSpecificViewShown(MainManager::NO_INTERNET_POPUP));
}

}  // namespace
}  // namespace Varnel
