/*
 * Checks element lookup, pair hints, the choice of a new element and the timed offer against a
 * tiny hand-written catalogue. The fixture loads that catalogue into the config component, then
 * gives the manager a callback to a fake unlock record, so a test changes what the player owns by
 * replacing a list. Offer timing is observed only through two static events that bump counters
 * while simulated time is stepped. The config must have its tables before it is initialised, and
 * the subscriptions must end with each test.
 */
#include "game/playfield/game_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/log.h"
#include "game/content/all_config.h"

namespace Varnel {
namespace {

// Stands in for the player's record. List order is kept because the hint search depends on it, and
// the manager holds only a callback to this object, so edits to the list show up on the next
// query.
class FakeUnlocked : public IUnlockedElements {
  public:
    explicit FakeUnlocked(std::vector<std::string> initial) : ids(std::move(initial)) {}
    std::vector<std::string> UnlockedIds() const override { return ids; }
    bool IsUnlocked(std::string_view id) const override {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    // Numbered afresh from `ids` on every call: the tests replace the list at will.
    const UnlockedIdSet& UnlockedSet() const override {
        set.Clear();
        for (const std::string& id : ids) {
            set.Add(id);
        }
        return set;
    }
    std::vector<std::string> ids;
    // Mutable because a const getter refills it. Callers receive a reference to this one object,
    // so a later call changes what an earlier reference shows.
    mutable UnlockedIdSet set;
};

// Water, Fire, Earth, Steam, Lava; hot craft: Seed. Water + Earth does not combine.
ContentTables HandTables() {
    ContentTables tables;
    ElementData main;
    const std::pair<const char*, ElementInfo> elements[] = {{"B", {1, "Water", 1}},
                                                            {"C", {2, "Fire", 1}},
                                                            {"D", {3, "Earth", 1}},
                                                            {"F", {4, "Steam", 2}},
                                                            {"G", {5, "Lava", 2}}};
    for (const auto& [id, info] : elements) {
        main.elementDic.insert_or_assign(id, info);
    }
    tables.elementConfig = ElementDataSO(5, main, {});
    // Each recipe reads first, second, result and is listed under both of its ingredients, so
    // B,C,F appears under B and under C. The result A has no entry among the elements above, which
    // is why B with D yields nothing.
    tables.recipeUsedInConfig.SetRecipeData(
        RecipeUsedInInfo{{{"B", "B,C,F;B,D,A"}, {"C", "B,C,F;D,C,G"}, {"D", "B,D,A;D,C,G"}}});
    ElementData hot;
    // This id exists only in the hot table and the main ids are absent from it, so a lookup in the
    // wrong table gives null instead of a plausible name.
    hot.elementDic.insert_or_assign("HB", ElementInfo{9, "Seed", 1});
    tables.hotModeElementConfig.SetElementData(hot);
    return tables;
}

class GameManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        config->SetTables(HandTables());
        ASSERT_TRUE(config->Init());
        manager->SetUnlockedElements([this] { return &unlocked; });
        startToken = GameManager::OnStartShowNewElement.Subscribe([this] { ++starts; });
        endToken = GameManager::OnEndShowNewElement.Subscribe([this] { ++ends; });
    }
    void TearDown() override {
        // The events are static and outlive the fixture, while the handlers capture this; left
        // subscribed, they would write to a destroyed object when a later test raises the event.
        GameManager::OnStartShowNewElement.Unsubscribe(startToken);
        GameManager::OnEndShowNewElement.Unsubscribe(endToken);
    }

    void AdvanceSeconds(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest whole frame: 119.5 seconds gives 239
        // frames of half a second.
        runtime.Advance(static_cast<int>(seconds / 0.5 + 0.5), 0.5);
    }

    std::string NameOf(const ElementInfo* info) const { return info ? info->name : "null"; }

    // Must stay declared before the two components, whose initialisers create their objects
    // through it.
    engine::Runtime runtime;
    AllConfig* config = runtime.CreateGameObject("AllConfig")->AddComponent<AllConfig>();
    GameManager* manager = runtime.CreateGameObject("GameManager")->AddComponent<GameManager>();
    FakeUnlocked unlocked{{"B", "C", "D"}};
    int starts = 0;
    int ends = 0;
    engine::Event<>::Token startToken = 0;
    engine::Event<>::Token endToken = 0;
};

TEST_F(GameManagerTest, ElementInfoComesFromTheTableOfTheMode) {
    const std::tuple<EGameMode, const char*, std::string> cases[] = {
        {EGameMode::None, "B", "Water"},     {EGameMode::Endless, "F", "Steam"},
        {EGameMode::Challenge, "G", "Lava"}, {EGameMode::HotMode, "HB", "Seed"},
        {EGameMode::HotMode, "B", "null"},   {EGameMode::None, "HB", "null"},
        {EGameMode::Endless, "Z", "null"},   {static_cast<EGameMode>(7), "B", "null"}};
    for (const auto& [mode, id, name] : cases) {
        manager->CurGameMode = mode;
        EXPECT_EQ(NameOf(manager->GetElementInfo(id)), name) << id << " in mode " << int(mode);
    }
}

TEST_F(GameManagerTest, HintNamesTheFirstPairThatMakesSomethingNew) {
    const ElementInfo* a = nullptr;
    const ElementInfo* b = nullptr;
    const ElementInfo* result = nullptr;
    ASSERT_TRUE(manager->Get2ElementHint(a, b, result));
    EXPECT_EQ(NameOf(a) + "+" + NameOf(b) + "=" + NameOf(result), "Water+Fire=Steam");

    // Starting from Earth, the pair with Fire makes Lava. Water with Fire would also be new, but
    // it comes later in this order.
    unlocked.ids = {"D", "C", "B"};  // unlock order decides
    ASSERT_TRUE(manager->Get2ElementHint(a, b, result));
    EXPECT_EQ(NameOf(a) + "+" + NameOf(b) + "=" + NameOf(result), "Earth+Fire=Lava");

    manager->CurGameMode = EGameMode::HotMode;  // the hint always reads the main tables
    // Steam is now owned, so Water with Fire no longer counts and the search moves on to Lava.
    unlocked.ids = {"B", "C", "D", "F"};
    ASSERT_TRUE(manager->Get2ElementHint(a, b, result));
    EXPECT_EQ(NameOf(result), "Lava");
}

TEST_F(GameManagerTest, NoHintWithoutANewResult) {
    const std::vector<std::vector<std::string>> cases = {
        {"B"},                       // one element
        {"B", "D"},                  // only the "A" result
        {"B", "C", "D", "F", "G"}};  // everything made already
    for (const auto& ids : cases) {
        unlocked.ids = ids;
        // All three pointers start non-null so that the check below proves a failed search clears
        // them.
        const ElementInfo* a = &config->ElementConfig().ElementData().elementDic.at("B");
        const ElementInfo* b = a;
        const ElementInfo* result = a;
        EXPECT_FALSE(manager->Get2ElementHint(a, b, result)) << ids.size();
        EXPECT_TRUE(!a && !b && !result);
    }
}

TEST_F(GameManagerTest, NewElementIsAlwaysALockedOneAndNoneWhenAllAreUnlocked) {
    engine::Random::Seed(3);
    manager->CurGameMode = EGameMode::HotMode;  // the offer is always from the main catalogue
    std::set<std::string> offered;
    for (int i = 0; i < 200; ++i) {
        std::string id;
        const ElementInfo* info = nullptr;
        ASSERT_TRUE(manager->GetNewElement(id, info));
        ASSERT_NE(info, nullptr);
        offered.insert(id);
    }
    // Equality checks both directions: no owned id was ever offered, and both locked ones were
    // reached.
    EXPECT_EQ(offered, (std::set<std::string>{"F", "G"}));

    unlocked.ids = {"B", "C", "D", "F", "G"};
    // The old value shows that a failed call empties the id instead of leaving it alone.
    std::string id = "stale";
    const ElementInfo* info = nullptr;
    EXPECT_FALSE(manager->GetNewElement(id, info));
    EXPECT_TRUE(id.empty());
    EXPECT_EQ(info, nullptr);
}

TEST_F(GameManagerTest, RandomKeyDrawsEveryElement) {
    engine::Random::Seed(5);
    std::set<std::string> drawn;
    for (int i = 0; i < 200; ++i) {
        drawn.insert(manager->GetRandomElementKey());
    }
    // B, C and D are owned, yet expected here: unlike the new element offer, this draw ignores the
    // unlock record.
    EXPECT_EQ(drawn, (std::set<std::string>{"B", "C", "D", "F", "G"}));
}

TEST_F(GameManagerTest, WithoutThePlayerRecordNothingIsOffered) {
    // The callback itself is still set but returns null, so the manager has to check the result
    // and not just the callback.
    manager->SetUnlockedElements([] { return static_cast<const IUnlockedElements*>(nullptr); });
    std::string id;
    const ElementInfo* info = nullptr;
    const ElementInfo* other = nullptr;
    engine::Log::StartCapture();
    EXPECT_FALSE(manager->GetNewElement(id, info));
    EXPECT_FALSE(manager->Get2ElementHint(info, other, other));
    EXPECT_NE(engine::Log::StopCapture().find("unlocked elements are not available"),
              std::string::npos);
}

TEST_F(GameManagerTest, OfferShowsForFiveSecondsAfterEveryHundredTwentySeconds) {
    manager->StartNewElement();
    EXPECT_EQ(manager->newElementState, NewElementState::Non_Exist);
    AdvanceSeconds(119.5);
    EXPECT_EQ(starts, 0);
    AdvanceSeconds(0.5);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(manager->newElementState, NewElementState::Exist);
    AdvanceSeconds(4.5);
    EXPECT_EQ(ends, 0);
    AdvanceSeconds(0.5);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(manager->newElementState, NewElementState::Non_Exist);
    // The next wait counts from the end of the show phase, so the second offer comes 245 seconds
    // after the start, not 240.
    AdvanceSeconds(120);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(ends, 1);
}

TEST_F(GameManagerTest, TakingTheOfferEndsItAtOnceAndRestartsTheWait) {
    manager->StartNewElement();
    // The offer appeared at 120 seconds, so this stops one second into its five-second show phase.
    AdvanceSeconds(121);
    ASSERT_EQ(starts, 1);
    manager->ForceEndNewElement(true);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(manager->newElementState, NewElementState::Non_Exist);
    AdvanceSeconds(119.5);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);  // the cut show phase never ends a second time
    AdvanceSeconds(0.5);
    EXPECT_EQ(starts, 2);

    manager->ForceEndNewElement(false);
    // Long enough for a surviving cycle to show itself, since a fresh wait would end after 120
    // seconds.
    AdvanceSeconds(300);
    EXPECT_EQ(starts, 2);  // no restart: the cycle has stopped
}

TEST_F(GameManagerTest, WaitStandsStillWhileTheGameIsPausedAndRestartingKeepsOneCycle) {
    manager->StartNewElement();
    AdvanceSeconds(60);
    // The 60 seconds already waited are dropped. Had the first cycle survived, it would raise its
    // offer 60 seconds into the running time below, and the count would no longer be zero at
    // 119.5.
    manager->StartNewElement();  // the endless screen opened again
    runtime.clock().SetTimeScale(0);
    AdvanceSeconds(500);
    EXPECT_EQ(starts, 0);
    runtime.clock().SetTimeScale(1);
    AdvanceSeconds(119.5);
    EXPECT_EQ(starts, 0);
    AdvanceSeconds(0.5);
    EXPECT_EQ(starts, 1);
}

}  // namespace
}  // namespace Varnel
