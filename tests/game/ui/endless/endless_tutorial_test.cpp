// The endless screen's tutorials over several visits: the unfinished step comes back once
// per visit and never stays over another screen.
#include "endless_fixture.h"
#include "game/content/view_ids.h"
#include "game/playfield/piece_placement.h"
#include "game/ui/library/endless_return.h"
#include "game/ui/library/library_menu.h"
#include "game/ui/tutorial/tutorial_combine_element_popup.h"
#include "game/ui/tutorial/tutorial_library_popup.h"

namespace Varnel::testing {
namespace {

// Every test here starts with the endless screen open and the player at tutorial step 1. The two
// tutorial popups and the library are registered as their real view classes, so their own code
// runs, while the home menu is only a probe whose openings are counted.
class EndlessTutorialTest : public EndlessFixture {
  protected:
    void SetUp() override {
        EndlessFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the lines below would go on with a half-built fixture.
        if (HasFatalFailure()) {
            return;
        }
        Register<TutorialCombineElementPopup>(COMBINE);
        Register<TutorialLibraryPopup>(LIBRARY_TUTORIAL);
        Register<LibraryMenu>(LibraryMenu::IDENTIFIER, Korvane::EUILayer::Menu);
        RegisterProbe(ViewIds::HOME_MENU);
        user->SetTutorialIndex(1);
        // The screen was first opened by the base SetUp, before these views were registered and
        // the step was set. Only a new visit can show the tutorial.
        Reopen();
    }

    template <class View>
    void Register(const char* identifier, Korvane::EUILayer layer = Korvane::EUILayer::Popup) {
        probes.emplace_back(identifier);
        Varnel::RegisterView<View>(Scene(), identifier, layer);
    }
    // Counts the open copies instead of asking whether one is shown, so that a popup opened twice
    // reads as 2 and fails a check for 1.
    size_t Shown(const char* identifier) const {
        return views->GetOpenedViewsWithIdentifier(identifier).size();
    }
    void Reopen() {
        views->Close(menu);
        Frames(2);
        // The manager has to hand back the same screen object, because menu is used again by the
        // next Reopen and by the tests. A failure here ends only this helper, not the test that
        // called it.
        ASSERT_EQ(views->Open(EndlessMenu::IDENTIFIER), menu);
        Frames(2);
    }

    static constexpr const char* COMBINE = TutorialCombineElementPopup::IDENTIFIER;
    static constexpr const char* LIBRARY_TUTORIAL = TutorialLibraryPopup::IDENTIFIER;
};

TEST_F(EndlessTutorialTest, TheCombineTutorialComesBackOncePerVisitAndNeverOverHome) {
    ASSERT_EQ(Shown(COMBINE), 1u);

    Tap("HomeButton");
    Frames(3);
    EXPECT_EQ(ProbeOpenings(ViewIds::HOME_MENU), 1);
    EXPECT_EQ(Shown(COMBINE), 0u) << "the hand left with the endless screen";

    // A popup that survived its visit would add up: the second pass would count 2. The count is
    // taken after each opening for that reason, not once after the loop.
    for (int visit = 0; visit < 3; ++visit) {
        Reopen();
        EXPECT_EQ(Shown(COMBINE), 1u) << "visit " << visit;
    }
    EXPECT_EQ(user->TutorialIndex(), 1) << "still unfinished";
}

TEST_F(EndlessTutorialTest, TheLibraryHidesTheCombineTutorialAndTheWayBackShowsItOnce) {
    Tap("LibraryButton");
    Frames(3);
    ASSERT_TRUE(views->IsSpecificViewShown(LibraryMenu::IDENTIFIER));
    EXPECT_EQ(Shown(COMBINE), 0u) << "no hand over the library";

    // The overload with a second argument also hands out the open view, which is needed to reach
    // its back button. The cast relies on LibraryMenu being the class registered for this
    // identifier in SetUp.
    Korvane::BaseUIView* library = nullptr;
    ASSERT_TRUE(views->IsSpecificViewShown(LibraryMenu::IDENTIFIER, library));
    TapAt(CentreOf(static_cast<LibraryMenu*>(library)->BackButton()->gameObject()));
    Frames(2);
    ASSERT_FALSE(views->IsSpecificViewShown(LibraryMenu::IDENTIFIER));
    EXPECT_EQ(Shown(COMBINE), 1u);
    ContinueEndlessTutorial(*views);  // a second return call must not add a copy
    Frames(2);
    EXPECT_EQ(Shown(COMBINE), 1u);
}

// With the visit from SetUp this is the third opening of the same screen object. If each opening
// added its own reaction to a combination, one drag would open several library tutorials, which
// the count of 1 rules out.
TEST_F(EndlessTutorialTest, TheFirstCombinationAfterSeveralVisitsOpensOneLibraryTutorial) {
    Reopen();
    Reopen();
    // The pieces start well apart, so it is the drag onto the first one that combines them.
    ElementObject* first = Spawn(pairs.first, {-2.0f, 2.0f});
    ElementObject* second = Spawn(pairs.second, {2.0f, -1.0f});
    Frame();
    Drag(second, Grip(first));
    Frames(3);
    EXPECT_EQ(Shown(COMBINE), 0u);
    EXPECT_EQ(Shown(LIBRARY_TUTORIAL), 1u);
}

// A relaunch comes back to the step the player was on: a combination kept in the record
// means the combine step is behind them, whatever step number was saved with it.
TEST_F(EndlessTutorialTest, AReopenedScreenResumesTheStepThePlayerWasOn) {
    // savedStep and combined describe the saved record; combine and library are the numbers of
    // popups expected after one opening.
    struct Case {
        const char* what;
        int savedStep;
        bool combined;
        size_t combine, library;
    };
    // The second row is the telling one: the saved step is still 1, as in the first row, but the
    // recipe is there, so the combine popup stays away and the library popup opens instead.
    const Case cases[] = {
        {"nothing made yet", 1, false, 1, 0},
        {"made one, quit before the library", 1, true, 0, 1},
        {"past the library", 2, true, 0, 0},
        {"done", Define::END_TUTORIAL_INDEX, true, 0, 0},
    };
    for (const Case& c : cases) {
        // All rows run on one user and one screen, so each row loads its record afresh before
        // adding its own recipe and step.
        user->SetData("");
        if (c.combined) {
            user->SaveRecipe(pairs.result, pairs.first, pairs.second);
        }
        user->SetTutorialIndex(c.savedStep);
        // Popups from the row before must go first, or they would be counted again: the second row
        // ends with a library tutorial open, and the third expects none.
        for (const char* id : {COMBINE, LIBRARY_TUTORIAL}) {
            for (Korvane::BaseUIView* view : views->GetOpenedViewsWithIdentifier(id)) {
                views->Close(view);
            }
        }
        Reopen();
        EXPECT_EQ(Shown(COMBINE), c.combine) << c.what;
        EXPECT_EQ(Shown(LIBRARY_TUTORIAL), c.library) << c.what;
        Reopen();  // and only once however often the screen opens
        // Rows expect either 0 or 1 here, so the check is an upper bound that only a second copy
        // breaks.
        EXPECT_LE(Shown(LIBRARY_TUTORIAL), 1u) << c.what;
    }
}

// The combine step's caption sits over the field without hiding a side button.
TEST_F(EndlessTutorialTest, TheCombineCaptionLeavesTheSideButtonsUncovered) {
    const std::vector<Korvane::BaseUIView*> tutorials =
        views->GetOpenedViewsWithIdentifier(COMBINE);
    // Must stop the test when the list is empty, since front() is called on it next.
    ASSERT_EQ(tutorials.size(), 1u);
    engine::GameObject* caption = FindUnder(tutorials.front()->gameObject(), "Caption");
    ASSERT_NE(caption, nullptr);
    // The caption and the buttons are both measured in canvas coordinates, which makes the
    // rectangles comparable although they belong to different views.
    const engine::Rect card = engine::RectTransform::PlacementOf(*caption).CanvasBounds();
    for (const char* button : {"HintButton", "LibraryButton", "ProgressionButton", "ClearButton",
                               "HomeButton", "SettingButton"}) {
        engine::GameObject* go = Find(button);
        ASSERT_NE(go, nullptr) << button;
        const engine::Rect rect = engine::RectTransform::PlacementOf(*go).CanvasBounds();
        EXPECT_FALSE(PiecePlacement::Overlaps(card, rect))
            << button << " at " << rect.x << "," << rect.y << " under the caption " << card.x << ","
            << card.y << " " << card.w << "x" << card.h;
    }
}

}  // namespace
}  // namespace Varnel::testing
