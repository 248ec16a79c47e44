#include "game/ui/home/home_menu.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

#include <vector>

#include "engine/log.h"
#include "engine/ui/rect_transform.h"
#include "framework/comfort/comfort_settings.h"
#include "game/content/view_ids.h"
#include "game/playfield/piece_placement.h"
#include "game/ui/daily/daily_home_card.h"
#include "game/ui/home/home_tutorial_panel_ui.h"
#include "game/ui/home/mode_entry.h"
#include "home_fixture.h"
#include "services/ads/ad_clear_screen.h"
#include "services/ads/ad_layout.h"
#include "services/ads/sim/sim_ad_overlay.h"
#include "support/log_lines.h"

namespace Varnel::testing {
namespace {

// The stand-in "Game" scene has no play field: the switch to the mode the scene was
// loaded for is asked of a controller that is not there.
void ExpectTheEndlessModeAsked(const std::string& log) {
    // ElementsAre with a single matcher demands exactly one error line, so an unrelated error or a
    // second attempt to enter the mode fails too.
    EXPECT_THAT(
        test_support::ErrorLines(log),
        ::testing::ElementsAre(::testing::HasSubstr("no play field controller to enter mode 1")));
}

// The pulse is applied to the object PulseTargetOf returns, so the scale is read there. A value of
// 1 means at rest.
float PulseScale(engine::Button* button) {
    return HomeMenu::PulseTargetOf(button)->transform().LocalScale().x;
}

TEST_F(HomeTest, NewPlayerSeesTheTutorialAndStillButtons) {
    HomeMenu* home = OpenHome();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->IsTutorialShown());
    EXPECT_TRUE(home->TutorialPanel()->IsPointerShown());
    // Thirty frames, long enough for a pulse to have moved the scale if one were running.
    Run(0.5);
    for (engine::Button* button : {home->PlayButton(), home->MinigameButton(), home->HotButton()}) {
        EXPECT_FLOAT_EQ(PulseScale(button), 1.0f);
    }
}

// The scales are read again straight after Close with no frame in between, so closing itself has
// to put them back to 1; waiting for a later update would be too late.
TEST_F(HomeTest, AfterTheFirstGameTheModeButtonsPulseUntilTheScreenCloses) {
    user->SetTutorialIndex(1);
    HomeMenu* home = OpenHome();
    EXPECT_FALSE(home->IsTutorialShown());
    Run(0.5);
    for (engine::Button* button : {home->PlayButton(), home->MinigameButton(), home->HotButton()}) {
        // A range keeps the check free of the pulse's exact curve, but the moment sampled, half a
        // second after opening, must not be one where the scale is back at 1.
        EXPECT_GT(PulseScale(button), 1.0f);
        EXPECT_LE(PulseScale(button), HomeMenu::PULSE_SCALE);
    }
    views->Close(home);
    for (engine::Button* button : {home->PlayButton(), home->MinigameButton(), home->HotButton()}) {
        EXPECT_FLOAT_EQ(PulseScale(button), 1.0f);
    }
}

TEST_F(HomeTest, OpeningResetsTheModeAndReevaluatesTheTutorial) {
    HomeMenu* home = OpenHome();
    ASSERT_TRUE(home->IsTutorialShown());
    views->Close(home);
    user->SetTutorialIndex(1);
    // Set while the screen is closed, so the None found below can only come from the opening.
    game->CurGameMode = EGameMode::Endless;
    ASSERT_EQ(OpenHome(), home);  // reused from the cache
    EXPECT_FALSE(home->IsTutorialShown());
    EXPECT_EQ(game->CurGameMode, EGameMode::None);
}

// Walks through the modes a new player cannot enter yet. The tap is still logged as an event, but
// it neither leaves the home screen nor unlocks the mode.
TEST_F(HomeTest, LockedModesShowTheirToastAndStayHome) {
    user->SetTutorialIndex(1);
    struct Case {
        const char* name;
        // A pointer to a member function lets the table name a button before any screen exists; it
        // is called on the open menu in the loop.
        engine::Button* (HomeMenu::*button)() const;
        const char* toast;
        const char* event;
    };
    // The toasts are compared in full, including the line break of \r\n inside them.
    const Case cases[] = {
        {"challenge", &HomeMenu::MinigameButton, "Create 20 new elements to \r\nunlock this mode",
         "select_mini_game"},
        {"hot craft", &HomeMenu::HotButton, "Complete 2 levels in \r\nchallenge mode to unlock",
         "select_hot_craft"},
    };
    HomeMenu* home = OpenHome();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each row, so the comparison below sees only what this tap sent.
        events.clear();
        Tap((home->*c.button)());
        EXPECT_EQ(ToastText(), c.toast);
        EXPECT_EQ(events, std::vector<std::string>{c.event});
        EXPECT_TRUE(views->IsSpecificViewShown(HomeMenu::IDENTIFIER));
        Run(1.5);  // the toast closes itself
    }
    EXPECT_FALSE(minigame->IsUnlockMode());
    EXPECT_FALSE(hot->IsUnlockMode());
}

TEST_F(HomeTest, DestinationsThisBuildLacksSayComingSoon) {
    user->SetTutorialIndex(1);
    // Enough elements for the challenge mode to pass its lock, so that its tap gets as far as the
    // missing screen. Hot craft is left out of the list because it would still answer with its own
    // lock toast.
    UnlockElements(MinigameSaveData::UNLOCK_ELEMENT_COUNT);
    HomeMenu* home = OpenHome();
    for (engine::Button* (HomeMenu::*button)() const :
         {&HomeMenu::PlayButton, &HomeMenu::MinigameButton, &HomeMenu::LibraryButton,
          &HomeMenu::ProfileButton, &HomeMenu::SettingButton}) {
        Tap((home->*button)());
        EXPECT_EQ(ToastText(), ModeEntry::COMING_SOON_TOAST);
        EXPECT_TRUE(views->IsSpecificViewShown(HomeMenu::IDENTIFIER));
        // A tap that leads nowhere must not leave touches locked, or the player would be stuck on
        // this screen.
        EXPECT_TRUE(views->CanInteract());
        Run(1.5);
    }
    EXPECT_TRUE(minigame->IsUnlockMode());  // the unlock itself stands
}

TEST_F(HomeTest, PlayLoadsTheGameSceneWithTouchesLockedThenCachesTheHomeScreen) {
    user->SetTutorialIndex(1);
    RegisterGameScene();
    StandIn(ModeEntry::ScreenOf(EGameMode::Endless));
    HomeMenu* home = OpenHome();
    engine::Log::StartCapture();
    Tap(home->PlayButton());
    // Tap runs two frames, one for the press and one for the release, and the load is still under
    // way after them.
    EXPECT_FALSE(views->CanInteract());
    Tap(home->PlayButton());  // a second press while loading reaches nothing
    // Twelve frames, in which the load has to finish and touches have to be given back.
    Run(0.2);
    ExpectTheEndlessModeAsked(engine::Log::StopCapture());
    EXPECT_EQ(gameSceneLoads, 1);
    ASSERT_NE(rt.ActiveScene(), nullptr);
    EXPECT_EQ(rt.ActiveScene()->name(), GAME_SCENE);
    EXPECT_TRUE(views->CanInteract());
    EXPECT_FALSE(views->IsSpecificViewShown(HomeMenu::IDENTIFIER));
    // The closed home screen is kept for the next visit instead of being destroyed.
    EXPECT_EQ(views->CachedCount(HomeMenu::IDENTIFIER), 1u);
    EXPECT_EQ(events, std::vector<std::string>{"select_end_less"});
}

TEST_F(HomeTest, TheTutorialsEndlessButtonStartsTheFirstGameOnce) {
    RegisterGameScene();
    StandIn(ModeEntry::ScreenOf(EGameMode::Endless));
    HomeMenu* home = OpenHome();
    // Closing and opening again would show a press handler added on every opening: one tap would
    // then give two loads and two events.
    views->Close(home);
    OpenHome();  // shown twice: the button still runs once per press
    // Cleared just before the tap, so a set flag afterwards proves that the tap marked the new
    // tutorial step for saving.
    user->SetDataChanged(false);
    engine::Log::StartCapture();
    Tap(home->TutorialPanel()->EndlessButton());
    Run(0.2);
    ExpectTheEndlessModeAsked(engine::Log::StopCapture());
    EXPECT_EQ(user->TutorialIndex(), 1);
    EXPECT_TRUE(user->DataChanged());
    EXPECT_EQ(gameSceneLoads, 1);
    EXPECT_EQ(events, std::vector<std::string>{"select_end_less"});
    EXPECT_FALSE(views->IsSpecificViewShown(HomeMenu::IDENTIFIER));
    EXPECT_TRUE(views->CanInteract());
}

TEST_F(HomeTest, UnlockedHotCraftGoesStraightToItsSelectionWithoutSavingAgain) {
    user->SetTutorialIndex(1);
    RegisterGameScene();
    StandIn(ModeEntry::ScreenOf(EGameMode::HotMode));
    hot->SetIsUnlockMode(true);
    // The flag is cleared after the unlock is set up, so that only the visit itself could raise it
    // again.
    hot->SetDataChanged(false);
    HomeMenu* home = OpenHome();
    Tap(home->HotButton());
    EXPECT_TRUE(views->IsSpecificViewShown(ModeEntry::ScreenOf(EGameMode::HotMode)));
    EXPECT_FALSE(views->IsSpecificViewShown(HomeMenu::IDENTIFIER));
    EXPECT_FALSE(hot->DataChanged());
}

// The counterpart of the test above: here the condition is met but the mode is still locked, so
// the tap has to unlock it, mark the record for saving and open the selection in one go.
TEST_F(HomeTest, HotCraftUnlocksOnTheFirstVisitItIsAllowed) {
    user->SetTutorialIndex(1);
    RegisterGameScene();
    StandIn(ModeEntry::ScreenOf(EGameMode::HotMode));
    minigame->SetCurLevel(HotModeSaveData::UNLOCK_CHALLENGE_LEVEL);  // two levels won
    hot->SetDataChanged(false);
    HomeMenu* home = OpenHome();
    Tap(home->HotButton());
    EXPECT_TRUE(hot->IsUnlockMode());
    EXPECT_TRUE(hot->DataChanged());
    EXPECT_TRUE(views->IsSpecificViewShown(ModeEntry::ScreenOf(EGameMode::HotMode)));
}

// Unlike entering a mode, opening the library leaves the home screen showing beneath it, so both
// views are expected at once.
TEST_F(HomeTest, TheLibraryOpensOverTheHomeScreen) {
    user->SetTutorialIndex(1);
    StandIn(ViewIds::LIBRARY_MENU);
    HomeMenu* home = OpenHome();
    Tap(home->LibraryButton());
    EXPECT_TRUE(views->IsSpecificViewShown(ViewIds::LIBRARY_MENU));
    EXPECT_TRUE(views->IsSpecificViewShown(HomeMenu::IDENTIFIER));
}

// The banner strip at the bottom is the ads': the round buttons and their captions stay
// above it, with larger text too.
class HomeBannerStripTest : public HomeTest, public ::testing::WithParamInterface<int> {
  protected:
    // The home screen of a player past the first tutorial step, at the parameter's text
    // size, settled.
    HomeMenu* OpenHomeAtTextScale() {
        // The text size has to be in force before the screen opens, so that the layout is made
        // with it. The half second afterwards lets that layout settle.
        comfort.SetTextScalePercent(GetParam());
        scope.emplace(comfort);
        user->SetTutorialIndex(1);
        HomeMenu* home = OpenHome();
        Run(0.5);
        return home;
    }

  private:
    // Declared before scope, so it is destroyed after it and the settings outlive the scope that
    // was given them.
    Korvane::ComfortSettings comfort;
    std::optional<Korvane::ScopedComfortSettings> scope;
};

TEST_P(HomeBannerStripTest, TheRoundButtonsAndCaptionsStayAboveTheBannerStrip) {
    HomeMenu* home = OpenHomeAtTextScale();
    ASSERT_NE(home, nullptr);
    // Canvas y grows downwards, so staying above the strip means having a bottom edge no greater
    // than this value. Touching it exactly is allowed.
    const float stripTop =
        engine::RectTransform::PlacementOf(*home->gameObject()).CanvasBounds().Bottom() -
        services::AdLayout::BANNER_HEIGHT;
    for (engine::Button* button :
         {home->LibraryButton(), home->ProfileButton(), home->SettingButton()}) {
        ASSERT_NE(button, nullptr);
        const engine::GameObject* holder = button->gameObject()->Parent();
        // The caption is a sibling of the button under the same holder, so the button's own
        // rectangle does not speak for it and it is measured separately.
        const engine::GameObject* caption = holder->FindChild("Caption");
        ASSERT_NE(caption, nullptr) << holder->name();
        // The cast gives both entries of the braced list one type; the list would not compile with
        // a const and a non-const pointer mixed.
        for (const engine::GameObject* part :
             {static_cast<const engine::GameObject*>(button->gameObject()), caption}) {
            EXPECT_LE(engine::RectTransform::PlacementOf(*part).CanvasBounds().Bottom(), stripTop)
                << holder->name() << " " << part->name();
        }
    }
}

// Where an ad may lie over `screen` (canvas units) now: the banner strip always; the
// opened collapsible banner and the medium rectangle at the bottom unless the screen keeps
// clear of ads.
std::vector<engine::Rect> AdsThatMayOpenOver(const engine::Rect& screen) {
    // Centres the area and sets it flush with the bottom edge. On a screen 1080 wide starting at x
    // 0, an area 600 wide would begin at x 240.
    auto bottom = [&](float width, float height) {
        return engine::Rect{screen.x + (screen.w - width) * 0.5f, screen.Bottom() - height, width,
                            height};
    };
    std::vector<engine::Rect> ads = {bottom(screen.w, services::AdLayout::BANNER_HEIGHT)};
    // Read at the moment of the call, so the answer depends on which screen is open then.
    if (!services::AdClearScreen::MustStayClear()) {
        ads.push_back(bottom(screen.w, services::SimAdLook::EXPANDED_BANNER_HEIGHT));
        ads.push_back(bottom(services::SimAdLook::MREC_WIDTH, services::SimAdLook::MREC_HEIGHT));
    }
    return ads;
}

TEST_P(HomeBannerStripTest, NoAdThatMayOpenOverTheHomeScreenCoversAButton) {
    HomeMenu* home = OpenHomeAtTextScale();
    ASSERT_NE(home, nullptr);
    // Has to be computed while the home screen is open, since its opening and closing change which
    // ads count.
    const auto ads =
        AdsThatMayOpenOver(engine::RectTransform::PlacementOf(*home->gameObject()).CanvasBounds());
    for (engine::Button* button : {home->PlayButton(), home->MinigameButton(), home->HotButton(),
                                   home->DailyCard()->Button(), home->LibraryButton(),
                                   home->ProfileButton(), home->SettingButton()}) {
        ASSERT_NE(button, nullptr);
        const engine::Rect rect =
            engine::RectTransform::PlacementOf(*button->gameObject()).CanvasBounds();
        for (const engine::Rect& ad : ads) {
            EXPECT_FALSE(PiecePlacement::Overlaps(rect, ad))
                << button->gameObject()->name() << " under an ad at y " << ad.y;
        }
    }
    // The request to stay clear must end with the screen. If it stayed on after closing, it would
    // go on holding ads back from other screens.
    views->Close(home);
    EXPECT_FALSE(services::AdClearScreen::MustStayClear())
        << "the screen it leaves for has its own say";
}

// Names the two runs 100 and 130 after the text size in percent, in place of a bare index.
INSTANTIATE_TEST_SUITE_P(TextScales, HomeBannerStripTest, ::testing::Values(100, 130),
                         [](const auto& scale) { return std::to_string(scale.param); });

}  // namespace
}  // namespace Varnel::testing
