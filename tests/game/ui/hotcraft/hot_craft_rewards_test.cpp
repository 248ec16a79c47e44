// The hot craft's rewarded features over the simulated ad network: a theme unlocked by a
// video and the mission's multiplied reward. When an ad fills the reward comes after the
// video; with none the player gets the toast, nothing more is granted and the screen stays
// usable.
#include <gtest/gtest.h>

#include "game/ui/hotcraft/hot_craft_screens_fixture.h"
#include "support/simulated_ads.h"

namespace Varnel {
namespace {

class HotCraftRewardsTest
    : public test_support::RewardedScreenTest<testing::HotCraftScreensFixture> {};

TEST_P(HotCraftRewardsTest, AThemeUnlocksAfterTheVideoOrNotAtAll) {
    HotCraftSelectionMenu* menu = OpenSelection();
    ASSERT_NE(menu, nullptr);
    PageTo(*menu, 2);
    menu->AdsUnlockButton()->Click();
    for (int i = 0; i < 3; ++i) {
        Frame();
    }
    EXPECT_FALSE(hotSave->IsLevelUnlocked(3)) << "nothing is granted before the reward";
    WatchVideo();
    EXPECT_EQ(hotSave->IsLevelUnlocked(3), Filled());
    EXPECT_EQ(menu->UnlockGroup()->activeSelf(), Filled());
    EXPECT_EQ(Money(), 0.0f);
    ExpectScreenUsable(HotCraftSelectionMenu::IDENTIFIER);
}

TEST_P(HotCraftRewardsTest, TheMultipliedRewardIsPaidOnceAndTheVideoLeadsBack) {
    MissionCompletePopupUI* popup = WinAndOpenMission();
    ASSERT_NE(popup, nullptr);
    const float before = Money();
    popup->Arrow()->SetAnchoredPosition({300.0f, popup->Arrow()->AnchoredPosition().y});
    popup->AdsButton()->Click();
    for (int i = 0; i < 3; ++i) {
        Frame();
    }
    EXPECT_EQ(Money(), before + 5000.0f) << "paid at the press";
    WatchVideo();
    ads->ExpectDoneWith(Filled());
    EXPECT_EQ(Money(), before + 5000.0f) << "never twice";
    if (Filled()) {
        EXPECT_TRUE(Shown<HotCraftSelectionMenu>(HotCraftSelectionMenu::IDENTIFIER));
        EXPECT_FALSE(GameSceneLoaded());
        return;
    }
    // Without a video the player stays on the popup and can still leave.
    EXPECT_TRUE(Shown<MissionCompletePopupUI>(MissionCompletePopupUI::IDENTIFIER));
    Seconds(3.0);
    popup->NoThanksButton()->Click();
    Seconds(0.5);
    EXPECT_EQ(Money(), before + 5000.0f);
    EXPECT_TRUE(Shown<HotCraftSelectionMenu>(HotCraftSelectionMenu::IDENTIFIER));
}

INSTANTIATE_TEST_SUITE_P(FillRates, HotCraftRewardsTest, ::testing::Values(1.0, 0.0),
                         test_support::FillName);

}  // namespace
}  // namespace Varnel
