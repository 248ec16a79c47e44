/*
 * Sends events through AnalyticsManager and reads them back from the file that
 * LocalAnalyticsService writes. FlakyService sits between the two and can make one send throw,
 * which shows how a failure affects the marks kept in the preferences. The tests cover the written
 * format, events sent once per value, failed sends, trace lines and the single instance.
 */
#include "services/analytics/analytics_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/runtime.h"
#include "engine/log.h"
#include "engine/prefs/preference_store.h"
#include "services/analytics/local_analytics_service.h"

namespace fs = std::filesystem;

namespace {

// Fails the next send when asked to, like an SDK that throws.
class FlakyService : public services::IAnalyticsService {
  public:
    explicit FlakyService(services::IAnalyticsService& inner) : inner_(inner) {}
    bool failNext = false;
    // Check() runs first, and the comma operator orders the two calls. When it throws, the inner
    // service is not reached, so a failed send leaves no line in the file.
    void LogEvent(const std::string& name) override { Check(), inner_.LogEvent(name); }
    void LogEvent(const std::string& name, const services::AnalyticsParameters& p) override {
        Check(), inner_.LogEvent(name, p);
    }

  private:
    void Check() {
        // The flag is cleared before the throw, so exactly one send fails and a retry gets through
        // without the test resetting anything.
        if (std::exchange(failNext, false)) {
            throw std::runtime_error("service unavailable");
        }
    }
    services::IAnalyticsService& inner_;
};

struct AnalyticsTest : ::testing::Test {
    // Named after the running test, so that tests do not read each other's events or preferences.
    // It is declared before local and prefs because members are initialized in order and both
    // build their paths from it.
    fs::path dir =
        fs::path(ELEMIX_TEST_TMP) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    engine::Runtime rt;
    // The comma expression empties and recreates the directory before its last operand, the file
    // path, reaches the service. Events of an earlier run would otherwise add to the counts.
    services::LocalAnalyticsService local{
        (fs::remove_all(dir), fs::create_directories(dir), dir / "events.jsonl")};
    engine::PreferenceStore prefs{dir / "prefs.json"};
    FlakyService* flaky = nullptr;
    services::AnalyticsManager* analytics = nullptr;

    void SetUp() override {
        analytics = rt.CreateGameObject("analytics")->AddComponent<services::AnalyticsManager>();
        auto service = std::make_unique<FlakyService>(local);
        // The raw pointer is taken before ownership moves to the manager. It stays usable only as
        // long as the manager keeps this service.
        flaky = service.get();
        analytics->SetService(std::move(service));
        analytics->SetPreferences(&prefs);
    }

    // Reads the whole file again on each call, so it shows what has been written so far. The
    // ordered JSON type keeps the keys as they stand in the file; the plain one would sort them,
    // and the order checks would prove nothing.
    std::vector<nlohmann::ordered_json> Events() const {
        std::vector<nlohmann::ordered_json> out;
        std::ifstream in(local.File());
        for (std::string line; std::getline(in, line);) {
            out.push_back(nlohmann::ordered_json::parse(line));
        }
        return out;
    }
};

}  // namespace

TEST_F(AnalyticsTest, EventsLandOneJsonObjectPerLineWithParametersInOrder) {
    analytics->LogSelectMode("end_less");
    analytics->LogAdsEvent("inter_ad", "InterstitialAdLoadedEvent", "");
    analytics->LogEvent("ad_impression", {{"ad_platform", std::string("AppLovin")},
                                          {"value", 0.0125},
                                          {"currency", std::string("USD")}});
    const auto events = Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["name"], "select_end_less");
    EXPECT_TRUE(events[0]["params"].empty());
    EXPECT_EQ(events[1]["params"].dump(),
              R"({"placement":"InterstitialAdLoadedEvent","error":""})");
    EXPECT_EQ(events[2]["params"].dump(),
              R"({"ad_platform":"AppLovin","value":0.0125,"currency":"USD"})");
    EXPECT_TRUE(events[2]["time"].is_number_integer());
}

TEST_F(AnalyticsTest, UnlockAndPassAreSentOncePerValueFailsEveryTime) {
    analytics->LogElementUnlockEvent("5");
    analytics->LogElementUnlockEvent("5");  // a combination that made nothing new
    analytics->LogElementUnlockEvent("6");
    analytics->LogPassChallengeEvent("3");
    analytics->LogPassChallengeEvent("3");
    analytics->LogFailedChallengeEvent("4");
    analytics->LogFailedChallengeEvent("4");
    std::vector<std::string> names;
    for (const auto& e : Events()) {
        // Joins the event name and the value of its first parameter, so that a sent unlock of 5
        // becomes "element_unlock:5".
        names.push_back(e["name"].get<std::string>() + ":" +
                        e["params"].begin()->get<std::string>());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"element_unlock:5", "element_unlock:6",
                                               "level_pass:3", "level_fail:4", "level_fail:4"}));
    // The memory of what was sent lies in the preferences, under a prefix and the value. A repeat
    // is recognized by that key.
    EXPECT_TRUE(prefs.HasKey("unlock_5"));
    EXPECT_TRUE(prefs.HasKey("level_3"));
}

TEST_F(AnalyticsTest, FailedSendIsLoggedAndNotMarkedSoItIsTriedAgain) {
    flaky->failNext = true;
    engine::Log::StartCapture();
    analytics->LogElementUnlockEvent("7");
    const std::string log = engine::Log::StopCapture();
    EXPECT_NE(log.find("ELEMENT COMPLETED 7"), std::string::npos);
    EXPECT_NE(log.find("service unavailable"), std::string::npos);
    // The mark may be set only after a send succeeds. Set earlier, it would make the second call
    // below skip the event, and the unlock would be lost.
    EXPECT_FALSE(prefs.HasKey("unlock_7"));
    analytics->LogElementUnlockEvent("7");
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_TRUE(prefs.HasKey("unlock_7"));
}

// The traces are what happened, not faults: info lines, in the log file only.
TEST_F(AnalyticsTest, TraceLinesAreInfoAndStayOffTheConsoleByDefault) {
    // Two separate captures: one takes the log's own text, the other whatever reaches the standard
    // error stream, which must stay empty.
    testing::internal::CaptureStderr();
    engine::Log::StartCapture();
    analytics->LogLevelStartEvent("Kitchen");
    analytics->LogElementUnlockEvent("8");
    EXPECT_EQ(engine::Log::StopCapture(),
              "info: LEVEL STARTED Kitchen\ninfo: ELEMENT COMPLETED 8\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(AnalyticsTest, OneInstancePerProcessSurvivingSceneLoads) {
    EXPECT_EQ(services::AnalyticsManager::instance(), analytics);
    EXPECT_TRUE(rt.IsPersistent(analytics->gameObject()));
    // A handle can be asked whether its object still lives. A raw pointer could not, and the
    // duplicate is expected to be gone after the next frame.
    engine::Handle<engine::GameObject> dup(rt.CreateGameObject("dup"));
    dup->AddComponent<services::AnalyticsManager>();
    rt.Frame(0.1);
    EXPECT_FALSE(dup.IsAlive());
    EXPECT_EQ(services::AnalyticsManager::instance(), analytics);
}
