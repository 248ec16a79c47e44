/*
 * Tests two reward popups: the pack of five new elements and the notice that the challenge mode is
 * unlocked. Claiming a pack writes its elements to the user record, and when that brings the
 * player to the unlock count, the notice follows once the pack has closed. The record's free-claim
 * flag decides which of the pack's two claim buttons is active, so the order of claims within a
 * test matters. The delay of the decline button runs on game time from each opening, so those
 * tests step the clock by hand.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/render_device.h"
#include "game/playfield/base_game_mode.h"
#include "game/progress/minigame_save_data.h"
#include "game/ui/popups/five_pack_element_popup_ui.h"
#include "game/ui/popups/unlock_challenge_mode_popup_ui.h"
#include "popup_fixture.h"

namespace Varnel {
namespace {

class RewardPopupsTest : public testing::PopupFixture {
  protected:
    FivePackElementPopupUI* OpenPack() {
        return OpenSettled<FivePackElementPopupUI>(FivePackElementPopupUI::IDENTIFIER);
    }
    // Unlocks catalogue elements in table order until `count` are unlocked.
    void UnlockUntil(size_t count) {
        // The count is tested before each unlock, so the loop stops on reaching `count` and does
        // nothing if the player already has that many.
        for (const auto& [id, info] : config->ElementConfig().ElementData().elementDic) {
            if (user->ElementsUnlocked().size() >= count) {
                break;
            }
            user->UnlockNewElement(id, false);
        }
    }
    size_t CatalogueSize() const { return config->ElementConfig().ElementData().elementDic.size(); }
    // A missing button counts as inactive, so callers can pass a getter's result without a null
    // check.
    static bool IsActive(const engine::Button* button) {
        return button && button->gameObject()->activeSelf();
    }
};

TEST_F(RewardPopupsTest, APackIsFiveDistinctElementsThePlayerHasNotGot) {
    // Nothing is claimed between openings, so the player's elements stay the same and each of the
    // five packs has to meet the rules by itself.
    for (int opening = 0; opening < 5; ++opening) {
        FivePackElementPopupUI* popup = OpenPack();
        const std::vector<std::string>& ids = popup->ElementIds();
        ASSERT_EQ(ids.size(), 5u);
        // A set drops repeats, so five entries are left only if the five ids differ.
        EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 5u);
        for (const std::string& id : ids) {
            EXPECT_FALSE(user->IsUnlocked(id)) << id;
        }
        views->Close(FivePackElementPopupUI::IDENTIFIER);
    }
}

TEST_F(RewardPopupsTest, TheFirstPackIsFreeAndEveryLaterOneIsClaimedBehindABreak) {
    FivePackElementPopupUI* popup = OpenPack();
    EXPECT_TRUE(IsActive(popup->ClaimFreeButton()));
    EXPECT_FALSE(IsActive(popup->ClaimButton()));
    // Copied before the click, so the check after the claim doesn't depend on what the popup holds
    // by then.
    const std::vector<std::string> first = popup->ElementIds();
    Click(popup->ClaimFreeButton());
    EXPECT_FALSE(IsShown(FivePackElementPopupUI::IDENTIFIER));
    EXPECT_TRUE(user->HasClaimFreeFivePackElement());
    for (const std::string& id : first) {
        EXPECT_TRUE(user->IsUnlocked(id)) << id;
    }

    // The claim above used up the free pack, so this opening has to offer the other button.
    popup = OpenPack();
    EXPECT_FALSE(IsActive(popup->ClaimFreeButton()));
    EXPECT_TRUE(IsActive(popup->ClaimButton()));
    const std::vector<std::string> second = popup->ElementIds();
    Click(popup->ClaimButton());
    EXPECT_FALSE(IsShown(FivePackElementPopupUI::IDENTIFIER));
    for (const std::string& id : second) {
        EXPECT_TRUE(user->IsUnlocked(id)) << id;
    }
}

TEST_F(RewardPopupsTest, TheDeclineButtonAppearsAfterTwoAndAHalfSecondsAndGrantsNothing) {
    // Opened without settling: game time counts from the opening.
    auto* popup = views->Open<FivePackElementPopupUI>(FivePackElementPopupUI::IDENTIFIER);
    // With a delay of 2.5 s the button is checked at 2.4 s and again at 2.6 s, which brackets the
    // moment it appears.
    Seconds(FivePackElementPopupUI::NO_THANKS_DELAY - 0.1);
    EXPECT_FALSE(IsActive(popup->NoThanksButton()));
    Seconds(0.2);
    ASSERT_TRUE(IsActive(popup->NoThanksButton()));
    const size_t unlocked = user->ElementsUnlocked().size();
    Click(popup->NoThanksButton());
    EXPECT_FALSE(IsShown(FivePackElementPopupUI::IDENTIFIER));
    EXPECT_EQ(user->ElementsUnlocked().size(), unlocked);
    // Declining must not use up the free pack either.
    EXPECT_FALSE(user->HasClaimFreeFivePackElement());

    popup = OpenPack();
    EXPECT_FALSE(IsActive(popup->NoThanksButton())) << "each opening starts the delay again";
}

// Alone, the claim sits in the middle of the card; once "No thanks" shows, the two share
// the row, one each side of the middle. Both claim buttons, the free one and the later one.
TEST_F(RewardPopupsTest, TheClaimButtonIsCentredUntilTheDeclineButtonJoinsIt) {
    const float middle = engine::REFERENCE_CANVAS.x * 0.5f;
    auto x = [](const engine::Button* button) { return CentreOf(*button->gameObject()).x; };
    // The free button and the later one are separate objects, so the placing of each is checked in
    // its own opening.
    for (const bool freeUsed : {false, true}) {
        SCOPED_TRACE(freeUsed ? "claim" : "claim free");
        // Setting the flag directly picks the claim button without claiming a pack, which would
        // change the player's elements.
        user->SetHasClaimFreeFivePackElement(freeUsed);
        FivePackElementPopupUI* popup = OpenPack();
        const engine::Button* claim = freeUsed ? popup->ClaimButton() : popup->ClaimFreeButton();
        ASSERT_TRUE(IsActive(claim));
        ASSERT_FALSE(IsActive(popup->NoThanksButton()));
        EXPECT_NEAR(x(claim), middle, 1.0f);

        Seconds(FivePackElementPopupUI::NO_THANKS_DELAY + 0.5);
        ASSERT_TRUE(IsActive(popup->NoThanksButton()));
        const float decline = x(popup->NoThanksButton());
        EXPECT_GT(x(claim), middle + 100.0f);
        // The two buttons must mirror each other about the middle: with the middle at 540 and the
        // claim at 740, the decline belongs at 340, within one unit.
        EXPECT_NEAR(x(claim) - middle, middle - decline, 1.0f);
        views->Close(FivePackElementPopupUI::IDENTIFIER);
        Settle();
    }
}

TEST_F(RewardPopupsTest, WithFewerThanFiveLeftThePackHoldsWhatIsLeft) {
    // Leaves three elements locked. The first claim takes all three, so the next pack is empty,
    // and claiming that one must still close the popup.
    UnlockUntil(CatalogueSize() - 3);
    FivePackElementPopupUI* popup = OpenPack();
    EXPECT_EQ(popup->ElementIds().size(), 3u);
    Click(popup->ClaimFreeButton());
    EXPECT_EQ(user->ElementsUnlocked().size(), CatalogueSize());

    popup = OpenPack();
    EXPECT_TRUE(popup->ElementIds().empty());
    // The free claim was spent on the pack of three, so this is the button now active.
    Click(popup->ClaimButton());
    EXPECT_FALSE(IsShown(FivePackElementPopupUI::IDENTIFIER));
}

TEST_F(RewardPopupsTest, AClaimThatOpensTheChallengeModeShowsItsPopupAfterThePackCloses) {
    // Stops one full pack short of the unlock count, so that this claim is the one that reaches
    // it.
    UnlockUntil(MinigameSaveData::UNLOCK_ELEMENT_COUNT - FivePackElementPopupUI::PACK_SIZE);
    // Without this check the test could pass with a mode that was open before the claim.
    ASSERT_FALSE(challenge->IsUnlockMode());
    FivePackElementPopupUI* popup = OpenPack();
    Click(popup->ClaimFreeButton());
    EXPECT_FALSE(IsShown(FivePackElementPopupUI::IDENTIFIER));
    EXPECT_TRUE(IsShown(UnlockChallengeModePopupUI::IDENTIFIER));
    EXPECT_TRUE(challenge->IsUnlockMode());

    // Closed here so that the last check can only fail if the second claim opens the notice again.
    views->Close(UnlockChallengeModePopupUI::IDENTIFIER);
    popup = OpenPack();
    Click(popup->ClaimButton());
    EXPECT_FALSE(IsShown(UnlockChallengeModePopupUI::IDENTIFIER)) << "the mode unlocks once";
}

TEST_F(RewardPopupsTest, ClosingTheChallengeUnlockKeepsThePlayerInTheEndlessMode) {
    auto* popup = OpenSettled<UnlockChallengeModePopupUI>(UnlockChallengeModePopupUI::IDENTIFIER);
    // The pulse is read at a single moment after settling, where the scale has to differ from its
    // resting value of 1.
    EXPECT_NE(popup->OkButton()->gameObject()->transform().LocalScale().x, 1.0f)
        << "the OK button pulses";
    Click(popup->CloseButton());
    EXPECT_FALSE(IsShown(UnlockChallengeModePopupUI::IDENTIFIER));
    ASSERT_NE(controller->CurGameMode(), nullptr);
    EXPECT_EQ(controller->CurGameMode()->GameMode(), EGameMode::Endless);
    // Closing has to put the button back to full size, or the next opening would start from
    // wherever the pulse had stopped.
    EXPECT_FLOAT_EQ(popup->OkButton()->gameObject()->transform().LocalScale().x, 1.0f);
}

TEST_F(RewardPopupsTest, OkOnTheChallengeUnlockLeavesTheEndlessMode) {
    auto* popup = OpenSettled<UnlockChallengeModePopupUI>(UnlockChallengeModePopupUI::IDENTIFIER);
    Click(popup->OkButton());
    EXPECT_FALSE(IsShown(UnlockChallengeModePopupUI::IDENTIFIER));
    // Right after the click there may be no current mode, or already the challenge mode. Both mean
    // that the endless mode has been left.
    const BaseGameMode* mode = controller->CurGameMode();
    EXPECT_TRUE(mode == nullptr || mode->GameMode() == EGameMode::Challenge);
}

}  // namespace
}  // namespace Varnel
