/*
 * These tests check the progress figures computed from the player record and the element
 * catalogue: totals, counts per tier band and the unlock percentage. The manager is asked again
 * after each change to either source, so its answers must follow the current data. The authored
 * element total is varied apart from the table itself, which lets a few fillers stand for many
 * different percentages. Absent or empty sources must still give usable numbers.
 */
#include "game/progress/progression_manager.h"

#include <gtest/gtest.h>

#include "progress_fixture.h"

namespace Varnel::testing {
namespace {

class ProgressionManagerTest : public ProgressTest {
  protected:
    void SetUp() override {
        ProgressTest::SetUp();
        user->SetData("");
    }

    // The catalogue as authored: `total` elements, whatever the table holds.
    void SetAuthoredElementCount(int total) {
        // Starts from a new small catalogue and replaces only the total, so the elements and the
        // band table stay as they were.
        ContentTables tables = SmallCatalogue();
        tables.elementConfig = ElementDataSO(total, tables.elementConfig.ElementData(),
                                             tables.elementConfig.TierGroupDict());
        config->SetTables(std::move(tables));
    }

    // Base class members are constructed first, so the runtime and the records already exist when
    // this reference is bound.
    ProgressionManager& progression = *ProgressionManager::I();
};

TEST_F(ProgressionManagerTest, UnlockPercentageIsAWholeNumberFrom1To100) {
    // Fractions are cut, not rounded: 34 of 37 is 91.9 and reads 91. More unlocked than authored,
    // 34 of 20, stops at 100. The unlocked column never falls, because UnlockUpTo cannot take
    // elements away; 34 is its limit, four starting elements and 30 fillers.
    const struct {
        int unlocked;
        int total;
        float percent;
    } cases[] = {{4, 400, 1.0f},  {5, 400, 1.0f},   {8, 400, 2.0f},
                 {13, 400, 3.0f}, {20, 400, 5.0f},  {20, 40, 50.0f},
                 {34, 37, 91.0f}, {34, 34, 100.0f}, {34, 20, 100.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.unlocked) + " of " + std::to_string(c.total));
        UnlockUpTo(static_cast<std::size_t>(c.unlocked));
        SetAuthoredElementCount(c.total);
        EXPECT_EQ(progression.GetTotalUnlockedElementCount(), c.unlocked);
        EXPECT_EQ(progression.GetTotalElementCount(), c.total);
        EXPECT_EQ(progression.GetUnlockPercentage(), c.percent);
    }
}

TEST_F(ProgressionManagerTest, NothingUnlockedStillReadsOnePercent) {
    // Only a record that has not loaded yet is empty: a loaded one has at least the
    // starting elements.
    runtime.Destroy(user->gameObject());
    runtime.Advance(1, 0.02);
    // The replacement is never given data, so it holds no elements. The fixture's user pointer
    // still refers to the destroyed record and must not be used from here on.
    runtime.CreateGameObject("UserData")->AddComponent<UserData>();
    EXPECT_EQ(progression.GetTotalUnlockedElementCount(), 0);
    EXPECT_EQ(progression.GetUnlockPercentage(), 1.0f);
}

TEST_F(ProgressionManagerTest, AnEmptyCatalogueReadsOnePercent) {
    // The table still holds its 37 elements; only the authored total is 0, which would otherwise
    // be the divisor.
    SetAuthoredElementCount(0);
    engine::Log::StartCapture();
    EXPECT_EQ(progression.GetUnlockPercentage(), 1.0f);
    EXPECT_NE(engine::Log::StopCapture().find("the catalogue counts 0 elements"),
              std::string::npos);
}

TEST_F(ProgressionManagerTest, BandCountsComeFromTheRecordAndTheCatalogue) {
    user->UnlockNewElement("S", false);
    user->UnlockNewElement("T", false);
    user->UnlockNewElement("F1", false);
    // Bands span 20 tiers: Steam at tier 40 falls in band 1 and Star at 101 in band 5. Band 0
    // holds the four starting elements and F1, out of 34. Void, at tier 0, is counted in no band.
    const struct {
        int group;
        int unlocked;
        int inCatalogue;
    } cases[] = {{0, 5, 34}, {1, 1, 1}, {2, 0, 0}, {5, 1, 1}, {9, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        EXPECT_EQ(progression.GetUnlockedGroupCount(c.group), c.unlocked);
        engine::Log::StartCapture();  // bands the table lacks are logged
        EXPECT_EQ(progression.GetMaxElementGroupCount(c.group), c.inCatalogue);
        engine::Log::StopCapture();
    }
}

TEST(ProgressionManagerAlone, ReadsZeroWithoutARecordOrACatalogue) {
    engine::Runtime rt;  // and nothing in it
    engine::Log::StartCapture();
    EXPECT_EQ(ProgressionManager::I()->GetTotalElementCount(), 0);
    EXPECT_EQ(ProgressionManager::I()->GetTotalUnlockedElementCount(), 0);
    EXPECT_EQ(ProgressionManager::I()->GetUnlockPercentage(), 1.0f);
    const std::string logged = engine::Log::StopCapture();
    EXPECT_NE(logged.find("the element catalogue is not loaded"), std::string::npos);
    EXPECT_NE(logged.find("there is no player record"), std::string::npos);
}

}  // namespace
}  // namespace Varnel::testing
