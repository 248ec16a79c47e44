// The endless screen: what it shows, its bubble, its buttons and its tutorials, driven
// through real touches.
#include <gmock/gmock.h>

#include <cmath>

#include "endless_fixture.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/content/view_ids.h"
#include "game/playfield/optional_views.h"
#include "game/playfield/piece_placement.h"
#include "game/playfield/utilities.h"
#include "game/progress/progression_manager.h"
#include "game/ui/element/formula_popup.h"
#include "game/ui/element/highlight_element_popup.h"
#include "game/ui/endless/endless_menu_tutorial.h"
#include "game/ui/endless/new_element_bubble.h"
#include "game/ui/endless/number_text.h"
#include "game/ui/scene_views.h"
#include "game/ui/tutorial/tutorial_combine_element_popup.h"
#include "services/ads/ad_layout.h"
#include "support/log_lines.h"

namespace Varnel::testing {
namespace {

// Common ground for the screen's tests, including those run once per phone and once per button:
// reading labels, comparing what covers what, and registering views for a single test.
class EndlessMenuTest : public EndlessFixture {
  protected:
    void SetUp() override {
        EndlessFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        prefs.DeleteAll();  // once-only analytics markers of earlier runs
    }

    // The name must exist under the screen, as the result of Find() is used unchecked. Where
    // several objects share a name, the first one found counts.
    std::string TextOf(const std::string& name) const {
        return Find(name)->GetComponent<engine::Text>()->text();
    }
    // Catalogue ids the player does not have yet.
    std::vector<std::string> LockedIds(size_t count) const {
        std::vector<std::string> ids;
        for (const auto& [id, info] : config->ElementConfig().ElementData().elementDic) {
            // Tier 0 is left out. The list comes in catalogue order and is shorter than count if
            // the catalogue runs out.
            if (ids.size() < count && !user->IsUnlocked(id) && info.tier > 0) {
                ids.push_back(id);
            }
        }
        return ids;
    }
    static std::string Percent() {
        return FormatNumber(ProgressionManager::I()->GetUnlockPercentage()) + "%";
    }
    // Closes and opens the screen with a frame between. The same object has to come back, because
    // menu and panel in the fixture keep pointing at it.
    void Reopen() {
        views->Close(menu);
        Frame();
        ASSERT_EQ(views->Open(EndlessMenu::IDENTIFIER), menu) << "reopened from the cache";
        Frame();
    }
    static engine::Rect BoundsOf(const engine::GameObject* go) {
        return engine::RectTransform::PlacementOf(*go).CanvasBounds();
    }
    // What the screen lays over the field besides the panel.
    std::vector<engine::Rect> CoverRects() const {
        std::vector<engine::Rect> rects;
        // The names of the screen's own objects, each looked up without a null check. The
        // rectangles are a snapshot and do not follow later movement.
        for (const char* name : {"HomeButton", "SettingButton", "ScoreCard", "Money", "HintButton",
                                 "LibraryButton", "ProgressionButton", "ClearButton"}) {
            rects.push_back(BoundsOf(Find(name)));
        }
        return rects;
    }
    // No piece's label overlaps another's, a button, the top bar or the panel.
    void ExpectEveryPieceInSight() const {
        // Tests each label against every cover and then against the pieces after it in the list.
        // Starting at i + 1 compares each pair once and never a piece with itself: 12 pieces make
        // 66 pairs.
        std::vector<engine::Rect> covers = CoverRects();
        covers.push_back(BoundsOf(panel->RectHolder()->gameObject()));
        const std::vector<ElementObject*> pieces = controller->Pieces();
        for (size_t i = 0; i < pieces.size(); ++i) {
            const engine::Rect label = GameModeController::LabelScreenRect(*pieces[i]);
            for (const engine::Rect& cover : covers) {
                EXPECT_FALSE(PiecePlacement::Overlaps(label, cover))
                    << pieces[i]->Id() << " #" << i << " under a control";
            }
            for (size_t j = i + 1; j < pieces.size(); ++j) {
                EXPECT_FALSE(PiecePlacement::Overlaps(
                    label, GameModeController::LabelScreenRect(*pieces[j])))
                    << "#" << i << " and #" << j << " overlap";
            }
        }
    }
    template <class View>
    void RegisterView(const char* identifier, Korvane::EUILayer layer = Korvane::EUILayer::Popup) {
        probes.emplace_back(identifier);
        // The qualified name is needed: inside the class, the plain one would find this method
        // instead of the free function.
        Varnel::RegisterView<View>(Scene(), identifier, layer);
    }
};

TEST_F(EndlessMenuTest, ShowsScoreAndDiscoveryAndFollowsEveryUnlock) {
    EXPECT_EQ(TextOf("Score"), "Score : " + std::to_string(user->Score()));
    EXPECT_EQ(TextOf("Progress"), Percent());

    const std::vector<std::string> fresh = LockedIds(12);
    // All twelve unlocks happen before a single frame, so the screen has to catch up with the
    // whole batch at once.
    for (const std::string& id : fresh) {
        ASSERT_TRUE(user->UnlockNewElement(id, false));
    }
    Frame();
    EXPECT_EQ(TextOf("Score"), "Score : " + std::to_string(user->Score()));
    EXPECT_EQ(TextOf("Progress"), Percent());
    EXPECT_EQ(panel->Datas().back(), fresh.back());
    EXPECT_EQ(VisiblePage(), 1) << "the page of the newest element";
    // The player starts with four elements, so twelve more make 16. The newest has index 15, which
    // is nine on page 0 and then tile 6 of page 1.
    EXPECT_EQ(Tile(1, 6)->Id(), fresh.back());
}

TEST_F(EndlessMenuTest, AScoreChangedWhileClosedShowsAtTheNextOpening) {
    views->Close(menu);
    user->AddScore(250);
    // Shows that the label is out of date while the screen is closed. Without this the check after
    // reopening would prove nothing about the opening.
    EXPECT_NE(TextOf("Score"), "Score : " + std::to_string(user->Score()));
    Reopen();
    EXPECT_EQ(TextOf("Score"), "Score : " + std::to_string(user->Score()));
}

TEST_F(EndlessMenuTest, TheBubbleCrossesFromRightToLeftWhileTheOfferLasts) {
    NewElementBubble* bubble = menu->Bubble();
    // The offer comes at about 120 seconds: nothing flies at 119, and the bubble is on its way at
    // 120.5.
    Seconds(119.0);
    EXPECT_FALSE(bubble->IsFlying());
    Seconds(1.5);
    ASSERT_TRUE(bubble->IsFlying());
    EXPECT_FALSE(menu->NewElementId().empty());
    EXPECT_FALSE(user->IsUnlocked(menu->NewElementId()));

    // Reads the position afresh at each call, so before can be compared with where the bubble is a
    // second later.
    auto x = [&] { return CentreOf(bubble->gameObject()).x; };
    const float before = x();
    Seconds(1.0);
    EXPECT_LT(x(), before);
    // One second of the flight has already passed, so a further full ExistTime() takes it beyond
    // its end.
    Seconds(manager->ExistTime());
    EXPECT_FALSE(bubble->IsFlying());
}

// The screen on a phone of each shape: the world camera and the canvas take its size.
struct Phone {
    const char* name;
    engine::Vec2 canvas;
};

class EndlessPhoneTest : public EndlessMenuTest, public ::testing::WithParamInterface<Phone> {
  protected:
    void SetUp() override {
        // The camera gets the phone's shape before the base set-up, because the play field is
        // fitted to it while being built. The copy is put back in TearDown, as the camera is
        // shared with other tests.
        camera = &Utilities::MainCamera();
        savedCamera = *camera;
        camera->SetScreenSize(GetParam().canvas);
        EndlessMenuTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        views->FollowAppScreen(false);
        views->SetCanvasSize(GetParam().canvas);
        // The canvas size changed after the screen was built, so the layout gets two frames to
        // follow before it is measured.
        Frames(2);
        const float panelBottom = BoundsOf(panel->RectHolder()->gameObject()).Bottom();
        // Canvas y grows downwards, so a greater value means lower. On the 1920 phone the panel
        // must reach below 1820 less the banner's height.
        ASSERT_GT(panelBottom, GetParam().canvas.y - 100.0f - services::AdLayout::BANNER_HEIGHT)
            << "laid out for this phone, above the banner strip";
    }
    void TearDown() override {
        EndlessMenuTest::TearDown();
        *camera = savedCamera;
    }

    engine::Camera2D* camera = nullptr;
    engine::Camera2D savedCamera;
};

// The bubble crosses between the top bar and the side buttons, never over them.
TEST_P(EndlessPhoneTest, TheBubbleNeverCrossesTheButtons) {
    NewElementBubble* bubble = menu->Bubble();
    Seconds(120.5);
    ASSERT_TRUE(bubble->IsFlying());
    // Taken once for the whole flight, since the buttons stay put. The bubble's own rectangle is
    // read again at each step.
    const std::vector<engine::Rect> covers = CoverRects();
    int samples = 0;
    while (bubble->IsFlying()) {
        const engine::Rect at = BoundsOf(bubble->gameObject());
        for (const engine::Rect& cover : covers) {
            ASSERT_FALSE(PiecePlacement::Overlaps(at, cover))
                << "after " << samples * 0.25 << " s at y " << at.y;
        }
        // Samples four times a second. The loop ends when the bubble lands, so the number of
        // samples also measures the flight.
        Seconds(0.25);
        ++samples;
    }
    // Half a second or so had gone before the first sample, hence the slack of one second. An
    // ExistTime() of 10 would need at least 37 samples, or 9.25 seconds. It also fails if the loop
    // hardly ran.
    EXPECT_GT(samples * 0.25, manager->ExistTime() - 1.0) << "it flew its whole time";
}

// Tapped-in pieces hide neither each other nor the buttons.
TEST_P(EndlessPhoneTest, TappedInPiecesLandClearOfEachOtherAndOfTheButtons) {
    for (int tap = 0; tap < 12; ++tap) {
        // Goes round the first four tiles three times, so copies of the same element have to keep
        // clear of each other too.
        TapAt(TileCentre(0, tap % 4));
        Seconds(0.3);
    }
    ASSERT_EQ(PieceCount(), 12u);
    ExpectEveryPieceInSight();
}

// A piece let go under the side buttons glides out from under them and stays on the field.
TEST_P(EndlessPhoneTest, APieceDroppedUnderTheSideButtonsGlidesOutFromUnderThem) {
    // Pieces from earlier rounds stay on the field, so each new one must avoid them as well as the
    // buttons.
    for (const char* button : {"LibraryButton", "HintButton", "SettingButton"}) {
        SCOPED_TRACE(button);
        TapAt(TileCentre(0, 0));
        Seconds(0.3);
        ElementObject* piece = controller->Pieces().back();
        // Pressed at the grip, so that letting go at the button's centre puts the piece right
        // beneath it.
        const engine::Vec2 from = Screen(Grip(piece));
        const engine::Vec2 to = CentreOf(Find(button));
        PressAt(from);
        for (int step = 1; step <= 4; ++step) {
            MoveAt(engine::Vec2::Lerp(from, to, step / 4.0f));
        }
        ReleaseAt(to);
        // Time for the glide to finish, as the labels are compared where they come to rest.
        Seconds(0.5);
        ASSERT_TRUE(piece->gameObject()->activeInHierarchy()) << "still on the field";
        ExpectEveryPieceInSight();
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, EndlessPhoneTest,
                         ::testing::Values(Phone{"1920", {1080.0f, 1920.0f}},
                                           Phone{"2400", {1080.0f, 2400.0f}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(EndlessMenuTest, TappingTheBubbleHighlightsItsElementThenGrantsIt) {
    RegisterView<HighlightElementPopup>(HighlightElementPopup::IDENTIFIER);
    Seconds(120.5);
    ASSERT_TRUE(menu->Bubble()->IsFlying());
    // Both values are kept from before the tap, since the grant changes the collection and the
    // offer ends.
    const std::string offered = menu->NewElementId();
    const size_t before = user->ElementsUnlocked().size();

    TapAt(CentreOf(menu->Bubble()->gameObject()));
    Frames(3);
    EXPECT_FALSE(menu->Bubble()->IsFlying());
    ASSERT_EQ(PieceCount(), 1u);
    ElementObject* piece = controller->Pieces().front();
    EXPECT_EQ(piece->Id(), offered);
    Korvane::BaseUIView* shownView = nullptr;
    ASSERT_TRUE(views->IsSpecificViewShown(HighlightElementPopup::IDENTIFIER, shownView))
        << "the registered highlight plays";
    auto* highlight = dynamic_cast<HighlightElementPopup*>(shownView);
    ASSERT_NE(highlight, nullptr);
    const engine::Vec2 ring = highlight->RingCanvasPosition();
    // The ring centres on the piece's sparkle, which sits on its pill (further right for
    // longer names).
    const engine::GameObject* sparkle = piece->FXSparkle();
    ASSERT_NE(sparkle, nullptr);
    // The sparkle lives in the world and the ring on the canvas, so its position is converted,
    // without depth, before the two are compared. The margin of 60 units allows for a loose fit
    // but not for a ring in the wrong place.
    const engine::Vec2 at = Utilities::WorldToScreen(sparkle->transform().Position().XY());
    EXPECT_NEAR(ring.x, at.x, 60.0f) << "the ring sits on the piece, not in a corner";
    EXPECT_NEAR(ring.y, at.y, 60.0f);
    EXPECT_FALSE(user->IsUnlocked(offered)) << "granted when the highlight ends";

    // A tenth of a second past the end, so the closing and the grant have both happened.
    Seconds(HighlightElementPopup::HIGHLIGHT_SECONDS + 0.1);
    EXPECT_FALSE(views->IsSpecificViewShown(HighlightElementPopup::IDENTIFIER))
        << "the ring closes after its two seconds";
    EXPECT_TRUE(user->IsUnlocked(offered));
    EXPECT_EQ(panel->Datas().back(), offered);
    ASSERT_FALSE(events.empty());
    // The event carries the number of elements owned before the grant, which is the new one's
    // index counting from zero: with four owned it reads element=4.
    EXPECT_EQ(events.back(), "element_unlock element=" + std::to_string(before));
}

TEST_F(EndlessMenuTest, HintOpensTheFormulaWithTwoUnlockedElementsThatMakeANewOne) {
    // A view opens only once it is registered, so this comes before the tap.
    RegisterView<FormulaPopup>(FormulaPopup::IDENTIFIER);
    Tap("HintButton");
    Frame();
    Korvane::BaseUIView* shownView = nullptr;
    ASSERT_TRUE(views->IsSpecificViewShown(FormulaPopup::IDENTIFIER, shownView));
    auto* formula = dynamic_cast<FormulaPopup*>(shownView);
    ASSERT_NE(formula, nullptr);
    EXPECT_TRUE(formula->IsGroupShown());
}

struct ButtonCase {
    const char* button;
    const char* view;
};

class EndlessButtonTest : public EndlessMenuTest,
                          public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(EndlessButtonTest, OpensItsViewAndWithoutOneOpensNothing) {
    engine::Log::StartCapture();
    Tap(GetParam().button);
    Frame();
    // One matcher in ElementsAre means exactly one error line, and that line must name the view
    // that could not be opened.
    EXPECT_THAT(test_support::ErrorLines(engine::Log::StopCapture()),
                ::testing::ElementsAre(::testing::HasSubstr(GetParam().view)));
    EXPECT_FALSE(views->IsSpecificViewShown(GetParam().view)) << "not registered: nothing opens";
    EXPECT_TRUE(views->IsSpecificViewShown(EndlessMenu::IDENTIFIER));

    RegisterProbe(GetParam().view);
    // The same tap again, now with something to open. The count of one also shows that the failed
    // attempt was not kept and replayed.
    Tap(GetParam().button);
    Frame();
    EXPECT_EQ(ProbeOpenings(GetParam().view), 1);
}

INSTANTIATE_TEST_SUITE_P(Buttons, EndlessButtonTest,
                         ::testing::Values(ButtonCase{"SettingButton", ViewIds::SETTING_POPUP},
                                           ButtonCase{"ClearButton", ViewIds::CLEAR_NOTICE_POPUP},
                                           ButtonCase{"ProgressionButton",
                                                      ViewIds::PROGRESSION_POPUP},
                                           ButtonCase{"LibraryButton", ViewIds::LIBRARY_MENU}));

TEST_F(EndlessMenuTest, HomeClearsTheFieldOpensHomeAndClosesTheScreen) {
    RegisterProbe(ViewIds::HOME_MENU);
    // Puts a piece on the field first, so that the empty field afterwards means something.
    TapAt(TileCentre(0, 0));
    ASSERT_EQ(PieceCount(), 1u);
    Tap("HomeButton");
    Frames(3);
    EXPECT_EQ(PieceCount(), 0u);
    EXPECT_EQ(ProbeOpenings(ViewIds::HOME_MENU), 1);
    EXPECT_FALSE(views->IsSpecificViewShown(EndlessMenu::IDENTIFIER));
}

TEST_F(EndlessMenuTest, CombineTutorialOpensAtEveryOpeningUntilTheIndexMoves) {
    RegisterView<TutorialCombineElementPopup>(TutorialCombineElementPopup::IDENTIFIER);
    user->SetTutorialIndex(1);
    // Two rounds with the index left alone: opening and closing the tutorial must not count as
    // having done it.
    for (int opening = 0; opening < 2; ++opening) {
        Reopen();
        Korvane::BaseUIView* shownView = nullptr;
        ASSERT_TRUE(views->IsSpecificViewShown(TutorialCombineElementPopup::IDENTIFIER, shownView));
        auto* tutorial = dynamic_cast<TutorialCombineElementPopup*>(shownView);
        ASSERT_NE(tutorial, nullptr);
        // The hand and the tile are compared in world coordinates, and the hand has to start at
        // the first tile.
        const engine::Vec2 hand = tutorial->HandWorldPosition();
        const engine::Vec2 tile = Tile(0, 0)->WorldPosition();
        EXPECT_NEAR(hand.x, tile.x, 0.5f);
        EXPECT_NEAR(hand.y, tile.y, 0.5f);
        // Closed before the next round, so that finding the tutorial shown again proves a new
        // opening.
        views->Close(tutorial);
    }
}

TEST_F(EndlessMenuTest, TapTutorialTileOnlyTapsAndEndsTheTutorials) {
    user->SetTutorialIndex(2);
    Reopen();
    engine::GameObject* tutorial = menu->TutorialObject();
    ASSERT_TRUE(tutorial->activeSelf());
    auto* tap = tutorial->GetComponent<EndlessMenuTutorial>();
    EXPECT_TRUE(tap->IsPointing());
    // The tutorial has a tile view of its own, laid over the panel's first one. It must show the
    // same element at the same place, or the player would be pointed at the wrong tile.
    ASSERT_EQ(tap->ElementView()->Id(), Tile(0, 0)->Id());
    const engine::Vec2 at = tap->ElementView()->CanvasCentre();
    EXPECT_NEAR(at.x, TileCentre(0, 0).x, 0.5f);
    EXPECT_NEAR(at.y, TileCentre(0, 0).y, 0.5f);

    PressAt(at);
    // Eight frames are more than the six that pull a piece out of an ordinary tile in the panel's
    // tests.
    Frames(8);  // a hold does nothing here
    ReleaseAt(at);
    EXPECT_EQ(PieceCount(), 0u);
    EXPECT_EQ(user->TutorialIndex(), 2);

    TapAt(at);
    EXPECT_EQ(PieceCount(), 1u);
    // The single tap drops the piece, moves the index to its end value and hides the tutorial. The
    // data is marked as changed too, so there is something new to save.
    EXPECT_EQ(user->TutorialIndex(), Define::END_TUTORIAL_INDEX);
    EXPECT_TRUE(user->DataChanged());
    EXPECT_FALSE(tutorial->activeSelf());
}

TEST_F(EndlessMenuTest, MoneyLabelFollowsTheBalance) {
    user->ModifyCurrencyDic(ECurrencyType::Money, 15.0f);
    // Read without running a frame, so the open screen has to update the label as part of the
    // change itself.
    EXPECT_EQ(TextOf("Amount"), FormatNumber(user->GetCurrencyAmount(ECurrencyType::Money)));
    views->Close(menu);
    // Changed while the screen is closed, so this amount has to be picked up by the next opening.
    user->ModifyCurrencyDic(ECurrencyType::Money, 2.5f);
    Reopen();
    EXPECT_EQ(TextOf("Amount"), FormatNumber(user->GetCurrencyAmount(ECurrencyType::Money)));
}

}  // namespace
}  // namespace Varnel::testing
