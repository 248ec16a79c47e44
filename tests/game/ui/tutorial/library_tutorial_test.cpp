#include "game/ui/tutorial/tutorial_library_popup.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/image.h"
#include "framework/views/view_builder.h"
#include "game/ui/element/combination_popup.h"
#include "game/ui/element/element_ui_view.h"
#include "game/ui/library/library_menu.h"
#include "game/ui/library/library_views.h"
#include "game/ui/popups/popup_fixture.h"
#include "game/ui/tutorial/tutorial_targets.h"

namespace Varnel {
namespace {

class LibraryTutorialTest : public testing::PopupFixture {
  protected:
    void SetUp() override {
        PopupFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        RegisterLibraryViews(Scene());
        // What a player meets here: the starting elements and a first discovery, two rows.
        user->SaveRecipe(pairs.result, pairs.first, pairs.second);
        // The index starts at 1 so that the move to NEXT_TUTORIAL_INDEX can be seen.
        user->SetTutorialIndex(1);
    }
    void TearDown() override {
        // Targets are published through static calls and so outlast the fixture. Withdrawing comes
        // before the base TearDown, so that no entry is left pointing at a button of a finished
        // scene.
        TutorialTargets::Withdraw(TutorialTargets::ENDLESS_LIBRARY_BUTTON);
        PopupFixture::TearDown();
    }

    TutorialLibraryPopup* Open() {
        return OpenSettled<TutorialLibraryPopup>(TutorialLibraryPopup::IDENTIFIER);
    }
    // A stand-in for the endless screen's library button, published as the screens do.
    engine::GameObject* PublishLibraryButton(engine::Vec2 anchoredAt) {
        engine::GameObject* button = Korvane::ViewBuilder::CreateRect(
            *views->LayerContainer(Korvane::EUILayer::Menu), "EndlessLibrary", {0.0f, 0.0f},
            anchoredAt, {140.0f, 140.0f});
        TutorialTargets::Publish(TutorialTargets::ENDLESS_LIBRARY_BUTTON, *button);
        return button;
    }
    LibraryMenu* Library() const {
        // The pointer starts as null, and dynamic_cast turns null or a view of another type into
        // null, so callers can test for the library with a plain null check.
        Korvane::BaseUIView* view = nullptr;
        views->IsSpecificViewShown(LibraryMenu::IDENTIFIER, view);
        return dynamic_cast<LibraryMenu*>(view);
    }
    CombinationPopup* Detail() const {
        Korvane::BaseUIView* view = nullptr;
        views->IsSpecificViewShown(CombinationPopup::IDENTIFIER, view);
        return dynamic_cast<CombinationPopup*>(view);
    }
};

TEST_F(LibraryTutorialTest, WalksIntoTheLibraryAndOntoTheTutorialElementsDetail) {
    engine::GameObject* endlessLibrary = PublishLibraryButton({880.0f, 1100.0f});
    TutorialLibraryPopup* tutorial = Open();
    EXPECT_EQ(tutorial->CurrentStep(), 0);
    EXPECT_EQ(tutorial->StepCount(), 2);
    // The tutorial's button must cover the published one to within a unit, so that the player
    // seems to press the real button.
    const engine::Vec2 buttonAt = CentreOf(*tutorial->LibraryButton()->gameObject());
    const engine::Vec2 targetAt = CentreOf(*endlessLibrary);
    EXPECT_NEAR(buttonAt.x, targetAt.x, 1.0f);
    EXPECT_NEAR(buttonAt.y, targetAt.y, 1.0f);

    Click(tutorial->LibraryButton());
    EXPECT_EQ(tutorial->CurrentStep(), 1);
    ASSERT_NE(Library(), nullptr);
    // One frame passes after the library opens before its tile and the pointer over it are
    // compared.
    Frame();
    ElementUIView* tile = Library()->GetTutorialElement();
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tutorial->TutorialElement(), tile);
    const engine::Vec2 pointerAt = CentreOf(*tutorial->ElementButton()->gameObject());
    const engine::Vec2 tileAt = CentreOf(*tile->gameObject());
    EXPECT_NEAR(pointerAt.x, tileAt.x, 1.0f);
    EXPECT_NEAR(pointerAt.y, tileAt.y, 1.0f);
    // Entering the library is not the end of the tutorial, so the index must not have moved yet.
    EXPECT_EQ(user->TutorialIndex(), 1);

    Click(tutorial->ElementButton());
    EXPECT_FALSE(IsShown(TutorialLibraryPopup::IDENTIFIER));
    ASSERT_NE(Detail(), nullptr);
    // The tile can still be read here because the library stays open under the detail.
    EXPECT_EQ(Detail()->Id(), tile->Id());
    EXPECT_NE(Library(), nullptr) << "the detail opens over the library";
    EXPECT_EQ(user->TutorialIndex(), TutorialLibraryPopup::NEXT_TUTORIAL_INDEX);
}

TEST_F(LibraryTutorialTest, TheLibraryCaptionStaysClearOfTheButtonsAroundItsTarget) {
    // In the endless screen's column of side buttons the caption sits beside the library
    // button (above it, it would cover the hint button); elsewhere it spans the screen.
    const struct {
        const char* where;
        engine::Vec2 at;
        bool beside;
    } cases[] = {{"side column", {981.0f, 849.0f}, true}, {"middle", {540.0f, 1100.0f}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        engine::GameObject* endlessLibrary = PublishLibraryButton(c.at);
        TutorialLibraryPopup* tutorial = Open();
        ASSERT_NE(tutorial->LibraryCaption(), nullptr);
        const engine::Rect card =
            engine::RectTransform::PlacementOf(*tutorial->LibraryCaption()->gameObject()->Parent())
                .CanvasBounds();
        const engine::Rect button =
            engine::RectTransform::PlacementOf(*tutorial->LibraryButton()->gameObject())
                .CanvasBounds();
        // Canvas y grows downwards. Beside the button, the caption must end left of it and finish
        // higher than the button's lower edge; otherwise its lower edge must lie above the
        // button's top.
        if (c.beside) {
            EXPECT_LT(card.x + card.w, button.x);
            EXPECT_LT(card.y + card.h, button.y + button.h);
        } else {
            EXPECT_LT(card.y + card.h, button.y);
        }
        // The screen is 1080 units wide, so the caption may not run off either side, even next to
        // a button near the right edge.
        EXPECT_GE(card.x, 0.0f);
        EXPECT_LE(card.x + card.w, 1080.0f);
        // Each case cleans up after itself, so the next one opens a new tutorial against its own
        // button and not the one published before.
        views->Close(tutorial);
        Settle();
        TutorialTargets::Withdraw(TutorialTargets::ENDLESS_LIBRARY_BUTTON);
        endlessLibrary->SetActive(false);
    }
}

TEST_F(LibraryTutorialTest, ClosingByAnyRouteSetsTheTutorialIndexToTwo) {
    const struct {
        const char* route;
        std::function<void(TutorialLibraryPopup*)> close;
    } routes[] = {
        {"closed by the manager on the first step",
         [this](TutorialLibraryPopup* p) { views->Close(p); }},
        {"closed by the manager in the library",
         [this](TutorialLibraryPopup* p) {
             Click(p->LibraryButton());
             views->Close(p);
         }},
        {"element pressed",
         [this](TutorialLibraryPopup* p) {
             Click(p->LibraryButton());
             Frame();
             Click(p->ElementButton());
         }},
    };
    for (const auto& r : routes) {
        SCOPED_TRACE(r.route);
        // The previous route left the index at its final value, so without this reset the check at
        // the end would pass even if closing did nothing.
        user->SetTutorialIndex(1);
        // Some routes leave the library or the detail open, and the next route has to start
        // without them.
        views->CloseAll(LibraryMenu::IDENTIFIER);
        views->CloseAll(CombinationPopup::IDENTIFIER);
        TutorialLibraryPopup* tutorial = Open();
        EXPECT_EQ(tutorial->CurrentStep(), 0) << "a reopened tutorial starts again";
        r.close(tutorial);
        EXPECT_FALSE(IsShown(TutorialLibraryPopup::IDENTIFIER));
        EXPECT_EQ(user->TutorialIndex(), TutorialLibraryPopup::NEXT_TUTORIAL_INDEX);
    }
}

// With no target published, the lookup has nothing to follow, yet the button must still work and
// open the library. This relies on TearDown having withdrawn the target of earlier tests.
TEST_F(LibraryTutorialTest, WithoutAPublishedButtonTheLibraryButtonStaysInItsOwnPlace) {
    TutorialLibraryPopup* tutorial = Open();
    Click(tutorial->LibraryButton());
    EXPECT_NE(Library(), nullptr);
}

TEST_F(LibraryTutorialTest, TheDimmedBackgroundTakesTouchesMeantForTheScreenBelow) {
    bool clicked = false;
    // The button sits 300 below the centre of a 1080 by 1920 screen, at (540, 1260), and that is
    // the point touched below. It has to exist before the tutorial opens over it.
    Korvane::ViewBuilder::ButtonParts below = Korvane::ViewBuilder::CreateButton(
        *views->LayerContainer(Korvane::EUILayer::Menu), "Below", "Below",
        Korvane::ViewBuilder::ButtonStyle::Primary, {0.5f, 0.5f}, {0.0f, 300.0f}, {300.0f, 120.0f});
    below.button->onClick.Subscribe([&clicked] { clicked = true; });
    Open();
    // Press and release come in separate frames, as in a real tap, at a point where the button
    // would be clicked if the tutorial let the touch through.
    Frame([](engine::Input& in) { in.FeedPointerDown({540.0f, 1260.0f}); });
    Frame([](engine::Input& in) { in.FeedPointerUp({540.0f, 1260.0f}); });
    EXPECT_FALSE(clicked);
}

}  // namespace
}  // namespace Varnel
