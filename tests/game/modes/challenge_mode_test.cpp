// The challenge mode on the real catalogue and level table, on the hand-stepped clock:
// the attempt record, the countdown, the booster and revive, and win and loss.

#include "game/modes/challenge_mode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/views/base_ui_view.h"
#include "framework/views/ui_manager.h"
#include "framework/views/view_registry.h"
#include "game/content/view_ids.h"
#include "game/playfield/playfield_fixture.h"

namespace Varnel {
namespace {

using EState = ChallengeMode::EState;

// Adds bare views for the two result popups and listeners on three events. `times` keeps each
// raised time cut to a whole second. `log` and `events` belong to the base fixture, so entries
// added here line up with those it records and their order can be compared.
class ChallengeModeTest : public testing::PlayfieldFixture {
  protected:
    static inline const std::vector<std::string> POPUPS{ViewIds::CHALLENGE_MODE_WIN_POPUP_UI,
                                                        ViewIds::CHALLENGE_MODE_LOSE_POPUP_UI};

    void SetUp() override {
        PlayfieldFixture::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so the failure has
        // to be checked before using what it builds.
        if (HasFatalFailure()) {
            return;
        }
        // A plain BaseUIView is enough, because the tests ask only whether a popup is shown.
        for (const std::string& id : POPUPS) {
            Korvane::ViewRegistry::I()->Register<Korvane::BaseUIView>(
                id, Korvane::EUILayer::Popup,
                [](engine::GameObject& root) { return root.AddComponent<Korvane::BaseUIView>(); });
        }
        views = Main("UIManager")->AddComponent<Korvane::UIManager>();
        prefs.DeleteAll();  // the once-only "level passed" markers of earlier runs
        timeToken = ChallengeMode::OnTimeChanged.Subscribe(
            [this](float t) { times.push_back(static_cast<int>(t)); });
        listToken = ChallengeMode::OnNewElementUnlocked.Subscribe(
            [this] { log.push_back("new in attempt"); });
        // The level is read when the event arrives, so the entry holds the value already saved by
        // then.
        levelToken = MinigameSaveData::OnCurLevelChanged.Subscribe(
            [this] { events.push_back("saved level " + std::to_string(challenge->CurLevel())); });
        // A null pointer stays null through the cast, so the assertion after it still catches a
        // missing mode.
        mode = static_cast<ChallengeMode*>(controller->ChallengeMode());
        ASSERT_NE(mode, nullptr) << "the play field has a challenge mode";
        Frame();
    }

    // The events are static and the callbacks hold `this`, so they must be unsubscribed before the
    // fixture goes away.
    void TearDown() override {
        ChallengeMode::OnTimeChanged.Unsubscribe(timeToken);
        ChallengeMode::OnNewElementUnlocked.Unsubscribe(listToken);
        MinigameSaveData::OnCurLevelChanged.Unsubscribe(levelToken);
        for (const std::string& id : POPUPS) {
            Korvane::ViewRegistry::I()->Unregister(id);
        }
        PlayfieldFixture::TearDown();
    }

    // Enters the mode at `level` and starts the clock, as the challenge screen does.
    void Play(int level = 1) {
        // The level is saved before the mode changes, because entering the mode builds the attempt
        // from it. The lists are cleared last so that a test sees only what happens after the
        // start; otherwise the "saved level" entry from this very call would come first in
        // `events`.
        challenge->SetCurLevel(level);
        controller->ChangeGameMode(EGameMode::Challenge);
        mode->StartCountdown();
        times.clear();
        events.clear();
    }
    const ChallengeMode::ChallengeSessionData& Session() const { return mode->SessionData(); }
    const MinigameConfigData& Level(int level) const {
        return config->MinigameConfigDic().at(level);
    }
    // Crafts a level's last hint step: its result is the level's target.
    void CraftTarget(int level) {
        // `at` throws for a level outside the table, so callers pass one that the table holds.
        const RecipeElement& last = Level(level).HintStepList.back();
        controller->CombineElement(Spawn(last.ElementList[0], {-3.0f, 4.0f}),
                                   Spawn(last.ElementList[1], {0.0f, 0.0f}));
    }
    bool IsShown(const std::string& id) const { return views->IsSpecificViewShown(id); }

    Korvane::UIManager* views = nullptr;
    ChallengeMode* mode = nullptr;
    std::vector<int> times;
    engine::Event<float>::Token timeToken = 0;
    engine::Event<>::Token listToken = 0;
    engine::Event<>::Token levelToken = 0;
};

// Level 2 is used because an attempt that ignored the saved level and began at 1 would then fail
// the checks.
TEST_F(ChallengeModeTest, EnteringBuildsTheAttemptFromTheSavedLevel) {
    Play(2);
    EXPECT_EQ(Session().level, 2);
    EXPECT_EQ(Session().time, ChallengeMode::INIT_TIME);
    EXPECT_EQ(Session().targetElementId, Level(2).targetElementId);
    EXPECT_EQ(Session().elementList, Level(2).elementIdList);
    EXPECT_EQ(Session().state, EState::Playing);
    EXPECT_FALSE(Session().usedAddTimeBooster);
    EXPECT_EQ(mode->GetListStep(), Level(2).HintStepList);
    EXPECT_EQ(mode->TargetElementId(), Level(2).targetElementId);
}

// Only active children are counted, so dots that are switched off but still under the holder do
// not matter. The second and third entries must leave the same count as the first.
TEST_F(ChallengeModeTest, EnteringAgainKeepsOneSetOfDots) {
    const auto dots = [] {
        const engine::GameObject* holder = DotAnimationController::I()->TfDotHolder();
        return std::count_if(holder->Children().begin(), holder->Children().end(),
                             [](const auto& dot) { return dot->activeSelf(); });
    };
    Play(1);
    const auto first = dots();
    ASSERT_GT(first, 0);
    Play(2);
    Play(2);
    EXPECT_EQ(dots(), first);
}

// From 60, three seconds raise 59, 58 and 57. Two paused seconds leave 57, and one more after the
// restart gives 56.
TEST_F(ChallengeModeTest, TheClockTicksInWholeGameSecondsAndStopsWhileTimeStands) {
    Play();
    Seconds(3.0);
    EXPECT_EQ(times, (std::vector<int>{59, 58, 57}));
    mode->PauseCountdown();
    Seconds(2.0);
    EXPECT_EQ(Session().time, 57.0f);
    mode->StartCountdown();
    Seconds(1.0);
    EXPECT_EQ(Session().time, 56.0f);
}

// Going from 1 to 0 notifies listeners twice with the same value, so a listener must cope with a
// repeated zero. `times` is cleared just before that second to leave only those two entries.
TEST_F(ChallengeModeTest, TheLastSecondRaisesZeroTwiceAndLosesWithThePiecesKept) {
    Play();
    Seconds(59.0);
    ASSERT_EQ(Session().time, 1.0f);
    ElementObject* piece = Spawn(Session().elementList[0], {1.0f, 1.0f});
    times.clear();
    Seconds(1.0);
    EXPECT_EQ(times, (std::vector<int>{0, 0}));
    EXPECT_EQ(Session().state, EState::Lose);
    EXPECT_TRUE(IsShown(ViewIds::CHALLENGE_MODE_LOSE_POPUP_UI));
    EXPECT_EQ(controller->Pieces(), std::vector<ElementObject*>{piece});
    EXPECT_EQ(challenge->CurLevel(), 1) << "a loss keeps the level";
    Seconds(2.0);
    EXPECT_EQ(times.size(), 2u) << "the clock stopped";
}

// The numbers run 60 - 48 = 12, then 12 + 30 = 42, then 41 after one tick, and 41 more seconds
// bring the loss.
TEST_F(ChallengeModeTest, TheBoosterAddsThirtySecondsAndAReviveRestoresSixtyAndTheBooster) {
    Play();
    Seconds(48.0);
    ASSERT_EQ(Session().time, 12.0f);
    mode->UseAddTimeBooster();
    EXPECT_EQ(Session().time, 42.0f);
    EXPECT_EQ(times.back(), 42);
    EXPECT_TRUE(Session().usedAddTimeBooster);
    Seconds(1.0);
    EXPECT_EQ(Session().time, 41.0f) << "the next tick counts down from the raised time";

    Seconds(41.0);
    ASSERT_EQ(Session().state, EState::Lose);
    // Cleared after the loss, so the level_fail entry found below comes from Revive and not from
    // the clock running out.
    events.clear();
    mode->Revive();
    EXPECT_EQ(Session().state, EState::Playing);
    EXPECT_EQ(Session().time, 60.0f);
    EXPECT_EQ(times.back(), 60);
    EXPECT_FALSE(Session().usedAddTimeBooster);
    EXPECT_EQ(events, (std::vector<std::string>{"level_fail level=1"}));
    Seconds(2.0);
    EXPECT_EQ(Session().time, 60.0f) << "a revive leaves the restart to the screen";
    mode->StartCountdown();
    Seconds(1.0);
    EXPECT_EQ(Session().time, 59.0f);
}

// The 70 seconds outlast the 57 still on the clock, so a countdown left running would reach zero
// and show the lose popup.
TEST_F(ChallengeModeTest, LeavingMidCountdownLosesNothing) {
    Play();
    Seconds(3.0);
    controller->ChangeGameMode(EGameMode::Endless);
    times.clear();
    Seconds(70.0);
    EXPECT_TRUE(times.empty());
    EXPECT_EQ(Session().state, EState::Playing);
    EXPECT_FALSE(IsShown(ViewIds::CHALLENGE_MODE_LOSE_POPUP_UI));
}

// The extra piece takes no part in the combination, so an empty field shows that the win cleared
// it too, not just the two pieces that were merged.
TEST_F(ChallengeModeTest, CraftingTheTargetWinsOnceAndAdvancesTheLevelAfterTheEvent) {
    Play();
    Spawn(Session().elementList[0], {2.0f, 2.0f});
    CraftTarget(1);
    EXPECT_EQ(Session().state, EState::Win);
    EXPECT_EQ(PieceCount(), 0u) << "a win clears the field";
    EXPECT_TRUE(user->IsUnlocked(Session().targetElementId));
    EXPECT_EQ(challenge->CurLevel(), 2);
    // The analytics event names the level won, before the saved level moves on.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "level_pass level=1");
    EXPECT_EQ(events[1], "saved level 2");
    EXPECT_TRUE(IsShown(ViewIds::CHALLENGE_MODE_WIN_POPUP_UI));
    // A second target in the same attempt does not win again.
    CraftTarget(1);
    // The session is still the one already won, and a second win would have moved the saved level
    // on to 3.
    EXPECT_EQ(challenge->CurLevel(), 2);
}

// One second is left when the target is made, so waiting two would carry a running clock past zero
// and turn the win into a loss.
TEST_F(ChallengeModeTest, AWinOnTheLastTickStaysAWin) {
    Play();
    Seconds(59.0);
    ASSERT_EQ(Session().time, 1.0f);
    CraftTarget(1);
    Seconds(2.0);
    EXPECT_EQ(Session().state, EState::Win);
    EXPECT_FALSE(IsShown(ViewIds::CHALLENGE_MODE_LOSE_POPUP_UI));
    EXPECT_EQ(challenge->CurLevel(), 2);
}

TEST_F(ChallengeModeTest, CraftedElementsJoinTheAttemptOnceAndStayOutOfTheRecord) {
    Play(3);
    // Two starting elements that make something other than the target, new to the player.
    const RecipeDic& recipes = config->RecipeUsedInConfig().RecipeData().recipeDic;
    std::string first, second, made;
    for (const std::string& a : Define::TIER_1_ELEMENTS) {
        for (const std::string& b : Define::TIER_1_ELEMENTS) {
            const auto result = RecipeHelper::GetRecipeResult(a, b, recipes);
            // The empty check keeps the first pair found while the loops run on. IsCombination
            // comes before the dereference because the lookup may return nullopt. The result must
            // still be locked, or the check at the end that it was not unlocked would prove
            // nothing.
            if (made.empty() && RecipeHelper::IsCombination(result) &&
                *result != Session().targetElementId && !user->IsUnlocked(*result)) {
                first = a, second = b, made = *result;
            }
        }
    }
    ASSERT_FALSE(made.empty());
    const size_t size = Session().elementList.size();
    // The same element is made twice. The list grows by one, and the log has a single "new in
    // attempt", placed ahead of the first "combine", but a "combine" for each round.
    for (int i = 0; i < 2; ++i) {
        controller->CombineElement(Spawn(first, {-3.0f, 4.0f}), Spawn(second, {0.0f, 0.0f}));
    }
    EXPECT_EQ(Session().elementList.size(), size + 1);
    EXPECT_EQ(Session().elementList.back(), made);
    EXPECT_EQ(log, (std::vector<std::string>{"new in attempt", "combine", "combine"}));
    EXPECT_FALSE(user->IsUnlocked(made)) << "an attempt's element is not unlocked for good";
    EXPECT_EQ(Session().state, EState::Playing);
}

// The recipe C and D is stored by hand before the win, so a win that recorded its own ingredients
// over it would show up in the final comparison.
TEST_F(ChallengeModeTest, ATargetUnlockedBeforeKeepsItsRecordedRecipe) {
    const std::string target = Level(1).targetElementId;
    user->SaveRecipe(target, "C", "D");
    Play();
    CraftTarget(1);
    EXPECT_EQ(Session().state, EState::Win);
    std::string id1, id2;
    user->GetCombinationRecipe(target, id1, id2);
    EXPECT_EQ(id1 + "+" + id2, "C+D");
}

// The level played and the level saved differ here. With a table of 10 levels the saved level is
// 15, the attempt uses a level from the table, and the win saves 16. The target therefore has to
// be crafted from `played`, while the analytics event names the saved level.
TEST_F(ChallengeModeTest, ASavedLevelPastTheTablePlaysATableLevelAndStillAdvances) {
    const int past = static_cast<int>(config->MinigameConfigDic().size()) + 5;
    ASSERT_FALSE(config->MinigameConfigDic().contains(past));
    Play(past);
    ASSERT_TRUE(config->MinigameConfigDic().contains(Session().level));
    const int played = Session().level;
    CraftTarget(played);
    EXPECT_EQ(Session().state, EState::Win);
    EXPECT_EQ(challenge->CurLevel(), past + 1);
    EXPECT_EQ(events[0], "level_pass level=" + std::to_string(past));
}

}  // namespace
}  // namespace Varnel
