/*
 * Checks how the remote config control combines its built-in defaults, saved preferences, fetched
 * values and development overrides. The local service reads a JSON file in the test's directory as
 * its server: Serve writes it, and a missing file is an unreachable server. A test makes the
 * control, calls InitializeFirebase and then Settle, since the fetch ends on another thread. The
 * last two tests leave the initialising to FirebaseManager, once with its dependencies present and
 * once without.
 */
#include "services/remote_config/remote_config_control.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/app/dev_settings.h"
#include "engine/core/runtime.h"
#include "engine/prefs/preference_store.h"
#include "services/remote_config/firebase_manager.h"
#include "services/remote_config/local_remote_config_service.h"

namespace fs = std::filesystem;

namespace {

struct RemoteConfigTest : ::testing::Test {
    fs::path dir = fs::path(ELEMIX_TEST_TMP) / "remote-config" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
    engine::Runtime rt;
    std::unique_ptr<engine::PreferenceStore> prefs;
    // The service belongs to the control, so this pointer is valid until that control is
    // destroyed.
    services::LocalRemoteConfigService* service = nullptr;
    services::RemoteConfigControl* control = nullptr;

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
        prefs = std::make_unique<engine::PreferenceStore>(dir / "prefs.json");
        engine::DevSettings::Clear();
    }
    void TearDown() override { engine::DevSettings::Clear(); }

    // A previous control is not removed here. Tests that start twice destroy the old one and run a
    // frame first.
    void MakeControl(bool throttle = false) {
        engine::GameObject* go = rt.CreateGameObject("remote");
        control = go->AddComponent<services::RemoteConfigControl>();
        services::LocalRemoteConfigService::Settings s;
        s.serverFile = dir / "server.json";
        s.latencySeconds = 0.0;
        s.throttle = throttle;
        auto owned = std::make_unique<services::LocalRemoteConfigService>(s);
        service = owned.get();
        control->SetService(std::move(owned));
        control->SetPreferences(prefs.get());
    }

    // The temporary stream closes at the end of the statement, so the file is complete before a
    // fetch can read it. An older file is overwritten.
    void Serve(const std::string& json) { std::ofstream(dir / "server.json") << json; }

    // Lets the fetch thread finish and its completion reach the main thread.
    void Settle() {
        service->WaitIdle();
        rt.Advance(2, 0.1);
    }
};

}  // namespace

TEST_F(RemoteConfigTest, NoNetworkFirstStartKeepsDefaultsAndSavesNothing) {
    MakeControl();
    control->InitializeFirebase();
    Settle();
    // Being initialised and having data are separate states: the service is up although the fetch
    // brought nothing.
    EXPECT_TRUE(control->isFirebaseInitialized);
    EXPECT_FALSE(control->isDataFetched);
    EXPECT_EQ(control->appOpenAds, 1);
    EXPECT_EQ(control->time_load_startapp, 6);
    EXPECT_EQ(control->ads_interval_android, 25);
    EXPECT_EQ(control->collap_on_off, 1);
    EXPECT_FALSE(prefs->HasKey("time_load_startapp"));
    EXPECT_DOUBLE_EQ(service->GetDouble("ads_interval_android"), 25.0);  // handed over as defaults
}

// Readers get the control's values while it lives, the built-in defaults without it.
TEST_F(RemoteConfigTest, RemoteValuesAreTheControlsOrTheBuiltInDefaults) {
    const auto fields = [](const services::RemoteTuning& t) {
        return std::vector<int>{t.appOpenAds, t.time_load_startapp, t.ads_interval_android,
                                t.collap_on_off, t.collap_capping};
    };
    const std::vector<int> builtIn{1, 6, 25, 1, 1};
    EXPECT_EQ(fields(services::RemoteValues()), builtIn);

    MakeControl();
    // The control is converted to its base before the comparison, as the addresses compared must
    // be those of the same subobject. Equal addresses mean readers see the control itself, so the
    // writes below need no further step to reach them.
    EXPECT_EQ(&services::RemoteValues(), static_cast<const services::RemoteTuning*>(control));
    control->appOpenAds = 0;
    control->time_load_startapp = 2;
    control->ads_interval_android = 40;
    control->collap_on_off = 0;
    control->collap_capping = 9;
    // Each of the five numbers differs from its built-in value, so a field that still came from
    // the defaults would be noticed.
    EXPECT_EQ(fields(services::RemoteValues()), (std::vector<int>{0, 2, 40, 0, 9}));

    rt.Destroy(control->gameObject());
    rt.Frame(0.1);
    EXPECT_EQ(fields(services::RemoteValues()), builtIn)
        << "a stand-in the control's values never reach";
}

TEST_F(RemoteConfigTest, SuccessfulFetchTruncatesSavesAndSeedsTheNextStart) {
    Serve(R"({"ads_interval_android": 40.9, "time_load_startapp": 3, "collap_on_off": 0})");
    MakeControl();
    int done = 0;
    control->OnFetchDone = [&] { ++done; };
    control->InitializeFirebase();
    Settle();
    EXPECT_TRUE(control->isDataFetched);
    EXPECT_EQ(done, 1);
    // The fraction is dropped, not rounded: 40.9 becomes 40, and 40 is also what gets saved.
    EXPECT_EQ(control->ads_interval_android, 40);
    EXPECT_EQ(control->time_load_startapp, 3);
    EXPECT_EQ(control->collap_on_off, 0);
    EXPECT_EQ(control->appOpenAds, 1);  // not served: the default stays
    EXPECT_EQ(prefs->GetInt("ads_interval_android"), 40);

    // Next start, server unreachable: the saved values apply once the service is up.
    fs::remove(dir / "server.json");
    // The first control must be gone before the next start. Its callback also refers to `done`,
    // which is local to this test.
    rt.Destroy(control->gameObject());
    rt.Frame(0.1);
    MakeControl();
    // The preferences already hold 40 at this point, so 25 shows that making the control does not
    // load them.
    EXPECT_EQ(control->ads_interval_android, 25);  // constructor value before initialising
    control->InitializeFirebase();
    Settle();
    EXPECT_EQ(control->ads_interval_android, 40);
    EXPECT_EQ(control->time_load_startapp, 3);
}

TEST_F(RemoteConfigTest, ThrottledOrBrokenFetchKeepsValuesAndStillReportsDone) {
    // The first pass throttles with no server file present, and the second lets the fetch through
    // to a file that does not parse.
    for (bool throttle : {true, false}) {
        if (!throttle) {
            Serve("not json");
        }
        MakeControl(throttle);
        int done = 0;
        control->OnFetchDone = [&] { ++done; };
        control->InitializeFirebase();
        Settle();
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(control->isDataFetched);
        EXPECT_EQ(control->time_load_startapp, 6);
        // The callback holds a reference to this pass's `done`, so the control is destroyed before
        // that variable goes out of scope.
        rt.Destroy(control->gameObject());
        rt.Frame(0.1);
    }
}

TEST_F(RemoteConfigTest, DevelopmentOverrideWinsOverSavedAndFetchedValues) {
    // The override is set before the control is made, because it must already show before anything
    // is initialised. Its value 0 also proves that a zero is not taken for a missing setting.
    engine::DevSettings::Set("time_load_startapp", "0");
    Serve(R"({"time_load_startapp": 9})");
    MakeControl();
    EXPECT_EQ(control->time_load_startapp, 0);
    control->InitializeFirebase();
    Settle();
    EXPECT_EQ(control->time_load_startapp, 0);
}

TEST_F(RemoteConfigTest, FirebaseManagerStartsRemoteConfigOnceDependenciesAreThere) {
    Serve(R"({"appOpenAds": 0})");
    MakeControl();
    auto* firebase = rt.CreateGameObject("firebase")->AddComponent<services::FirebaseManager>();
    // The frames must come before Settle. Until the manager has seen its dependencies and started
    // the control, there is no fetch to wait for.
    rt.Advance(3, 0.1);
    Settle();
    EXPECT_TRUE(firebase->isInitialized);
    EXPECT_EQ(firebase->dependencyStatus, "Available");
    EXPECT_EQ(control->appOpenAds, 0);
}

TEST_F(RemoteConfigTest, FirebaseManagerGivesUpAfterSixtyChecks) {
    MakeControl();
    auto* firebase = rt.CreateGameObject("firebase")->AddComponent<services::FirebaseManager>();
    firebase->SetDependencyChecker(std::make_unique<services::LocalDependencyChecker>(false));
    // 700 frames of 0.1 s make 70 s, yet `time` ends at 60. The count therefore stops when the
    // manager gives up and does not run on for the last 10 s.
    rt.Advance(700, 0.1);
    EXPECT_FALSE(firebase->isInitialized);
    EXPECT_FLOAT_EQ(firebase->time, 60.0f);
    EXPECT_FALSE(control->isFirebaseInitialized);
    EXPECT_EQ(control->time_load_startapp, 6);
}
