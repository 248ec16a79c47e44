// The hot craft mode on a small table of its own: what counts towards the win, the level's
// own recipes, and the failed drop that removes the piece that was hit.

#include "game/modes/hot_mode.h"

#include <gtest/gtest.h>

#include "framework/views/base_ui_view.h"
#include "framework/views/ui_manager.h"
#include "framework/views/view_registry.h"
#include "game/content/view_ids.h"
#include "game/modes/hot_mode_fixture.h"

namespace Varnel {
namespace {

class HotModeTest : public testing::HotModeFixture {
  protected:
    static inline const std::vector<std::string> VIEWS{ViewIds::HOT_MENU,
                                                       ViewIds::HOT_CRAFT_THEME_SHOW_POPUP_UI};

    void SetUp() override {
        HotModeFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        for (const std::string& id : VIEWS) {
            Korvane::ViewRegistry::I()->Register<Korvane::BaseUIView>(
                id, Korvane::EUILayer::Menu,
                [](engine::GameObject& root) { return root.AddComponent<Korvane::BaseUIView>(); });
        }
        views = Main("UIManager")->AddComponent<Korvane::UIManager>();
        Frame();
        finds = HotMode::OnNewElementUnlocked.Subscribe([this] { ++found; });
    }

    void TearDown() override {
        HotMode::OnNewElementUnlocked.Unsubscribe(finds);
        for (const std::string& id : VIEWS) {
            Korvane::ViewRegistry::I()->Unregister(id);
        }
        HotModeFixture::TearDown();
    }

    bool Shown(const char* identifier) const { return views->IsSpecificViewShown(identifier); }
    size_t SessionSize() const { return hotMode->SessionData().elementList.size(); }

    Korvane::UIManager* views = nullptr;
    engine::Event<>::Token finds = 0;
    int found = 0;
};

TEST_F(HotModeTest, EnteringStartsASessionOfTheLevelWithItsPlayScreenAndTable) {
    Play(1);
    EXPECT_EQ(controller->CurGameMode(), hotMode);
    EXPECT_EQ(hotMode->SessionData().level, 1);
    EXPECT_EQ(hotMode->SessionData().elementList, (std::vector<std::string>{"HWA", "HFI"}));
    EXPECT_EQ(hotMode->SessionData().state, HotSessionData::EState::Playing);
    EXPECT_TRUE(Shown(ViewIds::HOT_MENU));
    // Pictures and names come from the hot craft table; a main-only id has no entry.
    ASSERT_NE(manager->GetElementInfo("HST"), nullptr);
    EXPECT_EQ(manager->GetElementInfo("HST")->name, "Steam");
    EXPECT_EQ(manager->GetElementInfo(pairs.first), nullptr);
}

TEST_F(HotModeTest, OnlyTheLevelsOwnRecipesCombine) {
    Play(1);
    ElementObject* hit = Combine("HWA", "HFI");
    EXPECT_EQ(SessionSize(), 3u);
    EXPECT_EQ(hotMode->SessionData().elementList.back(), "HST");
    EXPECT_EQ(found, 1);
    EXPECT_NE(hit->Id(), "HWA");  // the hit piece went to the pool with the dragged one

    // Water + Water has no recipe here, whatever the main catalogue makes of it.
    Combine("HWA", "HWA");
    EXPECT_EQ(SessionSize(), 3u);
    EXPECT_EQ(found, 1);
}

TEST_F(HotModeTest, AFailedDropRemovesThePieceThatWasHitAndKeepsTheDraggedOne) {
    Play(1);
    ElementObject* dragged = Spawn("HRA", {-3.0f, 4.0f});
    ElementObject* hit = Spawn("HWA", {0.0f, 0.0f});
    const int medium = Haptics(engine::HapticPreset::MediumImpact);
    controller->CombineElement(dragged, hit);
    EXPECT_EQ(Haptics(engine::HapticPreset::MediumImpact), medium + 1);
    EXPECT_EQ(hit->transform().Position().XY(), dragged->transform().Position().XY());
    Seconds(0.5);  // the hit piece shrinks away
    const std::vector<ElementObject*> left = controller->Pieces();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], dragged);
    EXPECT_EQ(dragged->Id(), "HRA");
    EXPECT_EQ(SessionSize(), 2u);
}

TEST_F(HotModeTest, ARepeatedFindNeitherRaisesTheEventNorCounts) {
    Play(1);
    Combine("HWA", "HFI");
    Combine("HFI", "HFI");  // Steam again
    EXPECT_EQ(found, 1);
    EXPECT_EQ(SessionSize(), 3u);
    EXPECT_EQ(hotMode->SessionData().state, HotSessionData::EState::Playing);
}

TEST_F(HotModeTest, ReachingTheInGameListSizeWinsOnceAndOpensTheThemePopup) {
    Play(1);
    Combine("HWA", "HFI");
    Combine("HWA", "HST");
    EXPECT_EQ(hotMode->SessionData().state, HotSessionData::EState::Playing);
    Combine("HST", "HCL");
    EXPECT_EQ(hotMode->SessionData().state, HotSessionData::EState::Win);
    EXPECT_EQ(found, 3);
    // For a moment the last find stays on the field under the full bar, touches held...
    Seconds(HotMode::WIN_SHOW_SECONDS * 0.8);
    EXPECT_FALSE(Shown(ViewIds::HOT_CRAFT_THEME_SHOW_POPUP_UI));
    EXPECT_TRUE(Shown(ViewIds::HOT_MENU));
    ASSERT_EQ(PieceCount(), 3u);
    EXPECT_EQ(controller->Pieces().back()->Id(), "HRA");
    EXPECT_FALSE(views->CanInteract());
    // ...then the theme popup takes over.
    Seconds(HotMode::WIN_SHOW_SECONDS * 0.4);
    EXPECT_TRUE(Shown(ViewIds::HOT_CRAFT_THEME_SHOW_POPUP_UI));
    EXPECT_FALSE(Shown(ViewIds::HOT_MENU));
    EXPECT_EQ(PieceCount(), 0u);
    EXPECT_TRUE(views->CanInteract());
    EXPECT_EQ(std::count(events.begin(), events.end(), "hot_craft_completed level=Weather 1"), 1)
        << ::testing::PrintToString(events);
    // Hot craft finds never reach the player's collection.
    EXPECT_FALSE(user->IsUnlocked("HRA"));
    EXPECT_EQ(user->Score(), 0);

    views->Close(ViewIds::HOT_CRAFT_THEME_SHOW_POPUP_UI);
    hotMode->WinGame();  // a second win of the same session changes nothing
    EXPECT_FALSE(Shown(ViewIds::HOT_CRAFT_THEME_SHOW_POPUP_UI));
}

TEST_F(HotModeTest, ALevelWhoseInGameListIsItsStartWinsOnTheFirstCombinationNotAtStart) {
    Play(2);
    EXPECT_EQ(hotMode->SessionData().state, HotSessionData::EState::Playing);
    Combine("HRA", "HRA");  // finds nothing new, and wins all the same
    EXPECT_EQ(found, 0);
    EXPECT_EQ(hotMode->SessionData().state, HotSessionData::EState::Win);

    // A first combination that does find something new wins it too.
    Play(2);
    EXPECT_EQ(hotMode->SessionData().state, HotSessionData::EState::Playing);
    Combine("HWA", "HFI");
    EXPECT_EQ(hotMode->SessionData().state, HotSessionData::EState::Win);
}

TEST_F(HotModeTest, NoWinWhileAnotherModeIsCurrent) {
    Play(1);
    manager->CurGameMode = EGameMode::Endless;
    EXPECT_FALSE(hotMode->CanChangeState());
    hotMode->WinGame();
    EXPECT_EQ(hotMode->SessionData().state, HotSessionData::EState::Playing);
}

TEST_F(HotModeTest, LeavingClosesThePlayScreenAndEachEntryStartsAFreshSession) {
    Play(1);
    Combine("HWA", "HFI");
    controller->ChangeGameMode(EGameMode::Endless);
    EXPECT_FALSE(Shown(ViewIds::HOT_MENU));
    Play(1);
    EXPECT_EQ(SessionSize(), 2u);
}

}  // namespace
}  // namespace Varnel
