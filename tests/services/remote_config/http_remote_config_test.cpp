/*
 * Fetches remote config over HTTP from a loopback server and checks which values end up in the
 * control and in the preferences. Each MakeControl is a new start of the game on the same
 * preference file, so values saved by one start can be seen in the next. InitializeFirebase
 * applies the saved values and starts a fetch on another thread, and Settle must follow before a
 * test reads the outcome. The service reads its time from a fixture field, so throttling is tested
 * without waiting. The last test makes no fetch and checks which service an address setting leads
 * to.
 */
#include "services/remote_config/http_remote_config_service.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/dev_settings.h"
#include "engine/core/runtime.h"
#include "engine/log.h"
#include "engine/prefs/preference_store.h"
#include "services/remote_config/firebase_manager.h"
#include "services/remote_config/local_remote_config_service.h"
#include "services/remote_config/remote_config_control.h"
#include "services/remote_config/remote_config_source.h"
#include "support/loopback_http_server.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* CONFIG_PATH = "/config.json";

struct HttpRemoteConfigTest : ::testing::Test {
    // The directory carries the running test's name, so tests do not see each other's preferences.
    fs::path dir = fs::path(ELEMIX_TEST_TMP) / "http-remote-config" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
    LoopbackHttpServer server;
    engine::Runtime rt;
    std::unique_ptr<engine::PreferenceStore> prefs;
    // This is 56 years of 365 days after the clock's epoch. It stands still unless a test adds to
    // it, so the end of a throttle comes exactly when the test wants it.
    std::chrono::system_clock::time_point wallNow{std::chrono::hours(24 * 365 * 56)};
    // The control owns the service. This pointer is for watching it and is replaced by each
    // MakeControl.
    services::HttpRemoteConfigService* service = nullptr;
    services::RemoteConfigControl* control = nullptr;
    int fetchesDone = 0;

    void SetUp() override {
        // Preferences left by an earlier run would make a first start look like a later one, so
        // the directory is emptied before the store is opened.
        fs::remove_all(dir);
        fs::create_directories(dir);
        prefs = std::make_unique<engine::PreferenceStore>(dir / "prefs.json");
        // Development settings are shared by the whole process. They are cleared before and after
        // each test so that an override cannot leak from one into another.
        engine::DevSettings::Clear();
    }
    void TearDown() override { engine::DevSettings::Clear(); }

    void Serve(int status, std::string body) {
        server.Route(CONFIG_PATH, {status, std::move(body), ""});
    }

    // A new start of the game: a fresh control on the same preferences.
    void MakeControl(std::string url = {}) {
        // The frame after Destroy lets the old control go before its successor is made, so two
        // controls never work on the preferences together.
        if (control) {
            rt.Destroy(control->gameObject());
            rt.Frame(0.1);
        }
        control = rt.CreateGameObject("remote")->AddComponent<services::RemoteConfigControl>();
        services::HttpRemoteConfigService::Settings s;
        s.url = url.empty() ? server.BaseAddress() + CONFIG_PATH : url;
        s.connectTimeoutMs = 2000;
        s.totalTimeoutMs = 300;  // the silent server's wait
        s.clock = [this] { return wallNow; };
        auto owned = std::make_unique<services::HttpRemoteConfigService>(s);
        // The raw pointer has to be taken before the move, which leaves `owned` null.
        service = owned.get();
        control->SetService(std::move(owned));
        control->SetPreferences(prefs.get());
        // The count starts again with each control, so a test reads the fetches of the current
        // start.
        fetchesDone = 0;
        control->OnFetchDone = [this] { ++fetchesDone; };
    }

    // Lets the fetch thread finish and its completion reach the main thread.
    void Settle() {
        // The wait comes before the frames. The other way round, the frames could pass while the
        // thread is still working, and its completion would stay undelivered.
        service->WaitIdle();
        rt.Advance(2, 0.1);
    }

    // The arguments follow the order of the checks. A control that has received nothing gives 1,
    // 6, 25, 1.
    void ExpectValues(int appOpen, int loadBar, int interval, int collapsible) {
        EXPECT_EQ(control->appOpenAds, appOpen);
        EXPECT_EQ(control->time_load_startapp, loadBar);
        EXPECT_EQ(control->ads_interval_android, interval);
        EXPECT_EQ(control->collap_on_off, collapsible);
    }
};

}  // namespace

TEST_F(HttpRemoteConfigTest, FirstStartWithoutNetworkKeepsTheDefaultsAndSavesNothing) {
    // Nothing listens on a closed port, so the connection fails at once and the test does not have
    // to sit out a timeout.
    MakeControl("http://127.0.0.1:" + std::to_string(LoopbackHttpServer::ClosedPort()) + "/c");
    engine::Log::StartCapture();
    control->InitializeFirebase();
    Settle();
    const std::string log = engine::Log::StopCapture();
    ExpectValues(1, 6, 25, 1);
    EXPECT_EQ(fetchesDone, 1);
    EXPECT_FALSE(control->isDataFetched);
    // The defaults must not be written as if they had been fetched, or a later start would take
    // them for saved values.
    EXPECT_FALSE(prefs->HasKey("time_load_startapp"));
    EXPECT_DOUBLE_EQ(service->GetDouble("time_load_startapp"), 6.0);  // given as defaults
    // What happened, once: the real reason, no success line and no "unknown" reason.
    const std::string failed = "info: Fetch failed from http://127.0.0.1:";
    EXPECT_NE(log.find(failed), std::string::npos) << log;
    // The first and the last match are at the same position only if the text occurs once. The
    // check above has already ruled out that it is missing.
    EXPECT_EQ(log.find("Fetch failed"), log.rfind("Fetch failed")) << log;
    EXPECT_EQ(log.find("successfully"), std::string::npos) << log;
    EXPECT_EQ(log.find("unknown reason"), std::string::npos) << log;
}

TEST_F(HttpRemoteConfigTest, SuccessfulFetchIsSavedAndTheNextStartLoadsItBeforeFetching) {
    Serve(200, R"({"time_load_startapp": 2, "ads_interval_android": 40.9, "collap_on_off": 0,
                   "someone_elses_key": "text"})");
    MakeControl();
    control->InitializeFirebase();
    Settle();
    EXPECT_TRUE(control->isDataFetched);
    // 40.9 is cut to 40, appOpenAds was not in the answer and stays 1, and the unknown key with
    // its text value does no harm.
    ExpectValues(1, 2, 40, 0);
    EXPECT_EQ(prefs->GetInt("ads_interval_android"), 40);
    EXPECT_EQ(prefs->GetInt("time_load_startapp"), 2);
    EXPECT_EQ(server.Requests().size(), 1u);

    // The second start gets status 500, so 2 and 40 can come only from the preferences.
    Serve(500, "");
    MakeControl();
    ExpectValues(1, 6, 25, 1);  // constructor values until the service is up
    control->InitializeFirebase();
    ExpectValues(1, 2, 40, 0);  // the saved ones, before the fetch has answered
    Settle();
    ExpectValues(1, 2, 40, 0);
    // Saved values do not count as fetched data.
    EXPECT_FALSE(control->isDataFetched);
}

TEST_F(HttpRemoteConfigTest, BrokenServersChangeNothingAndNeverHoldAFrame) {
    struct Case {
        const char* name;
        LoopbackHttpServer::Response response;
    };
    // The first case carries valid JSON, so its status alone must be enough to refuse it. The huge
    // body is valid JSON too, with status 200 and a string of 204,800 characters. The last case
    // sets `silent`, which leaves the request without an answer until the total timeout ends it.
    const Case cases[] = {
        {"status 500", {500, R"({"time_load_startapp": 1})", ""}},
        {"not JSON", {200, "<html>maintenance</html>", ""}},
        {"a JSON list", {200, "[1, 2, 3]", ""}},
        {"a huge body", {200, "{\"x\": \"" + std::string(200 * 1024, 'a') + "\"}", ""}},
        {"no answer at all", {200, "", "", true}},
    };
    // 3 differs from the default 6 and from the 1 in the first case's body, so the check below can
    // tell which source won.
    prefs->SetInt("time_load_startapp", 3);  // saved by an earlier run
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.Route(CONFIG_PATH, c.response);
        MakeControl();
        control->InitializeFirebase();
        // The frames run without Settle, so nothing here waits for the fetch. The Pending check
        // relies on them taking less real time than the 300 ms timeout.
        rt.Advance(3, 0.1);
        if (c.response.silent) {
            // Three frames went by while the server sat on the request.
            EXPECT_EQ(service->LastFetch().status, services::LastFetchStatus::Pending);
            EXPECT_EQ(fetchesDone, 0);
        }
        Settle();
        EXPECT_EQ(fetchesDone, 1);
        EXPECT_FALSE(control->isDataFetched);
        EXPECT_EQ(service->LastFetch().status, services::LastFetchStatus::Failure);
        ExpectValues(1, 3, 25, 1);
        EXPECT_EQ(prefs->GetInt("time_load_startapp"), 3);
    }
}

TEST_F(HttpRemoteConfigTest, ValuesOutOfAnySensibleRangeAreRefusedWithALogLine) {
    // The values are judged one by one: appOpenAds = 0 is taken although the other three are
    // refused. 1e300 has to be checked while it is still a double, because converting it to int
    // would be undefined.
    Serve(200, R"({"appOpenAds": 0, "time_load_startapp": 3600, "ads_interval_android": -5,
                   "collap_on_off": 1e300})");
    MakeControl();
    engine::Log::StartCapture();
    control->InitializeFirebase();
    Settle();
    const std::string log = engine::Log::StopCapture();
    ExpectValues(0, 6, 25, 1);
    EXPECT_NE(log.find("warning: Remote value time_load_startapp = 3600 from the service is "
                       "outside 0..30; it stays 6"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("Remote value ads_interval_android = -5"), std::string::npos) << log;
    EXPECT_NE(log.find("Remote value collap_on_off = 1e+300"), std::string::npos) << log;

    // A preference file edited by hand is held to the same ranges.
    prefs->SetInt("ads_interval_android", -1);
    Serve(500, "");
    MakeControl();
    engine::Log::StartCapture();
    control->InitializeFirebase();
    Settle();
    engine::Log::StopCapture();
    EXPECT_EQ(control->ads_interval_android, 25);
}

TEST_F(HttpRemoteConfigTest, AFailureThrottlesTheNextFetchesForAWhile) {
    Serve(500, "");
    MakeControl();
    control->InitializeFirebase();
    Settle();
    ASSERT_EQ(server.Requests().size(), 1u);

    // The server now has a good answer ready, so a value that stays at 6 shows that it was not
    // asked.
    Serve(200, R"({"time_load_startapp": 4})");
    engine::Log::StartCapture();
    control->FetchDataAsync();
    Settle();
    const std::string log = engine::Log::StopCapture();
    EXPECT_EQ(server.Requests().size(), 1u);  // the server was left alone
    EXPECT_EQ(service->LastFetch().reason, services::FetchFailureReason::Throttled);
    EXPECT_NE(log.find("Fetch throttled until "), std::string::npos) << log;
    EXPECT_EQ(control->time_load_startapp, 6);
    // A throttled fetch reports its end as well: one call for the failure and one for the refusal.
    EXPECT_EQ(fetchesDone, 2);

    // Moving the clock 61 seconds takes it past the throttle. The next fetch reaches the server as
    // its second request, and the value goes from 6 to 4.
    wallNow += std::chrono::seconds(61);
    control->FetchDataAsync();
    Settle();
    EXPECT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(control->time_load_startapp, 4);
}

TEST_F(HttpRemoteConfigTest, DependenciesThatNeverComeUpKeepTheConstructorValues) {
    // Saved values, served values and constructor values all differ here. Since 6 and 25 remain,
    // neither the load nor the fetch can have taken place.
    prefs->SetInt("time_load_startapp", 2);
    prefs->SetInt("ads_interval_android", 40);
    Serve(200, R"({"time_load_startapp": 3})");
    MakeControl();
    auto* firebase = rt.CreateGameObject("firebase")->AddComponent<services::FirebaseManager>();
    firebase->SetDependencyChecker(std::make_unique<services::LocalDependencyChecker>(false));
    engine::Log::StartCapture();
    // 700 frames of 0.1 s are 70 s of game time, enough for the manager to give up on its checks.
    rt.Advance(700, 0.1);
    engine::Log::StopCapture();
    EXPECT_FALSE(firebase->isInitialized);
    ExpectValues(1, 6, 25, 1);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpRemoteConfigTest, TheAddressChoosesTheService) {
    struct Case {
        const char* name;
        const char* setting;  // null: not given
        const char* env;      // null: unset
        bool http;
    };
    // Null and empty differ: with a null setting the environment decides, while an empty setting
    // wins over the environment and leads to the local service.
    const Case cases[] = {
        {"nothing given", nullptr, nullptr, false},
        {"the setting", "http://127.0.0.1:1/c", nullptr, true},
        {"the environment", nullptr, "https://127.0.0.1:1/c", true},
        {"an empty setting switches it off", "", "http://127.0.0.1:1/c", false},
        {"not a web address", "file:///etc/passwd", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::DevSettings::Clear();
        if (c.setting) {
            engine::DevSettings::Set(services::REMOTE_CONFIG_URL_SETTING, c.setting);
        }
        if (c.env) {
            setenv(services::REMOTE_CONFIG_URL_ENV, c.env, 1);
        } else {
            // The variable belongs to the process, so one set by an earlier case or by the shell
            // must be removed explicitly.
            unsetenv(services::REMOTE_CONFIG_URL_ENV);
        }
        engine::Log::StartCapture();
        const auto made = services::MakeRemoteConfigService();
        engine::Log::StopCapture();
        // Together the two casts also rule out a null result, which would fail one of them in each
        // case.
        EXPECT_EQ(dynamic_cast<services::HttpRemoteConfigService*>(made.get()) != nullptr, c.http);
        EXPECT_EQ(dynamic_cast<services::LocalRemoteConfigService*>(made.get()) != nullptr,
                  !c.http);
    }
    // TearDown clears the development settings but not the environment, so the variable is removed
    // here.
    unsetenv(services::REMOTE_CONFIG_URL_ENV);
}
