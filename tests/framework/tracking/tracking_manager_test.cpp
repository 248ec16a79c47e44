/*
 * Checks how the tracking manager finds its adapters, initialises them and passes events on, using
 * fake adapters that write readable lines to one shared log. Setup puts one adapter on the
 * manager's own object and one on a child, then adds the manager. An event travels from the
 * manager through an initialised adapter to its SDK hooks, which prefix the line with the
 * adapter's tag. The switch that silences tracking is static, so teardown has to reset it.
 */
#include "framework/tracking/tracking_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"

using namespace Korvane;

namespace {

// An adapter that comes up on Init and records what reaches its network.
class RecordingAdapter : public TrackingAdapterBase {
  public:
    RecordingAdapter(ETrackingAdapterType type, std::vector<std::string>& log)
        : type_(type), log_(log) {}
    ETrackingAdapterType AdapterType() const override { return type_; }
    // Marks the adapter ready at once, with no network to wait for. The counter tells a skipped
    // Init from a repeated one.
    void Init(std::shared_ptr<TrackingAdapterConfig> config) override {
        TrackingAdapterBase::Init(std::move(config));
        ++inits;
        IsInitialized = true;
    }
    int inits = 0;

  protected:
    void TrackEventSDK(const std::string& name) override { log_.push_back(Tag() + name); }
    // Appends the parameters in the container's own order as " key=value". A double goes through
    // std::to_string, which prints six decimals, so 0.5 becomes 0.500000; anything else is read as
    // a string.
    void TrackEventSDK(const std::string& name, const TrackingParameters& p) override {
        std::string line = Tag() + name;
        for (const auto& [key, value] : p) {
            line += " " + key + "=" +
                    (std::holds_alternative<double>(value) ? std::to_string(std::get<double>(value))
                                                           : std::get<std::string>(value));
        }
        log_.push_back(line);
    }

  private:
    std::string Tag() const { return type_ == ETrackingAdapterType::AppsFlyer ? "af:" : "fb:"; }
    ETrackingAdapterType type_;
    // Borrowed from the fixture, so the log must outlive the adapter.
    std::vector<std::string>& log_;
};

struct TrackingTest : ::testing::Test {
    // Declared before the runtime and therefore destroyed after it, which keeps the adapters'
    // references valid during teardown.
    std::vector<std::string> log;
    engine::Runtime rt;
    engine::GameObject* root = rt.CreateGameObject("tracking");
    RecordingAdapter* firebase = nullptr;
    RecordingAdapter* appsflyer = nullptr;
    TrackingManager* manager = nullptr;

    void SetUp() override {
        firebase =
            root->AddComponent<RecordingAdapter>(ETrackingAdapterType::FirebaseAnalytics, log);
        appsflyer = rt.CreateGameObject("af", root)
                        ->AddComponent<RecordingAdapter>(ETrackingAdapterType::AppsFlyer, log);
        manager = root->AddComponent<TrackingManager>();
    }
    // Left on, the switch would silence the tests that run later in the same process.
    void TearDown() override { TrackingManager::noTrackingOverride = false; }
};

}  // namespace

TEST_F(TrackingTest, AdaptersOnTheObjectAndBelowRegisterByType) {
    EXPECT_EQ(manager->AdapterDic.size(), 2u);
    TrackingAdapterBase* found = nullptr;
    EXPECT_TRUE(manager->TryGetAdapter(ETrackingAdapterType::AppsFlyer, found));
    EXPECT_EQ(found, appsflyer);
    // None works as a wildcard here and still yields an adapter.
    EXPECT_TRUE(manager->TryGetAdapter(ETrackingAdapterType::None, found));
    EXPECT_EQ(found, firebase);  // the first by type order
}

TEST_F(TrackingTest, EventsReachOnlyInitialisedAdaptersAndTheChosenOne) {
    // An event sent before Init is dropped, not queued: the log checked at the end starts with
    // level_up.
    manager->TrackEvent("too_early");
    EXPECT_TRUE(log.empty());
    manager->Init();
    manager->Init();  // every-adapter Init skips adapters already up
    EXPECT_EQ(firebase->inits, 1);
    manager->Init(nullptr, ETrackingAdapterType::AppsFlyer);  // a specific one always re-inits
    // One Init came from the first call for all adapters, the second from the call that names this
    // one.
    EXPECT_EQ(appsflyer->inits, 2);

    manager->TrackEvent("level_up");
    manager->TrackEvent("purchase", ETrackingAdapterType::AppsFlyer);
    EXPECT_EQ(log, (std::vector<std::string>{"fb:level_up", "af:level_up", "af:purchase"}));
}

TEST_F(TrackingTest, AdImpressionCarriesTheRecordAndTheSwitchTurnsEverythingOff) {
    manager->Init();
    manager->TrackAdImpression({"AppLovin", "admob", "unit1", "INTER", 0.5, "USD"},
                               ETrackingAdapterType::FirebaseAnalytics);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0],
              "fb:ad_impression ad_format=INTER ad_platform=AppLovin ad_source=admob "
              "ad_unit_name=unit1 currency=USD value=0.500000");
    TrackingManager::noTrackingOverride = true;
    manager->TrackEvent("ignored");
    EXPECT_EQ(log.size(), 1u);
}
