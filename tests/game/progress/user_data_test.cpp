/*
 * Checks the saved player record by feeding JSON text to SetData, changing the record through its
 * own methods, and comparing the text that comes back out. The record raises static events, so a
 * small listener collects them into one list where both their order and their absence can be
 * compared. The shared record begins each case as a new player with its changed mark cleared,
 * while cases about loading build records of their own. Calls expected to complain run between the
 * start and stop of a log capture, and the captured text is searched for the message.
 */
#include "game/progress/user_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/log.h"
#include "game/content/define.h"
#include "progress_fixture.h"

namespace Varnel::testing {
namespace {

// Every event of the player record, in the order raised.
class UserEventLog {
  public:
    // The events belong to the class and not to one record, so this listener hears whichever
    // record raises them. It has to exist before the call under observation, because nothing
    // raised earlier is replayed.
    UserEventLog() {
        _tokens[0] = UserData::OnNewElementUnlocked.Subscribe(
            [this](const std::string& id) { events.push_back("new " + id); });
        _tokens[1] =
            UserData::OnNewElementUnlockedByPack.Subscribe([this] { events.push_back("pack"); });
        _tokens[2] = UserData::OnUpdateScore.Subscribe(
            [this](int score) { events.push_back("score " + std::to_string(score)); });
        _tokens[3] =
            UserData::OnUserCurrencyChanged.Subscribe([this] { events.push_back("currency"); });
    }
    // The callbacks hold a pointer to this object. Left subscribed, they would write into a
    // destroyed list as soon as a later case raised an event.
    ~UserEventLog() {
        UserData::OnNewElementUnlocked.Unsubscribe(_tokens[0]);
        UserData::OnNewElementUnlockedByPack.Unsubscribe(_tokens[1]);
        UserData::OnUpdateScore.Unsubscribe(_tokens[2]);
        UserData::OnUserCurrencyChanged.Unsubscribe(_tokens[3]);
    }
    std::vector<std::string> events;

  private:
    // Slots 0 to 3 pair each subscription with its own event; the constructor and the destructor
    // must use the same numbering.
    uint64_t _tokens[4] = {};
};

using Events = std::vector<std::string>;

// The exact text of a new player, compared as a whole, so member order and the empty editor-style
// members count too. The value 4 in band 0 stands for the four starting elements, and the score is
// 0 although unlocking them counted up to 40.
const std::string NEW_PLAYER_TEXT =
    R"({"UserCurrencyDic":{"reorderableList":{},"reqReferences":{"instanceID":0},)"
    R"("isExpanded":false,"_keyValues":[],"_keys":[],"_values":[]},)"
    R"("tierUnlockProgressDic":{"reorderableList":{},"reqReferences":{"instanceID":0},)"
    R"("isExpanded":false,"_keyValues":[0,1,2,3,4,5],"_keys":[0,1,2,3,4,5],)"
    R"("_values":[4,0,0,0,0,0]},)"
    R"("elementSaveDataDic":{"reorderableList":{},"reqReferences":{"instanceID":0},)"
    R"("isExpanded":false,"_keyValues":["B","C","D","E"],"_keys":["B","C","D","E"],)"
    R"("_values":[{"name":"Water","combinationRecipe":""},{"name":"Fire","combinationRecipe":""},)"
    R"({"name":"Earth","combinationRecipe":""},{"name":"Air","combinationRecipe":""}]},)"
    R"("HasClaimFreeFivePackElement":false,"hasCompleteTutotial":true,"TutorialIndex":0,)"
    R"("PlayerName":"Player","Score":0})";

class UserDataTest : public ProgressTest {
  protected:
    // Making a new player leaves the record marked changed, so the mark is cleared last. Without
    // that, a later check that a write sets the mark would pass before the write had done
    // anything.
    void SetUp() override {
        ProgressTest::SetUp();
        user->SetData("");
        user->SetDataChanged(false);
    }
};

TEST_F(UserDataTest, FirstStartMakesANewPlayerWithTheStartingElements) {
    UserData fresh;
    UserEventLog log;
    // The starting elements are announced from inside this call, which is why the listener is
    // created first.
    fresh.SetData("");

    EXPECT_EQ(SavedText(fresh), NEW_PLAYER_TEXT);
    EXPECT_TRUE(fresh.DataChanged());
    EXPECT_EQ(fresh.Score(), 0);
    EXPECT_EQ(fresh.PlayerName(), "Player");
    // Each starting element is announced; the score they gave is reset without an event.
    EXPECT_EQ(log.events, (Events{"score 10", "new B", "score 20", "new C", "score 30", "new D",
                                  "score 40", "new E"}));
}

// The record is complete, with all six bands and a name, so loading has nothing to fill in and the
// text must come back identical.
TEST_F(UserDataTest, SavedRecordLoadsAndSavesByteForByte) {
    // The direction mark sits in an ordinary literal between the raw ones, since a raw string
    // would keep the backslash sequence as plain characters. The amount 125.5 has an exact float
    // value, so it cannot shift on the way through.
    const std::string text =
        R"({"UserCurrencyDic":)" + DictText("[0]", "[125.5]") + R"(,"tierUnlockProgressDic":)" +
        DictText("[0,1,2,3,4,5]", "[5,1,0,0,0,0]") + R"(,"elementSaveDataDic":)" +
        DictText(
            R"(["B","C","D","E","S","F1"])",
            R"([{"name":"Water","combinationRecipe":""},{"name":"Fire","combinationRecipe":""},)"
            R"({"name":"Earth","combinationRecipe":""},{"name":"Air","combinationRecipe":""},)"
            R"({"name":"Steam","combinationRecipe":"B,C,S"},{"name":"Filler","combinationRecipe":""}])") +
        R"(,"HasClaimFreeFivePackElement":true,"hasCompleteTutotial":true,"TutorialIndex":3,)"
        R"("PlayerName":"Zoë 🔥 )"
        "\u202e"
        R"(evil","Score":120})";

    UserData loaded;
    EXPECT_TRUE(loaded.SetData(text));

    EXPECT_EQ(SavedText(loaded), text);
    // Loading marks the player record changed even when nothing in it was repaired, unlike the
    // tried-pair memory, which is unchanged after a load.
    EXPECT_TRUE(loaded.DataChanged());
    EXPECT_EQ(loaded.GetCurrencyAmount(ECurrencyType::Money), 125.5f);
    EXPECT_EQ(loaded.TutorialIndex(), 3);
    EXPECT_TRUE(loaded.HasClaimFreeFivePackElement());
    EXPECT_EQ(loaded.PlayerName(),
              "Zoë 🔥 \u202e"
              "evil");
}

// The autosave writes the record straight, without the JSON tree: the bytes must be the
// tree's, whatever the record holds.
TEST_F(UserDataTest, TheSaveTextWrittenStraightIsTheTextOfTheJsonTree) {
    // The text starts out non-empty to show that the straight writer appends to what the caller
    // already has instead of replacing it.
    const auto writtenStraight = [](const UserData& record) {
        std::string text = "kept";
        record.AppendSaveText(text);
        return text;
    };
    UserData unloaded;  // no name yet: written as null
    EXPECT_EQ(writtenStraight(unloaded), "kept" + SavedText(unloaded));

    // The steps pile up on one record: the last comparison still covers the recipe, the unlock,
    // the money and the broken name. The amount 0.1 has no exact binary form, so both writers must
    // also agree on how a float is printed.
    const std::vector<std::pair<const char*, std::function<void(UserData&)>>> steps = {
        {"a new player", [](UserData&) {}},
        {"recipes", [](UserData& u) { u.SaveRecipe("S", "B", "C"); }},
        {"unlocks", [](UserData& u) { u.UnlockNewElement("T", false); }},
        {"money", [](UserData& u) { u.ModifyCurrencyDic(ECurrencyType::Money, 0.1f); }},
        {"a name with quotes and controls", [](UserData& u) { u.UpdatePlayerName("\"A\"\n\x01"); }},
        {"a name with broken bytes", [](UserData& u) { u.UpdatePlayerName("Zo\xC3 \xFF 🔥"); }},
        {"tutorial and score",
         [](UserData& u) {
             u.SetTutorialIndex(3);
             u.AddScore(77);
         }},
    };
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        step(*user);
        EXPECT_EQ(writtenStraight(*user), "kept" + SavedText(*user));
    }
}

// A null name becomes the default one, and a stored false for the tutorial flag comes back true.
// The score stays at 7 although four starting elements are handed out, which would add 40 if they
// counted.
TEST_F(UserDataTest, LoadingFillsWhatTheRecordLacks) {
    UserData loaded;
    loaded.SetData(R"({"hasCompleteTutotial":false,"PlayerName":null,"Score":7})");

    EXPECT_EQ(loaded.PlayerName(), "Player");
    EXPECT_EQ(loaded.Score(), 7);
    EXPECT_TRUE(loaded.GetData()["hasCompleteTutotial"].get<bool>());
    // No elements either: the starting ones, counted in their band.
    EXPECT_EQ(SavedText(loaded).find(R"("_keys":[0,1,2,3,4,5],"_values":[4,0,0,0,0,0])") !=
                  std::string::npos,
              true);
}

// A missing element dictionary and an empty one are treated alike. Neither is an unreadable
// record, so SetData succeeds and only the elements and their band counter are filled in.
TEST_F(UserDataTest, APlayerWithoutElementsGetsTheStartingOnesAndKeepsTheRest) {
    // Saved by a start that had no catalogue: no elements, but a score and a name.
    for (const char* record :
         {R"({"Score":7,"PlayerName":"Ann","TutorialIndex":3})",
          R"({"elementSaveDataDic":{"_keys":[],"_values":[]},"Score":7,"PlayerName":"Ann",)"
          R"("TutorialIndex":3})"}) {
        SCOPED_TRACE(record);
        UserData loaded;
        ASSERT_TRUE(loaded.SetData(record));
        EXPECT_EQ(loaded.UnlockedIds(), Define::TIER_1_ELEMENTS);
        // The stored score has to survive the handing out of the starting elements: 7, neither 47
        // nor the 0 of a new player.
        EXPECT_EQ(loaded.Score(), 7);
        EXPECT_EQ(loaded.PlayerName(), "Ann");
        EXPECT_EQ(loaded.TutorialIndex(), 3);
        EXPECT_EQ(loaded.TierUnlockProgressDic().at(0), 4);
    }
}

// Only null stands for a name not yet given; an empty text is a value of its own and is not
// replaced by the default.
TEST_F(UserDataTest, AnEmptyNameIsKept) {
    UserData loaded;
    loaded.SetData(R"({"PlayerName":""})");
    EXPECT_EQ(loaded.PlayerName(), "");
}

TEST_F(UserDataTest, TierCountersAreRecountedWhenTheMapLacksBands) {
    // This piece begins with a comma because it follows another member. The case without a map
    // therefore supplies a harmless tutorial index to keep the joined text valid JSON.
    const std::string elements =
        R"(,"elementSaveDataDic":)" +
        DictText(R"(["B","C","S","T","V","gone"])",
                 R"([{"name":"Water"},{"name":"Fire"},{"name":"Steam"},{"name":"Star"},)"
                 R"({"name":"Void"},{"name":"Gone"}])");
    // A map with fewer than the six bands is thrown away as a whole, not topped up: the stored 9
    // and 9 give way to the recounted 2 and 1.
    const struct {
        const char* what;
        std::string tierMember;
    } cases[] = {
        {"empty map", R"("tierUnlockProgressDic":)" + DictText("[]", "[]")},
        {"no map", R"("TutorialIndex":0)"},
        {"bands cut short", R"("tierUnlockProgressDic":)" + DictText("[0,1]", "[9,9]")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UserData loaded;
        engine::Log::StartCapture();
        loaded.SetData("{" + c.tierMember + elements + "}");
        const std::string logged = engine::Log::StopCapture();

        // Water, Fire: band 0; Steam (tier 40): band 1; Star (tier 101): band 5; Void (tier 0)
        // and an element the catalogue lost count nowhere.
        const TierProgressDic expected{{0, 2}, {1, 1}, {2, 0}, {3, 0}, {4, 0}, {5, 1}};
        // Of the six stored elements four are counted, 2 + 1 + 1, and the log names only the one
        // missing from the catalogue. An element of tier 0 is known, so it is left out without a
        // complaint.
        EXPECT_EQ(loaded.TierUnlockProgressDic(), expected);
        EXPECT_NE(logged.find("1 unlocked elements are not in the catalogue"), std::string::npos);
    }
}

// With all six bands present the stored numbers win, even where they disagree with the elements:
// they add up to 27 here beside a single unlocked element.
TEST_F(UserDataTest, StoredTierCountersAreKept) {
    UserData loaded;
    loaded.SetData(R"({"tierUnlockProgressDic":)" + DictText("[0,1,2,3,4,5]", "[7,6,5,4,3,2]") +
                   R"(,"elementSaveDataDic":)" +
                   DictText(R"(["B"])", R"([{"name":"Water","combinationRecipe":""}])") + "}");
    const TierProgressDic expected{{0, 7}, {1, 6}, {2, 5}, {3, 4}, {4, 3}, {5, 2}};
    EXPECT_EQ(loaded.TierUnlockProgressDic(), expected);
}

// Bands are 20 tiers wide, starting at 1, and the last one is open-ended. The table fits (tier -
// 1) / 20 capped at 5: 20 gives 0, 21 gives 1, and 5000 gives 249, so 5. Tier 0 needs a check of
// its own, since integer division would turn -1 / 20 into band 0.
TEST_F(UserDataTest, TiersCountInTheirBands) {
    const struct {
        int tier;
        int band;  // -1: none
    } cases[] = {{-3, -1}, {0, -1}, {1, 0},  {20, 0}, {21, 1},  {40, 1},  {41, 2},
                 {60, 2},  {61, 3}, {80, 3}, {81, 4}, {100, 4}, {101, 5}, {5000, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tier);
        // A copy, not a reference: the call below changes the counters in place, and a reference
        // would compare them with themselves.
        const TierProgressDic before = user->TierUnlockProgressDic();
        user->CheckTierProgress(c.tier);
        for (const auto& [band, count] : user->TierUnlockProgressDic()) {
            EXPECT_EQ(count, before.at(band) + (band == c.band ? 1 : 0)) << "band " << band;
        }
    }
    // Counting a tier does not mark the record changed by itself, so code that calls this directly
    // has to set the mark if the new count is to be noticed.
    EXPECT_FALSE(user->DataChanged());
}

// The score event comes before the announcement, so a listener to the latter already sees the new
// score. The repeated unlock returns false and adds no event, no points and no second count in
// band 1.
TEST_F(UserDataTest, UnlockingAddsTheElementOnce) {
    UserEventLog log;
    EXPECT_TRUE(user->UnlockNewElement("S", false));
    EXPECT_FALSE(user->UnlockNewElement("S", false));

    EXPECT_EQ(user->Score(), 10);
    EXPECT_EQ(log.events, (Events{"score 10", "new S"}));
    EXPECT_EQ(user->ElementsUnlocked().at("S"), (ElementSaveData{"Steam", ""}));
    EXPECT_EQ(user->TierUnlockProgressDic().at(1), 1);
    EXPECT_TRUE(user->DataChanged());
    EXPECT_TRUE(user->IsUnlocked("S"));
    EXPECT_EQ(user->UnlockedIds(), (std::vector<std::string>{"B", "C", "D", "E", "S"}));
}

// The hint reads the unlocked set instead of the record: it must follow every way an
// element comes in, and start over with a loaded or new record.
TEST_F(UserDataTest, UnlockedSetFollowsTheRecord) {
    // Both sides are lists, so the set has to match the record in order as well as in content.
    auto expectInStep = [](const UserData& record, const char* step) {
        EXPECT_EQ(record.UnlockedSet().Ids(), record.UnlockedIds()) << step;
    };
    expectInStep(*user, "new player");
    user->UnlockNewElement("S", false);
    user->UnlockPackNewElement({"F1", "F2"});
    user->SaveRecipe("F3", "B", "C");
    user->SaveRecipe("S", "C", "D");  // known already: no second entry
    expectInStep(*user, "unlocks");
    // Four starting elements, then S, F1, F2 and F3 make eight. The recipe for the already known S
    // adds none.
    EXPECT_EQ(user->UnlockedSet().Size(), 8u);

    UserData loaded;
    loaded.SetData(R"({"elementSaveDataDic":)" +
                   DictText(R"(["S","B"])", R"([{"name":"Steam","combinationRecipe":""},)"
                                            R"({"name":"Water","combinationRecipe":""}])") +
                   "}");
    expectInStep(loaded, "loaded");
    // Loading into a record already in use must drop its earlier elements: S was unlocked a moment
    // ago and may not linger in the set.
    loaded.SetData("");
    expectInStep(loaded, "new player again");
    EXPECT_EQ(loaded.UnlockedSet().Ids(), Define::TIER_1_ELEMENTS);
}

// Both ways in, the plain unlock and the recipe, check the catalogue before raising anything. The
// empty event list shows that no points were given either.
TEST_F(UserDataTest, AnIdTheCatalogueDoesNotKnowIsRefused) {
    UserEventLog log;
    engine::Log::StartCapture();
    EXPECT_FALSE(user->UnlockNewElement("nope", false));
    user->SaveRecipe("nope", "B", "C");
    const std::string logged = engine::Log::StopCapture();

    EXPECT_FALSE(user->IsUnlocked("nope"));
    EXPECT_TRUE(log.events.empty());
    EXPECT_NE(logged.find("element \"nope\" is not in the catalogue"), std::string::npos);
}

// Each element of a pack scores its own 10 points, but the separate announcements give way to one
// pack event after the last of them.
TEST_F(UserDataTest, APackOfNewElementsIsAnnouncedOnce) {
    UserEventLog log;
    EXPECT_TRUE(user->UnlockPackNewElement({"F1", "F2", "F3", "F4", "F5"}));

    EXPECT_EQ(user->Score(), 50);
    EXPECT_EQ(log.events,
              (Events{"score 10", "score 20", "score 30", "score 40", "score 50", "pack"}));
}

// The return value false does not mean that nothing happened. F1 and F2 stay unlocked with their
// points, F3 is never reached, and the pack event is not raised.
TEST_F(UserDataTest, APackStopsAtTheFirstKnownElement) {
    UserEventLog log;
    EXPECT_FALSE(user->UnlockPackNewElement({"F1", "F2", "B", "F3"}));

    EXPECT_TRUE(user->IsUnlocked("F2"));
    EXPECT_FALSE(user->IsUnlocked("F3"));
    EXPECT_EQ(log.events, (Events{"score 10", "score 20"}));
}

// Saving a recipe also unlocks an unknown element, and stores the text as both ingredients
// followed by the result, such as "B,C,S". A known element with an empty recipe takes the first
// one offered; after that, further recipes are ignored.
TEST_F(UserDataTest, TheFirstRecipeOfAnElementIsKept) {
    UserEventLog log;
    user->SaveRecipe("S", "B", "C");
    user->SaveRecipe("S", "C", "D");
    user->SaveRecipe("B", "E", "E");  // a starting element had no recipe yet
    user->SaveRecipe("B", "C", "C");

    EXPECT_EQ(log.events, (Events{"new S"}));  // no score for a crafted element here
    EXPECT_EQ(user->Score(), 0);
    EXPECT_EQ(user->ElementsUnlocked().at("S").combinationRecipe, "B,C,S");
    EXPECT_EQ(user->ElementsUnlocked().at("B").combinationRecipe, "E,E,B");
    EXPECT_EQ(user->TierUnlockProgressDic().at(1), 1);
    EXPECT_TRUE(user->DataChanged());
}

TEST_F(UserDataTest, CombinationRecipeGivesTheTwoIngredients) {
    user->SaveRecipe("S", "B", "C");
    // This recipe has one part where a full one has three. It must be treated like no recipe, not
    // yield B with half a pair.
    UserData damaged;
    damaged.SetData(R"({"elementSaveDataDic":)" +
                    DictText(R"(["X"])", R"([{"name":"X","combinationRecipe":"B"}])") + "}");
    const struct {
        const UserData* record;
        const char* id;
        const char* first;
        const char* second;
    } cases[] = {{user, "S", "B", "C"},
                 {user, "B", "", ""},
                 {user, "unknown", "", ""},
                 {&damaged, "X", "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The outputs start with leftover text because callers may reuse their variables: finding
        // no recipe has to clear both, not leave them as they were.
        std::string first = "stale";
        std::string second = "stale";
        c.record->GetCombinationRecipe(c.id, first, second);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
}

// A reward is its amount times the multiplier, so the balance runs 30 + 25 * 2 - 100 = -20.
// Balances may go below zero; what is held back is a value that is not finite.
TEST_F(UserDataTest, CurrencyBalancesStaySaveable) {
    UserEventLog log;
    user->ModifyCurrencyDic(ECurrencyType::Money, 30.0f);
    user->AddRewardToUserData({ERewardType::Currency, ECurrencyType::Money, 25}, 2.0f);
    user->ModifyCurrencyDic(ECurrencyType::Money, -100.0f);
    EXPECT_EQ(user->GetCurrencyAmount(ECurrencyType::Money), -20.0f);
    EXPECT_EQ(log.events, (Events{"currency", "currency", "currency"}));

    // Saved as null, a balance that is not finite would make the whole record unreadable.
    engine::Log::StartCapture();
    user->AddRewardToUserData({ERewardType::Currency, ECurrencyType::Money, 1},
                              std::numeric_limits<float>::quiet_NaN());
    const std::string logged = engine::Log::StopCapture();
    EXPECT_EQ(user->GetCurrencyAmount(ECurrencyType::Money), -20.0f);
    EXPECT_NE(logged.find("currency change by nan ignored"), std::string::npos);

    // Adding the largest float to -20 rounds to the largest float itself. Adding it once more
    // would give infinity, so the balance has to stop at the limit.
    user->ModifyCurrencyDic(ECurrencyType::Money, std::numeric_limits<float>::max());
    user->ModifyCurrencyDic(ECurrencyType::Money, std::numeric_limits<float>::max());
    EXPECT_EQ(user->GetCurrencyAmount(ECurrencyType::Money), std::numeric_limits<float>::max());
    // Reloading proves the point of the limit: a record refused at load would come back as a new
    // player, without this balance.
    UserData reloaded;
    reloaded.SetData(SavedText(*user));
    EXPECT_EQ(reloaded.GetCurrencyAmount(ECurrencyType::Money), std::numeric_limits<float>::max());
    EXPECT_EQ(reloaded.ElementsUnlocked().size(), 4u);
}

// From 2147483640 only 7 more points fit into an int. Adding 100 has to stop at the limit, because
// signed overflow is undefined in C++.
TEST_F(UserDataTest, ScoreSaturatesInsteadOfOverflowing) {
    UserData loaded;
    loaded.SetData(R"({"Score":2147483640})");
    loaded.AddScore(100);
    EXPECT_EQ(loaded.Score(), std::numeric_limits<int>::max());
}

TEST_F(UserDataTest, WritesMarkTheRecordChanged) {
    const struct {
        const char* what;
        std::function<void(UserData&)> write;
    } cases[] = {
        {"tutorial index", [](UserData& u) { u.SetTutorialIndex(4); }},
        {"five-pack claim", [](UserData& u) { u.SetHasClaimFreeFivePackElement(true); }},
        {"name", [](UserData& u) { u.UpdatePlayerName("  Ann  "); }},
        {"score", [](UserData& u) { u.UpdateScore(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared before each write, otherwise the mark left by the first case would let the
        // others pass.
        user->SetDataChanged(false);
        c.write(*user);
        EXPECT_TRUE(user->DataChanged());
    }
    EXPECT_EQ(user->TutorialIndex(), 4);
    EXPECT_TRUE(user->HasClaimFreeFivePackElement());
    // The name is stored as given, with its surrounding spaces; trimming is not done by the
    // record.
    EXPECT_EQ(user->PlayerName(), "  Ann  ");
}

// The fixed seed makes the draws the same on each run, so the inequality checks below cannot fail
// by chance on some runs only.
TEST_F(UserDataTest, RanksAreDrawnAnewAtEveryStartWithinTheirRanges) {
    engine::Random::Seed(7);
    std::vector<std::tuple<int, int, int>> draws;
    // The same saved text is loaded twice on purpose: different ranks from equal texts show that
    // they do not depend on the record. The upper bounds are exclusive.
    for (const std::string& text : {std::string(), SavedText(*user), SavedText(*user)}) {
        UserData loaded;
        loaded.SetData(text);
        const UserRank& rank = loaded.UserRank();
        EXPECT_GE(rank.Daily, 100);
        EXPECT_LT(rank.Daily, 200);
        EXPECT_GE(rank.Monthly, 2000);
        EXPECT_LT(rank.Monthly, 4000);
        EXPECT_GE(rank.AllTime, 30000);
        EXPECT_LT(rank.AllTime, 60000);
        draws.emplace_back(rank.Daily, rank.Monthly, rank.AllTime);
    }
    EXPECT_NE(draws[0], draws[1]);
    EXPECT_NE(draws[1], draws[2]);
    // Ranks are left out of the saved text, which is why a load has nothing to restore them from.
    EXPECT_EQ(SavedText(*user).find("Daily"), std::string::npos);
}

// One bad member rejects the whole record, even if the rest of it could be read.
TEST_F(UserDataTest, HostileTextGivesANewPlayerAndALogLine) {
    std::vector<HostileText> cases = HostileTexts("Score");
    cases.push_back({"a number for the name", R"({"PlayerName":5})"});
    cases.push_back({"elements as a list", R"({"elementSaveDataDic":[1,2]})"});
    cases.push_back({"an element that is a number",
                     R"({"elementSaveDataDic":)" + DictText(R"(["B"])", "[3]") + "}"});
    cases.push_back({"a key that is not text",
                     R"({"elementSaveDataDic":)" + DictText("[7]", R"([{"name":"x"}])") + "}"});
    // 1e39 is a valid JSON number and fits a double, but the largest float is about 3.4e38, so it
    // would turn into infinity as a balance.
    cases.push_back(
        {"a currency beyond float", R"({"UserCurrencyDic":)" + DictText("[0]", "[1e39]") + "}"});
    cases.push_back({"a number for a flag", R"({"HasClaimFreeFivePackElement":1})"});
    for (const HostileText& c : cases) {
        SCOPED_TRACE(c.what);
        UserData loaded;
        engine::Log::StartCapture();
        EXPECT_FALSE(loaded.SetData(c.text)) << "the store keeps the text aside then";
        const std::string logged = engine::Log::StopCapture();

        // Comparing the full text shows that nothing read before the bad member was found stays
        // behind in the new player.
        EXPECT_EQ(SavedText(loaded), NEW_PLAYER_TEXT);
        EXPECT_TRUE(loaded.DataChanged());
        EXPECT_NE(logged.find("is not readable, starting a new player"), std::string::npos);
    }
}

TEST_F(UserDataTest, AnyNameSavesAndValidNamesComeBackUnchanged) {
    // Broken bytes are replaced by U+FFFD, and the count matters. FF gives one; C3 gives one
    // because the bracket after it is no continuation byte and is kept. The encoded surrogate ED
    // A0 80 gives three, one for each byte.
    const struct {
        const char* what;
        std::string name;
        std::string loadsAs;
    } cases[] = {
        {"emoji", "🧪👩‍🔬🔥", "🧪👩‍🔬🔥"},
        {"right-to-left override", "\u202Erekcah\u202C", "\u202Erekcah\u202C"},
        {"control characters and quotes", "a\"b\\c\n\t\x01", "a\"b\\c\n\t\x01"},
        {"invalid UTF-8", "ab\xFF\xC3(cd", "ab\uFFFD\uFFFD(cd"},
        {"a lone surrogate encoded", "x\xED\xA0\x80y", "x\uFFFD\uFFFD\uFFFDy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        user->UpdatePlayerName(c.name);
        std::string saved;
        // A JSON writer that insists on valid UTF-8 would throw on the broken names, and then the
        // whole record could not be saved.
        ASSERT_NO_THROW(saved = SavedText(*user));

        UserData loaded;
        loaded.SetData(saved);
        EXPECT_EQ(loaded.PlayerName(), c.loadsAs);
        // Replacement happens once: the cleaned name saves to the same bytes again, so repeated
        // loads and saves do not keep altering it.
        EXPECT_EQ(SavedText(loaded), saved);
    }
}

}  // namespace
}  // namespace Varnel::testing
