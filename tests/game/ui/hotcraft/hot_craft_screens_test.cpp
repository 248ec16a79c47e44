// The hot craft selection and play screens and the two popups that close a level, on the
// hot mode fixture's small theme table.

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "framework/save/record_json.h"
#include "game/content/view_ids.h"
#include "game/ui/common/undo_button.h"
#include "game/ui/endless/element_panel_ui.h"
#include "game/ui/hotcraft/hot_craft_screens_fixture.h"
#include "game/ui/hotcraft/theme_picture.h"

namespace Varnel {
namespace {

// Drives the hot craft views through their buttons and reads the outcome from the views, the saved
// unlocks, the money and the session. Tests reach their starting point through OpenSelection(),
// PlayFromSelection() or WinAndOpenMission(), or open the mission popup directly. Scene changes
// and rewards need time to arrive, so tests step Frame() or Seconds() after such a press before
// reading its result; a check right after the press pins what must happen at once. Tests of a
// missing video destroy the `ads` object that the fixture made.
class HotCraftScreensTest : public testing::HotCraftScreensFixture {};

// The grey overlay and the button's interactable flag are separate states, so both are checked at
// the two ends: the overlay shows where its button is off.
TEST_F(HotCraftScreensTest, TheArrowsAreOffAndGreyedAtTheEnds) {
    HotCraftSelectionMenu* menu = OpenSelection();
    ASSERT_NE(menu, nullptr);
    // LastIndex() is one past the last page: it reads 3 while CurIndex() runs from 0 to 2 and Next
    // is off at 2. PageTo() loops until the index is reached, so asking it for page 3 would never
    // return.
    ASSERT_EQ(menu->LastIndex(), 3);
    EXPECT_FALSE(menu->PrevButton()->IsInteractable());
    EXPECT_TRUE(menu->DisablePrev()->activeSelf());
    EXPECT_TRUE(menu->NextButton()->IsInteractable());
    EXPECT_FALSE(menu->DisableNext()->activeSelf());

    menu->NextButton()->Click();
    EXPECT_TRUE(menu->PrevButton()->IsInteractable());
    EXPECT_TRUE(menu->NextButton()->IsInteractable());
    menu->NextButton()->Click();
    EXPECT_EQ(menu->CurIndex(), 2);
    EXPECT_FALSE(menu->NextButton()->IsInteractable());
    EXPECT_TRUE(menu->DisableNext()->activeSelf());
    EXPECT_FALSE(menu->DisablePrev()->activeSelf());
    menu->NextButton()->Click();  // a press that gets through anyway changes nothing
    EXPECT_EQ(menu->CurIndex(), 2);
}

// Pages count from 0 and theme ids from 1, so page 2 is theme 3. Opening the selection already
// displays theme 1, and that display is what unlocks it; displaying the priced theme 3 leaves it
// locked.
TEST_F(HotCraftScreensTest, AFreeThemeShowsUnlockedAtItsFirstDisplayAndAPricedOneLocked) {
    HotCraftSelectionMenu* menu = OpenSelection();
    EXPECT_TRUE(hotSave->IsLevelUnlocked(1));
    EXPECT_TRUE(menu->UnlockGroup()->activeSelf());
    EXPECT_FALSE(menu->LockGroup()->activeSelf());
    EXPECT_EQ(menu->ThemeName()->text(), "Weather 1");
    // Three of the theme's elements show: the title says how many there are to make.
    EXPECT_EQ(menu->PreviewTitle()->text(), "Craft all 5 elements");
    EXPECT_EQ(menu->Theme()->ThemeId(), 1);
    // The preview lists crafted elements, so slot 0 is Steam and not the starting HWA, although
    // the title's 5 counts the starting elements too. Slot 3 exists but stays hidden.
    EXPECT_EQ(menu->ElementView(0)->NameText(), "Steam");
    EXPECT_EQ(menu->ElementView(2)->NameText(), "Rain");
    EXPECT_FALSE(menu->ElementView(3)->gameObject()->activeSelf());

    PageTo(*menu, 2);
    EXPECT_FALSE(hotSave->IsLevelUnlocked(3));
    EXPECT_TRUE(menu->LockGroup()->activeSelf());
    EXPECT_FALSE(menu->UnlockGroup()->activeSelf());
    EXPECT_EQ(menu->UnlockPrice()->text(), "300");
}

// The unlock handler is also called directly, past the button's interactable flag, so it has to
// check the price and an earlier purchase by itself.
TEST_F(HotCraftScreensTest, MoneyUnlockIsOffBelowThePriceAndSpendsItOnce) {
    user->ModifyCurrencyDic(ECurrencyType::Money, 299.0f);
    HotCraftSelectionMenu* menu = OpenSelection();
    PageTo(*menu, 2);
    EXPECT_FALSE(menu->UnlockButton()->IsInteractable());
    menu->OnButtonUnlockClicked();  // even a press that gets through buys nothing
    EXPECT_FALSE(hotSave->IsLevelUnlocked(3));
    EXPECT_EQ(Money(), 299.0f);

    // ModifyCurrencyDic() adds to the balance: 299 + 101 = 400, and the purchase at 300 leaves
    // 100.
    user->ModifyCurrencyDic(ECurrencyType::Money, 101.0f);
    // The money changed while the menu was open, so the menu is refreshed before its button is
    // read.
    menu->SetData();
    ASSERT_TRUE(menu->UnlockButton()->IsInteractable());
    menu->UnlockButton()->Click();
    EXPECT_EQ(Money(), 100.0f);
    EXPECT_TRUE(hotSave->IsLevelUnlocked(3));
    EXPECT_TRUE(menu->UnlockGroup()->activeSelf());
    menu->OnButtonUnlockClicked();  // bought already
    EXPECT_EQ(Money(), 100.0f);
    // Theme 2 is free: paging past it unlocked it.
    EXPECT_EQ(hotSave->LevelUnlocked(), (std::vector<int>{1, 2, 3}));
}

// The fixture's ads earn the reward without a real video, so one frame after the press is enough.
// The balance starts at zero and must stay there, which shows that this path doesn't go through
// the price.
TEST_F(HotCraftScreensTest, ARewardedUnlockShowsTheUnlockedGroupAtOnceAndCostsNothing) {
    HotCraftSelectionMenu* menu = OpenSelection();
    PageTo(*menu, 2);
    menu->AdsUnlockButton()->Click();
    Frame();
    EXPECT_TRUE(hotSave->IsLevelUnlocked(3));
    EXPECT_TRUE(menu->UnlockGroup()->activeSelf());
    EXPECT_FALSE(menu->LockGroup()->activeSelf());
    EXPECT_EQ(Money(), 0.0f);
}

TEST_F(HotCraftScreensTest, WithoutAVideoNothingUnlocks) {
    // The AdsManager component goes with its object, so nothing is left to grant the reward. The
    // frame that follows lets the removal settle before the menu opens.
    rt.Destroy(ads);
    Frame();
    HotCraftSelectionMenu* menu = OpenSelection();
    PageTo(*menu, 2);
    menu->AdsUnlockButton()->Click();
    Frame();
    EXPECT_FALSE(hotSave->IsLevelUnlocked(3));
    EXPECT_TRUE(menu->LockGroup()->activeSelf());
}

// Checks both sides of the load: right after the press touches are locked and the selection is
// still up; once the play screen shows, touches are back and the selection is gone.
TEST_F(HotCraftScreensTest, PlayLocksTouchesUntilGameHasLoadedThenStartsTheTheme) {
    HotCraftSelectionMenu* menu = OpenSelection();
    menu->PlayButton()->Click();
    EXPECT_FALSE(views->CanInteract());
    EXPECT_TRUE(Shown<HotCraftSelectionMenu>(HotCraftSelectionMenu::IDENTIFIER));
    // The load takes a few frames. The limit of five keeps a play screen that never comes from
    // hanging the test; the checks below then report it.
    for (int i = 0; i < 5 && !Shown<HotMenu>(HotMenu::IDENTIFIER); ++i) {
        Frame();
    }
    EXPECT_TRUE(GameSceneLoaded());
    EXPECT_TRUE(views->CanInteract());
    EXPECT_FALSE(Shown<HotCraftSelectionMenu>(HotCraftSelectionMenu::IDENTIFIER));
    ASSERT_NE(Shown<HotMenu>(HotMenu::IDENTIFIER), nullptr);
    EXPECT_EQ(controller->CurGameMode(), hotMode);
    EXPECT_EQ(hotMode->SessionData().level, 1);
    EXPECT_NE(std::find(events.begin(), events.end(), "hot_craft_started level=Weather 1"),
              events.end());
}

// Starting elements count as found, so theme 1 opens at 2 of 5, a fill of 0.4. Steam makes it 3 of
// 5, or 0.6, and joins the end of the panel's list.
TEST_F(HotCraftScreensTest, ThePlayScreensBarReadsFoundOverAllAsElementsAreFound) {
    HotMenu* screen = PlayFromSelection(0);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->ThemeName()->text(), "Weather 1");
    EXPECT_EQ(screen->TargetText()->text(), "2/5");
    EXPECT_FLOAT_EQ(screen->FillBar()->FillAmount(), 0.4f);
    EXPECT_EQ(screen->GetElementPanelUI()->Datas(), (std::vector<std::string>{"HWA", "HFI"}));

    Combine("HWA", "HFI");
    EXPECT_EQ(screen->TargetText()->text(), "3/5");
    EXPECT_FLOAT_EQ(screen->FillBar()->FillAmount(), 0.6f);
    EXPECT_EQ(screen->GetElementPanelUI()->Datas().back(), "HST");
    Combine("HFI", "HFI");  // nothing new
    EXPECT_EQ(screen->TargetText()->text(), "3/5");
}

// The search matches display names and ignores case: "STE" finds HST through its name Steam,
// though the id doesn't contain those letters. Clearing the text restores the found elements in
// the order of discovery.
TEST_F(HotCraftScreensTest, TheSearchFindsOnlyTheSessionsElementsByTheirThemeNames) {
    HotMenu* screen = PlayFromSelection(0);
    ASSERT_NE(screen, nullptr);
    Combine("HWA", "HFI");
    ElementPanelUI* panel = screen->GetElementPanelUI();
    panel->OnInputFieldValueChanged("STE");
    EXPECT_EQ(panel->Datas(), (std::vector<std::string>{"HST"}));
    panel->OnInputFieldValueChanged("rain");  // in the theme, but not found yet
    EXPECT_TRUE(panel->Datas().empty());
    panel->OnInputFieldValueChanged("");
    EXPECT_EQ(panel->Datas(), (std::vector<std::string>{"HWA", "HFI", "HST"}));
}

// A discovery made while the search box reads something keeps the list filtered by it:
// the new element joins only when it matches.
TEST_F(HotCraftScreensTest, ASearchStaysInForceThroughADiscovery) {
    // `before` is the filtered list with just the two starting elements found, `after` the list
    // once Steam has been made under the same search. With "wat" both hold only HWA, since Steam
    // doesn't match.
    struct Case {
        const char* search;
        std::vector<std::string> before, after;
    };
    const Case cases[] = {
        {"ste", {}, {"HST"}},
        {"wat", {"HWA"}, {"HWA"}},
        {"", {"HWA", "HFI"}, {"HWA", "HFI", "HST"}},
    };
    // Each case plays theme 1 again from its start, so the discovery of HST has to be new each
    // time; the `before` lists rely on the session being reset.
    for (const Case& c : cases) {
        HotMenu* screen = PlayFromSelection(0);
        ASSERT_NE(screen, nullptr);
        ElementPanelUI* panel = screen->GetElementPanelUI();
        // The box's text and the panel's filter are both set, as typing would leave them. The
        // discovery must then change neither the text nor the filter.
        panel->InputField()->SetText(c.search);
        panel->OnInputFieldValueChanged(c.search);
        EXPECT_EQ(panel->Datas(), c.before) << c.search;
        Combine("HWA", "HFI");
        EXPECT_EQ(panel->Datas(), c.after) << c.search;
        EXPECT_EQ(panel->SearchText(), c.search);
        // Empties the box before leaving, so the next case doesn't begin with this search.
        panel->InputField()->SetText("");
        screen->HomeButton()->Click();
        Seconds(0.2);
    }
}

// Undo works as a stack. HFI is deleted first and the clear then takes HWA, so the first undo
// returns HWA and the second returns HFI to its old place at (2, -1). With both steps used up the
// button goes off again.
TEST_F(HotCraftScreensTest, UndoBringsBackWhatTheClearAndADeleteTookInReverseOrder) {
    HotMenu* screen = PlayFromSelection(0);
    ASSERT_NE(screen, nullptr);
    UndoButton* undo = screen->GetUndoButton();
    ASSERT_NE(undo, nullptr);
    EXPECT_FALSE(undo->GetButton()->interactable) << "a new level has nothing to undo";
    Spawn("HWA", {-2.0f, 2.0f});
    ElementObject* deleted = Spawn("HFI", {2.0f, -1.0f});
    // Both snapshots are taken after the spawns and before the removals, so the comparison at the
    // end covers the delete, the clear and the two undos together.
    const std::string recordBefore = Korvane::ToSaveText(user->GetData());
    const std::vector<std::string> sessionBefore = hotMode->SessionData().elementList;

    controller->DeleteElement(deleted);
    controller->ClearAllByPlayer();
    ASSERT_EQ(PieceCount(), 0u);
    ASSERT_TRUE(undo->GetButton()->interactable);

    undo->GetButton()->Click();
    ASSERT_EQ(PieceCount(), 1u);
    EXPECT_EQ(controller->Pieces().front()->Id(), "HWA");
    undo->GetButton()->Click();
    ASSERT_EQ(PieceCount(), 2u);
    const ElementObject* back = controller->Pieces().back();
    EXPECT_EQ(back->Id(), "HFI");
    EXPECT_NEAR(back->transform().Position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(back->transform().Position().y, -1.0f, 1e-4f);
    EXPECT_FALSE(undo->GetButton()->interactable);
    // Undo only puts pieces back: neither the player record nor the session changes.
    EXPECT_EQ(Korvane::ToSaveText(user->GetData()), recordBefore);
    EXPECT_EQ(hotMode->SessionData().elementList, sessionBefore);
}

// The mark follows the theme on display, not the last one played: it goes off on theme 2 and comes
// back on theme 1.
TEST_F(HotCraftScreensTest, AWonThemeCarriesTheCompletedMarkOnTheSelection) {
    HotCraftSelectionMenu* menu = OpenSelection();
    ASSERT_NE(menu->CompletedMark(), nullptr);
    EXPECT_FALSE(menu->CompletedMark()->activeSelf());
    ASSERT_NE(WinAndOpenMission(), nullptr);
    EXPECT_TRUE(hotSave->IsLevelCompleted(1));
    EXPECT_FALSE(hotSave->IsLevelCompleted(2));

    // Playing closed the first menu, so the pointer is fetched again. PageTo() only moves forward
    // and does nothing for page 0; the menu itself has to open on theme 1.
    menu = OpenSelection();
    PageTo(*menu, 0);
    EXPECT_TRUE(menu->CompletedMark()->activeSelf()) << "the won theme";
    menu->NextButton()->Click();
    EXPECT_FALSE(menu->CompletedMark()->activeSelf()) << "a theme not won yet";
    menu->PrevButton()->Click();
    EXPECT_TRUE(menu->CompletedMark()->activeSelf());
}

TEST_F(HotCraftScreensTest, HomeLeavesTheLevelAndUnloadsGame) {
    HotMenu* screen = PlayFromSelection(0);
    ASSERT_NE(screen, nullptr);
    Spawn("HWA", {0.0f, 0.0f});
    screen->HomeButton()->Click();
    Seconds(0.2);
    EXPECT_EQ(PieceCount(), 0u);
    EXPECT_FALSE(GameSceneLoaded());
    EXPECT_TRUE(views->IsSpecificViewShown(ViewIds::HOME_MENU));
    EXPECT_FALSE(Shown<HotMenu>(HotMenu::IDENTIFIER));
    EXPECT_EQ(hotMode->SessionData().state, HotSessionData::EState::Playing);
}

// Uses the same fixture under its own suite name. Tests that need only the arrow or the timing
// open the popup directly; those that follow the money and the way back win a level first.
class MissionCompleteTest : public HotCraftScreensTest {};

TEST_F(MissionCompleteTest, TheArrowPaysTheMultiplierOfItsSegment) {
    auto* popup = views->Open<MissionCompletePopupUI>(MissionCompletePopupUI::IDENTIFIER);
    ASSERT_NE(popup, nullptr);
    // A segment includes its left edge: 89.9 is still segment 0 and pays 2000, while 90 is segment
    // 1 and pays 3000. Positions beyond the ends, such as -80 and 700, fall into the first and
    // last segments, so each position has a reward.
    const struct {
        float x;
        int amount;
        int segment;
    } cases[] = {{300, 5000, 2},   {100, 3000, 1}, {600, 2000, 4}, {650, 2000, 4}, {-50, 2000, 0},
                 {89.9f, 2000, 0}, {90, 3000, 1},  {230, 5000, 2}, {700, 2000, 4}, {-80, 2000, 0}};
    for (const auto& c : cases) {
        // No frame runs between placing the arrow and reading the reward, so the sweep can't move
        // it off the tested position.
        popup->Arrow()->SetAnchoredPosition({c.x, popup->Arrow()->AnchoredPosition().y});
        EXPECT_EQ(popup->GetRewardAmount(), c.amount) << "x " << c.x;
        EXPECT_EQ(popup->MarkedSegment(), c.segment) << "x " << c.x;
    }
}

// The waits bracket the three seconds: 0.75 + 2.1 = 2.85 is too early for the decline button, and
// another 0.2 brings it to 3.05. On the way the amount label must agree with the arrow's current
// reward.
TEST_F(MissionCompleteTest, TheArrowSweepsAndTheDeclineAppearsAfterThreeSeconds) {
    auto* popup = views->Open<MissionCompletePopupUI>(MissionCompletePopupUI::IDENTIFIER);
    ASSERT_NE(popup, nullptr);
    Frame();
    EXPECT_FALSE(popup->NoThanksButton()->gameObject()->activeSelf());
    Seconds(0.75);
    EXPECT_GT(popup->Arrow()->AnchoredPosition().x, MissionCompletePopupUI::START_ARROW_POS_X);
    EXPECT_EQ(popup->AdsAmount()->text(), std::to_string(popup->GetRewardAmount()));
    Seconds(2.1);
    EXPECT_FALSE(popup->NoThanksButton()->gameObject()->activeSelf());
    Seconds(0.2);
    EXPECT_TRUE(popup->NoThanksButton()->gameObject()->activeSelf());
}

TEST_F(MissionCompleteTest, DeclineAddsExactlyTheBaseRewardAndReturnsAfterGameHasUnloaded) {
    MissionCompletePopupUI* popup = WinAndOpenMission();
    ASSERT_NE(popup, nullptr);
    // The decline button is hidden for the first three seconds, so the test waits just past them.
    Seconds(3.1);
    const float before = Money();
    popup->NoThanksButton()->Click();
    popup->NoThanksButton()->Click();  // a second press pays nothing more
    EXPECT_EQ(Money(), before + MissionCompletePopupUI::BASE_REWARD);
    // Leaving takes some frames because Game unloads first. The loop stops at the first frame that
    // shows the selection, and the checks after it run without another frame, so the scene must be
    // gone by then.
    for (int i = 0; i < 5 && !Shown<HotCraftSelectionMenu>(HotCraftSelectionMenu::IDENTIFIER);
         ++i) {
        EXPECT_FALSE(Shown<HotCraftSelectionMenu>(HotCraftSelectionMenu::IDENTIFIER) &&
                     GameSceneLoaded());
        Frame();
    }
    EXPECT_TRUE(Shown<HotCraftSelectionMenu>(HotCraftSelectionMenu::IDENTIFIER));
    EXPECT_FALSE(GameSceneLoaded());
    EXPECT_FALSE(Shown<MissionCompletePopupUI>(MissionCompletePopupUI::IDENTIFIER));
    EXPECT_EQ(Money(), before + MissionCompletePopupUI::BASE_REWARD);
}

TEST_F(MissionCompleteTest, TheMultipliedRewardIsPaidAtThePressThenTheVideoLeadsBack) {
    MissionCompletePopupUI* popup = WinAndOpenMission();
    ASSERT_NE(popup, nullptr);
    const float before = Money();
    // x = 300 lies in the segment that pays 5000. The press follows with no frame between, so the
    // sweep can't change the amount.
    popup->Arrow()->SetAnchoredPosition({300.0f, popup->Arrow()->AnchoredPosition().y});
    popup->AdsButton()->Click();
    EXPECT_EQ(Money(), before + 5000.0f);
    Seconds(0.2);
    EXPECT_TRUE(Shown<HotCraftSelectionMenu>(HotCraftSelectionMenu::IDENTIFIER));
    EXPECT_FALSE(GameSceneLoaded());
    // Reading the money again after the return shows that the video's end adds no second payment.
    EXPECT_EQ(Money(), before + 5000.0f);
}

TEST_F(MissionCompleteTest, WithoutAVideoTheRewardIsPaidOnceAndDeclineStillLeads) {
    MissionCompletePopupUI* popup = WinAndOpenMission();
    ASSERT_NE(popup, nullptr);
    // The ads go away only once the popup is up, and the frame runs before the arrow is placed,
    // because a frame would let the arrow sweep on.
    rt.Destroy(ads);
    Frame();
    const float before = Money();
    popup->Arrow()->SetAnchoredPosition({100.0f, popup->Arrow()->AnchoredPosition().y});
    popup->AdsButton()->Click();
    Seconds(0.5);  // the arrow stopped where it was pressed
    popup->AdsButton()->Click();
    EXPECT_EQ(Money(), before + 3000.0f);
    EXPECT_EQ(popup->AdsAmount()->text(), "3000");
    EXPECT_TRUE(Shown<MissionCompletePopupUI>(MissionCompletePopupUI::IDENTIFIER));

    // Together with the half second above this passes the three seconds, so the decline button is
    // there. After a paid press it only leads back: the balance stays at 3000 more than before,
    // without the base reward.
    Seconds(3.0);
    popup->NoThanksButton()->Click();
    Seconds(0.2);
    EXPECT_EQ(Money(), before + 3000.0f);
    EXPECT_TRUE(Shown<HotCraftSelectionMenu>(HotCraftSelectionMenu::IDENTIFIER));
}

// Two pictures of one level must agree, so the choice of emoji may depend only on the theme's
// data.
TEST_F(HotCraftScreensTest, AThemePictureIsTheThemesOwnAndTheSameEveryTime) {
    HotModeLevelConfigData level = Theme(1, {"HWA", "HFI", "HST", "HCL", "HRA"});
    level.ThemeSprite = 42;
    level.ThemeColors = {"#FFD8A8", "#FF8787"};
    engine::GameObject* root = Main("Pictures");
    const HotModeManager& themes = *HotModeManager::I();
    ThemePicture* a = ThemePicture::Create(*root, themes, "A", {0, 0}, {0, 0}, {400, 300});
    ThemePicture* b = ThemePicture::Create(*root, themes, "B", {0, 0}, {0, 0}, {400, 300});
    a->SetTheme(&level);
    b->SetTheme(&level);
    // The theme's emoji, then its crafted elements: Steam, Cloud, Rain.
    EXPECT_EQ(a->ShownEmoji(), (std::vector<int>{42, 12, 13, 14}));
    EXPECT_EQ(a->ShownEmoji(), b->ShownEmoji());
    EXPECT_EQ(a->FromColor(), engine::Color::Hex(0xFFD8A8));
    EXPECT_EQ(a->ToColor(), engine::Color::Hex(0xFF8787));

    // One unreadable colour is enough to lose the theme's own card. SetTheme() is called again so
    // that the picture takes up the changed level.
    level.ThemeColors = {"orange", "#FF8787"};
    b->SetTheme(&level);  // colours it cannot read: the neutral card, with a warning
    EXPECT_NE(b->FromColor(), engine::Color::Hex(0xFFD8A8));
    b->SetTheme(nullptr);
    EXPECT_TRUE(b->ShownEmoji().empty());
}

// Two of the ten elements are starting ones, which leaves eight crafted. Four picks step by 8 / 4
// = 2 and land on C2, C4, C6 and C8, so the last crafted element is included. Asking for ten
// returns just the eight there are.
TEST(ThemePictureTest, PictureElementsSpreadOverTheCraftedOnesEndingWithTheLast) {
    HotModeLevelConfigData level;
    level.StartElementList = {"A1", "A2"};
    level.IngameElementList = {"A1", "A2", "C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8"};
    EXPECT_EQ(PictureElements(level, 4), (std::vector<std::string>{"C2", "C4", "C6", "C8"}));
    EXPECT_EQ(PictureElements(level, 10).size(), 8u);
}

}  // namespace
}  // namespace Varnel
