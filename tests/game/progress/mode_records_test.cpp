/*
 * These tests drive the challenge and hot craft mode records through loading, saving and
 * unlocking, and compare saved states as exact JSON text. The fixture supplies the small
 * catalogue, a player record and both mode records, which depend on each other: challenge mode
 * opens on the number of elements the player holds, and hot mode on the challenge level.
 * DataChanged is checked beside the values because it tells whether a record needs saving. Tests
 * therefore clear it just before the call they examine. Log capture surrounds the calls that are
 * expected to complain.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log.h"
#include "game/progress/hot_mode_save_data.h"
#include "game/progress/minigame_save_data.h"
#include "progress_fixture.h"

namespace Varnel::testing {
namespace {

class ModeRecordsTest : public ProgressTest {
  protected:
    // The base step comes first so that the catalogue is loaded before the records are given their
    // data.
    void SetUp() override {
        ProgressTest::SetUp();
        user->SetData("");
        minigame->SetData("");
        hotMode->SetData("");
    }
};

TEST_F(ModeRecordsTest, FreshRecordsAreLockedAtLevelOneAndSavedNext) {
    EXPECT_EQ(SavedText(*minigame), R"({"level":1,"isUnlockMode":false})");
    // LevelCompleted is absent here, because a record without wins does not write that member.
    EXPECT_EQ(SavedText(*hotMode), R"({"isUnlockMode":false,"LevelUnlocked":[]})");
    EXPECT_TRUE(minigame->DataChanged());
    EXPECT_TRUE(hotMode->DataChanged());
    EXPECT_EQ(minigame->SaveKey(), "MinigameSaveData");
    EXPECT_EQ(hotMode->SaveKey(), "HotSaveData");
}

TEST_F(ModeRecordsTest, SavedRecordsLoadByteForByteAndUnchanged) {
    const std::string challenge = R"({"level":7,"isUnlockMode":true})";
    // The repeated 3 and the unsorted order are deliberate: loading must neither sort the list nor
    // drop duplicates, or the text would not come back the same.
    const std::string hot = R"({"isUnlockMode":true,"LevelUnlocked":[3,1,3]})";
    MinigameSaveData loadedChallenge;
    HotModeSaveData loadedHot;
    loadedChallenge.SetData(challenge);
    loadedHot.SetData(hot);

    EXPECT_EQ(SavedText(loadedChallenge), challenge);
    EXPECT_EQ(SavedText(loadedHot), hot);
    EXPECT_FALSE(loadedChallenge.DataChanged());
    EXPECT_FALSE(loadedHot.DataChanged());
}

TEST_F(ModeRecordsTest, MissingMembersKeepTheirFreshValues) {
    MinigameSaveData loadedChallenge;
    HotModeSaveData loadedHot;
    loadedChallenge.SetData(R"({"isUnlockMode":true})");
    loadedHot.SetData(R"({"LevelUnlocked":[2]})");

    EXPECT_EQ(SavedText(loadedChallenge), R"({"level":1,"isUnlockMode":true})");
    EXPECT_EQ(SavedText(loadedHot), R"({"isUnlockMode":false,"LevelUnlocked":[2]})");
}

TEST_F(ModeRecordsTest, HostileTextGivesAFreshRecordAndALogLine) {
    const struct {
        Korvane::ISaveable* record;
        std::string member;
        std::string fresh;
        // A text suited to this member's own type. For the level it is 4294967296, which is 2^32,
        // so cutting it down to 32 bits would give 0 instead of a refusal.
        HostileText ownCase;
    } records[] = {
        {minigame,
         "level",
         R"({"level":1,"isUnlockMode":false})",
         {"a level beyond 32 bits", R"({"level":4294967296})"}},
        {hotMode,
         "LevelUnlocked",
         R"({"isUnlockMode":false,"LevelUnlocked":[]})",
         {"a list of texts", R"({"LevelUnlocked":["1"]})"}},
        {hotMode,
         "LevelCompleted",
         R"({"isUnlockMode":false,"LevelUnlocked":[]})",
         {"a list of texts", R"({"LevelCompleted":["1"]})"}},
    };
    for (const auto& r : records) {
        std::vector<HostileText> cases = HostileTexts(r.member);
        cases.push_back({"a number for the flag", R"({"isUnlockMode":0})"});
        cases.push_back(r.ownCase);
        for (const HostileText& c : cases) {
            SCOPED_TRACE(r.record->SaveKey() + ": " + c.what);
            // Unlocking the record first makes a refused text visible: if the old state survived,
            // the flag would still be true, while the fresh text expects false.
            r.record->SetData(R"({"isUnlockMode":true})");
            engine::Log::StartCapture();
            EXPECT_FALSE(r.record->SetData(c.text));
            const std::string logged = engine::Log::StopCapture();

            EXPECT_EQ(SavedText(*r.record), r.fresh);
            // A refused load leaves the record marked as changed, unlike a good load, so the fresh
            // values are due to be saved.
            EXPECT_TRUE(r.record->DataChanged());
            EXPECT_NE(logged.find("is not readable, starting fresh"), std::string::npos);
        }
    }
}

// A won theme is kept once; records from builds that kept no wins read as none won and
// save as they were until a theme is won.
TEST_F(ModeRecordsTest, WonLevelsAreKeptOnceAndOlderRecordsReadAsNoneWon) {
    const struct {
        const char* what;
        std::string saved;
        std::vector<int> won;  // levels 1..3
    } cases[] = {
        {"a record from before wins were kept",
         R"({"isUnlockMode":true,"LevelUnlocked":[1,2]})",
         {}},
        {"a record with a win",
         R"({"isUnlockMode":true,"LevelUnlocked":[1,2],"LevelCompleted":[2]})",
         {2}},
        {"wins in their order",
         R"({"isUnlockMode":true,"LevelUnlocked":[1,2,3],"LevelCompleted":[3,1]})",
         {1, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HotModeSaveData loaded;
        ASSERT_TRUE(loaded.SetData(c.saved));
        // The ids are probed one by one, so the order of the wins does not matter here; the text
        // comparison below checks that [3,1] keeps its order.
        for (int id = 1; id <= 3; ++id) {
            EXPECT_EQ(loaded.IsLevelCompleted(id),
                      std::find(c.won.begin(), c.won.end(), id) != c.won.end())
                << id;
        }
        EXPECT_EQ(SavedText(loaded), c.saved);
        EXPECT_FALSE(loaded.DataChanged());
    }

    hotMode->SetDataChanged(false);
    hotMode->CompleteLevel(2);
    EXPECT_TRUE(hotMode->DataChanged());
    // The first win set the flag, so it is cleared again; otherwise the repeat could not be shown
    // to change nothing.
    hotMode->SetDataChanged(false);
    hotMode->CompleteLevel(2);
    EXPECT_FALSE(hotMode->DataChanged()) << "a second win of the same level adds nothing";
    // Level 2 is completed without being unlocked: recording a win leaves LevelUnlocked alone.
    EXPECT_EQ(SavedText(*hotMode),
              R"({"isUnlockMode":false,"LevelUnlocked":[],"LevelCompleted":[2]})");
}

// A level that fits the type but lies below 1 is corrected rather than refused. Both 0 and -5
// become 1, and the record is marked changed so that the correction gets saved.
TEST_F(ModeRecordsTest, AChallengeLevelBelowOneReadsAsOne) {
    for (const char* text : {R"({"level":0,"isUnlockMode":true})", R"({"level":-5})"}) {
        SCOPED_TRACE(text);
        engine::Log::StartCapture();
        minigame->SetData(text);
        EXPECT_NE(engine::Log::StopCapture().find("read as 1"), std::string::npos);
        EXPECT_EQ(minigame->CurLevel(), 1);
        EXPECT_TRUE(minigame->DataChanged());
    }
}

// The return value reports the moment of unlocking, not the state: false at 19 elements, true at
// 20, and false again at 21 although the mode stays open. UnlockUpTo only adds elements, so the
// counts have to rise; 20 means the four starting elements and 16 fillers.
TEST_F(ModeRecordsTest, ChallengeModeUnlocksOnceAtTwentyElements) {
    UnlockUpTo(19);
    EXPECT_FALSE(minigame->TryUnlockMinigame());
    EXPECT_FALSE(minigame->IsUnlockMode());

    UnlockUpTo(20);
    minigame->SetDataChanged(false);
    EXPECT_TRUE(minigame->TryUnlockMinigame());
    EXPECT_TRUE(minigame->IsUnlockMode());
    EXPECT_TRUE(minigame->DataChanged());

    UnlockUpTo(21);
    EXPECT_FALSE(minigame->TryUnlockMinigame());
    EXPECT_TRUE(minigame->IsUnlockMode());
}

TEST_F(ModeRecordsTest, SettingTheChallengeLevelIsAnnounced) {
    int raised = 0;
    // The event belongs to the class, not to one record, and the handler holds a reference to a
    // local. It has to be unsubscribed before the test returns, or a later level change would
    // write to a dead variable.
    const auto token = MinigameSaveData::OnCurLevelChanged.Subscribe([&raised] { ++raised; });
    minigame->SetDataChanged(false);
    minigame->SetCurLevel(2);
    // Setting the same level again still raises the event, hence the count of 2; listeners cannot
    // take it as proof of a new value.
    minigame->SetCurLevel(2);
    MinigameSaveData::OnCurLevelChanged.Unsubscribe(token);

    EXPECT_EQ(raised, 2);
    EXPECT_EQ(minigame->CurLevel(), 2);
    EXPECT_TRUE(minigame->DataChanged());
}

TEST_F(ModeRecordsTest, HotModeOpensAfterTwoChallengeLevelsWon) {
    // The level is the one to play next, so level 2 stands for one win and level 3 for the two
    // that are needed.
    minigame->SetCurLevel(2);
    EXPECT_FALSE(hotMode->CanUnlockHotMode());
    EXPECT_FALSE(hotMode->UnlockHotMode());
    EXPECT_FALSE(hotMode->TryEnterHotMode());
    EXPECT_FALSE(hotMode->IsUnlockMode());

    minigame->SetCurLevel(3);
    hotMode->SetDataChanged(false);
    EXPECT_TRUE(hotMode->CanUnlockHotMode());
    EXPECT_FALSE(hotMode->IsUnlockMode());  // checking changes nothing
    EXPECT_FALSE(hotMode->DataChanged());
    EXPECT_TRUE(hotMode->UnlockHotMode());
    EXPECT_TRUE(hotMode->IsUnlockMode());
    EXPECT_TRUE(hotMode->DataChanged());
    // UnlockHotMode succeeds only on the change itself, so a second call returns false with the
    // mode already open.
    EXPECT_FALSE(hotMode->UnlockHotMode());
}

TEST_F(ModeRecordsTest, TheHomeScreenLetsThePlayerInOnceAllowed) {
    minigame->SetCurLevel(3);
    // Entering also unlocks the mode when the rule allows it. Unlike UnlockHotMode, it keeps
    // returning true afterwards, since it answers whether the player may go in.
    EXPECT_TRUE(hotMode->TryEnterHotMode());
    EXPECT_TRUE(hotMode->IsUnlockMode());
    EXPECT_TRUE(hotMode->TryEnterHotMode());

    HotModeSaveData unlockedEarlier;
    unlockedEarlier.SetData(R"({"isUnlockMode":true})");
    // With the challenge level back at 1 the rule would no longer allow unlocking, so entry here
    // rests on the saved flag alone.
    minigame->SetCurLevel(1);
    EXPECT_TRUE(unlockedEarlier.TryEnterHotMode());
}

TEST_F(ModeRecordsTest, FreeLevelsUnlockOnceWhenListed) {
    // Level 1 has no price in the small catalogue and level 2 costs 300. The repeated call must
    // leave a single entry, so this path checks the list before adding.
    hotMode->CheckUnlockFreeLevel(1);
    hotMode->CheckUnlockFreeLevel(1);
    hotMode->CheckUnlockFreeLevel(2);  // priced
    engine::Log::StartCapture();
    hotMode->CheckUnlockFreeLevel(99);
    EXPECT_NE(engine::Log::StopCapture().find("there is no hot craft level 99"), std::string::npos);

    EXPECT_EQ(hotMode->LevelUnlocked(), (std::vector<int>{1}));
    EXPECT_TRUE(hotMode->IsLevelUnlocked(1));
    EXPECT_FALSE(hotMode->IsLevelUnlocked(2));
}

// UnlockLevel appends without looking for an existing entry, in contrast to CheckUnlockFreeLevel;
// callers that want one entry have to check first.
TEST_F(ModeRecordsTest, UnlockingALevelTwiceStoresItTwice) {
    hotMode->SetDataChanged(false);
    hotMode->UnlockLevel(2);
    hotMode->UnlockLevel(2);
    EXPECT_EQ(hotMode->LevelUnlocked(), (std::vector<int>{2, 2}));
    EXPECT_TRUE(hotMode->IsLevelUnlocked(2));
    EXPECT_TRUE(hotMode->DataChanged());
}

// No fixture is used, so neither a player record nor a catalogue exists. Each rule must answer no
// and leave its record locked instead of failing, and the log names what was absent.
TEST(ModeRecordsAlone, RulesStayLockedWithoutTheRecordsTheyRead) {
    MinigameSaveData challenge;
    HotModeSaveData hot;
    challenge.SetData("");
    hot.SetData("");
    engine::Log::StartCapture();
    EXPECT_FALSE(challenge.TryUnlockMinigame());
    EXPECT_FALSE(hot.CanUnlockHotMode());
    hot.CheckUnlockFreeLevel(1);
    const std::string logged = engine::Log::StopCapture();
    EXPECT_FALSE(challenge.IsUnlockMode());
    EXPECT_TRUE(hot.LevelUnlocked().empty());
    EXPECT_NE(logged.find("there is no player record"), std::string::npos);
    EXPECT_NE(logged.find("the hot craft levels are not loaded"), std::string::npos);
}

}  // namespace
}  // namespace Varnel::testing
