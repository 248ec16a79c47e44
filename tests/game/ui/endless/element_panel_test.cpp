// The element panel on the endless screen, driven through real touches.
#include <SDL_keycode.h>

#include <algorithm>
#include <utility>

#include "endless_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text_input.h"
#include "framework/comfort/comfort_settings.h"
#include "game/progress/uses_left_tracker.h"
#include "game/ui/endless/element_panel_page_view.h"
#include "game/ui/endless/element_search.h"
#include "game/ui/endless/endless_panel_ids.h"
#include "game/ui/endless/flick_snap.h"

namespace Varnel::testing {
namespace {

// Records what the panel announces while a test drives it: each page change as a (current, last)
// pair in pages, and each flick start as a count in starts. Tests compare these records with the
// page the scroller really came to rest on, so an event without a turn, or a turn without its
// event, shows up.
class PanelTest : public EndlessFixture {
  protected:
    void SetUp() override {
        EndlessFixture::SetUp();
        // A fatal failure in the base leaves the screen pointers null, and Find() below goes
        // through menu, so the set-up has to stop here.
        if (HasFatalFailure()) {
            return;
        }
        // Subscribed after the base has opened the screen, so page changes during the opening are
        // not recorded.
        pageToken = ElementPanelUI::OnPageChanged.Subscribe(
            [this](int current, int last) { pages.emplace_back(current, last); });
        startToken = FlickSnap::OnStartFlick.Subscribe([this] { ++starts; });
        dots = Find("PageDots")->GetComponent<ElementPanelPageView>();
    }
    void TearDown() override {
        // Both events are static and outlive the fixture. A handler left behind would write into a
        // destroyed test's members at the next page turn.
        ElementPanelUI::OnPageChanged.Unsubscribe(pageToken);
        FlickSnap::OnStartFlick.Unsubscribe(startToken);
        EndlessFixture::TearDown();
    }

    // Gives the panel a new list and forgets the page changes this caused, so that pages holds
    // just what the test itself does afterwards. The starts count is not reset.
    void ShowIds(size_t count) {
        panel->Init(CatalogueIds(count));
        Frame();
        pages.clear();
    }
    // Waits out the page glide after the tap, so the page can be read as soon as this returns.
    void PressButton(const std::string& name) {
        Tap(name);
        Settle();
    }
    // A horizontal swipe across the middle tile of the page on screen.
    void SwipeAcross(float dx) {
        // Index 4 is the middle of the nine tiles, 0 to 8. A page that is only partly filled still
        // has all its tile views, so the start point exists even where that tile holds no element.
        // A negative dx leads to the next page, a positive one to the page before.
        const engine::Vec2 from = TileCentre(VisiblePage(), 4);
        Swipe(from, from + engine::Vec2{dx, 0.0f});
        Settle();
    }

    std::vector<std::pair<int, int>> pages;
    int starts = 0;
    engine::Event<int, int>::Token pageToken = 0;
    engine::Event<>::Token startToken = 0;
    ElementPanelPageView* dots = nullptr;
};

TEST_F(PanelTest, NineteenIdsMakeThreePagesAndTheLastShowsOneTile) {
    // With nine tiles to a page, 19 ids fill pages 0 and 1 and leave one id for page 2.
    ShowIds(19);
    // This is the index of the last page, not of the one on screen: it reads 2 while the panel
    // still shows page 0.
    EXPECT_EQ(panel->GetPageIndex(), 2);
    EXPECT_EQ(panel->Scroller()->NumberOfCells(), 3);
    EXPECT_EQ(dots->ShownDotCount(), 3);
    PressButton("NextPage");
    PressButton("NextPage");
    ASSERT_EQ(VisiblePage(), 2);
    EXPECT_TRUE(Tile(2, 0)->HasElement());
    EXPECT_EQ(Tile(2, 0)->Id(), CatalogueIds(19).back());
    for (int k = 1; k < 9; ++k) {
        EXPECT_FALSE(Tile(2, k)->HasElement()) << k;
    }
    // One event for each press, with the new page first and the last page second.
    EXPECT_EQ(pages, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));
}

TEST_F(PanelTest, FlicksTurnWholePagesAndDropNothing) {
    ShowIds(19);
    // Counted before the swipes, because each of them presses and releases over the tiles, where a
    // tap would drop a piece.
    const size_t pieces = PieceCount();
    SwipeAcross(-300.0f);
    EXPECT_EQ(VisiblePage(), 1);
    // The offset has to equal the start of the cell exactly: a glide that stopped short could
    // still report page 1 as visible.
    EXPECT_FLOAT_EQ(panel->Scroller()->ScrollPosition(), panel->Scroller()->CellStart(1));
    SwipeAcross(+300.0f);
    EXPECT_EQ(VisiblePage(), 0);
    EXPECT_EQ(pages, (std::vector<std::pair<int, int>>{{1, 2}, {0, 2}}));
    EXPECT_EQ(PieceCount(), pieces) << "a flick that starts on a tile is no tap";
    EXPECT_FALSE(panel->IsRaycastBlocked());
}

TEST_F(PanelTest, ShortDragsAndFlicksPastTheEndsSnapBackSilently) {
    ShowIds(19);
    SwipeAcross(-40.0f);  // shorter than the flick distance
    EXPECT_EQ(VisiblePage(), 0);
    SwipeAcross(+300.0f);  // before the first page
    EXPECT_EQ(VisiblePage(), 0);
    EXPECT_FLOAT_EQ(panel->Scroller()->ScrollPosition(), 0.0f);
    // Neither the short drag nor the swipe before the first page counts as a flick start, since no
    // page is turned.
    EXPECT_EQ(starts, 0);

    PressButton("NextPage");
    PressButton("NextPage");
    // The two presses above were real page turns, so both records are cleared before trying to go
    // past the end.
    starts = 0;
    pages.clear();
    SwipeAcross(-300.0f);  // past the last page
    PressButton("NextPage");
    EXPECT_EQ(VisiblePage(), 2);
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(pages.empty());
}

TEST_F(PanelTest, PageDotsStopAtTheTenthAndThePreviousButtonStepsThemBack) {
    ShowIds(200);
    // 22 full pages hold 198 ids and the remaining two need one more page, which makes 23,
    // numbered 0 to 22.
    EXPECT_EQ(panel->Scroller()->NumberOfCells(), 23);
    for (int i = 0; i < 22; ++i) {
        PressButton("NextPage");
    }
    EXPECT_EQ(VisiblePage(), 22);
    EXPECT_EQ(dots->ShownDotCount(), 10);
    EXPECT_EQ(dots->CurrentMarker(), 9);
    // The event carries the capped numbers too: page 22 of 22 is announced as marker 9 of 9.
    EXPECT_EQ(pages.back(), std::make_pair(9, 9));
    PressButton("PrevPage");
    EXPECT_EQ(VisiblePage(), 21);
    // The marker steps back with the press although page 21 is itself beyond the tenth, so it is
    // not simply the page number cut off at 9.
    EXPECT_EQ(dots->CurrentMarker(), 8);
}

// An arrow with no page to turn to is greyed out and takes no taps.
TEST_F(PanelTest, PageArrowsAreGreyedOutWhereThereIsNoPageToTurnTo) {
    // Returns whether the arrow takes taps, and on the way checks that it is faded exactly when it
    // does not. Each call to arrows() below therefore tests the looks of both arrows as well.
    auto state = [this](const char* name) {
        engine::GameObject* go = Find(name);
        const bool live = go->GetComponent<engine::Button>()->IsInteractable();
        const float alpha = engine::CanvasGroup::EffectOn(*go).alpha;
        EXPECT_EQ(alpha < 1.0f, !live) << name << ": looks the way it acts";
        return live;
    };
    using Arrows = std::pair<bool, bool>;  // previous, next
    auto arrows = [&] { return Arrows{state("PrevPage"), state("NextPage")}; };

    ShowIds(19);
    EXPECT_EQ(arrows(), Arrows(false, true)) << "first page";
    PressButton("NextPage");
    EXPECT_EQ(arrows(), Arrows(true, true));
    // Reaches the last page by a flick instead of a press, so the arrows have to follow the
    // scroller and not just their own taps.
    SwipeAcross(-300.0f);
    ASSERT_EQ(VisiblePage(), 2);
    EXPECT_EQ(arrows(), Arrows(true, false)) << "last page";
    PressButton("PrevPage");
    EXPECT_EQ(arrows(), Arrows(true, true));

    ShowIds(5);
    EXPECT_EQ(arrows(), Arrows(false, false)) << "a single page";
    // Twelve ids make two pages, nine and three, so the newest element is on page 1, the last.
    // Nothing lies after it, and only the previous arrow comes alive.
    panel->RefreshData(CatalogueIds(12));
    panel->JumpToLastElement();
    Frame();
    EXPECT_EQ(arrows(), Arrows(true, false)) << "jumped to the newest element's page";
}

TEST_F(PanelTest, TapDropsAPieceOfTheTileOnTheField) {
    ShowIds(4);
    const std::string id = Tile(0, 2)->Id();
    // Press and release fall in consecutive frames, too short to become the hold that the next
    // test waits for.
    TapAt(TileCentre(0, 2));
    ASSERT_EQ(PieceCount(), 1u);
    EXPECT_EQ(controller->Pieces().front()->Id(), id);
    // A tap leaves the piece lying on the field, not held by the pointer.
    EXPECT_EQ(controller->CurDragObject(), nullptr);
}

TEST_F(PanelTest, HoldPullsAPieceOutUnderTheFingerAndNeverScrollsThePages) {
    // Three pages, so that a drag wrongly taken for a flick would have somewhere to go.
    ShowIds(19);
    const engine::Vec2 tile = TileCentre(0, 4);
    const std::string id = Tile(0, 4)->Id();
    PressAt(tile);
    Frames(6);  // past the hold threshold
    ElementObject* piece = controller->CurDragObject();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->Id(), id);
    EXPECT_EQ(Haptics(engine::HapticPreset::LightImpact), 1);

    // Up and to the left onto the field: far enough sideways to be a flick, were it one.
    const engine::Vec2 field{200.0f, 700.0f};
    // Moves in quarters, one each frame, so the screen sees a drag in progress and not a single
    // jump.
    for (int step = 1; step <= 4; ++step) {
        MoveAt(engine::Vec2::Lerp(tile, field, step / 4.0f));
    }
    ReleaseAt(field);
    Settle();
    EXPECT_EQ(VisiblePage(), 0);
    EXPECT_TRUE(pages.empty());
    ASSERT_EQ(PieceCount(), 1u);
    // Compares the piece's grip, the point by which it is held, with the release point after
    // converting it from world to screen.
    const engine::Vec2 dropped = Utilities::WorldToScreen(Grip(controller->Pieces().front()));
    EXPECT_NEAR(dropped.x, field.x, 2.0f);
    EXPECT_NEAR(dropped.y, field.y, 2.0f);
    // Once the finger is up the pages must be able to scroll again.
    EXPECT_TRUE(panel->Scroller()->enabled());
}

TEST_F(PanelTest, SearchFiltersTheUnlockedCollectionByNameWhateverTheList) {
    ShowIds(19);  // the search ignores the list it was given
    Tap("Search");
    Frame([](engine::Input& in) { in.FeedText("AT"); });
    EXPECT_EQ(panel->Datas(), SearchUnlockedIds(user->ElementsUnlocked(), "at"));
    // The line above takes its expected list from the search function itself. This fixed list
    // catches a mistake the two would share.
    EXPECT_EQ(panel->Datas(), (std::vector<std::string>{"B"}));  // Water
    // A single match fits on one page, so both the current and the last page are 0.
    EXPECT_EQ(pages.back(), std::make_pair(0, 0));

    for (int i = 0; i < 2; ++i) {
        // One backspace a frame, two in all, for the two letters typed.
        Frame([](engine::Input& in) {
            in.FeedKeyDown(SDLK_BACKSPACE);
            in.FeedKeyUp(SDLK_BACKSPACE);
        });
    }
    EXPECT_EQ(panel->InputField()->text(), "");
    // Clearing the box brings back the whole unlocked collection, not the 19 ids given at the
    // start.
    EXPECT_EQ(panel->Datas(), AllUnlockedIds(user->ElementsUnlocked()));
}

// What the box reads is what the panel shows: a discovery keeps the filter, and only a
// discovery that matches it joins the list (on its page).
TEST_F(PanelTest, ADiscoveryWhileSearchingKeepsTheFilterAndShowsOnlyAMatch) {
    Tap("Search");
    Frame([](engine::Input& in) { in.FeedText("Earth"); });
    const std::vector<std::string> earth = SearchUnlockedIds(user->ElementsUnlocked(), "Earth");
    ASSERT_EQ(panel->Datas(), earth);

    // Twelve discoveries named otherwise: more than a page, were they all shown.
    int unrelated = 0;
    for (const auto& [id, info] : config->ElementConfig().ElementData().elementDic) {
        // The comparison is case-sensitive, so "arth" is used to skip both "Earth" and "earth"
        // inside a name. The count stops at twelve, three more than a page holds.
        if (unrelated < 12 && !user->IsUnlocked(id) &&
            info.name.find("arth") == std::string::npos) {
            ASSERT_TRUE(user->UnlockNewElement(id, false));
            ++unrelated;
        }
    }
    Frame();
    EXPECT_EQ(panel->InputField()->text(), "Earth");
    EXPECT_EQ(panel->Datas(), earth);
    EXPECT_EQ(VisiblePage(), 0);

    const std::string quake = "U";  // Earthquake
    // Pins the id to its name, so a changed catalogue fails here and not in the search checks
    // below.
    ASSERT_EQ(config->ElementConfig().ElementData().elementDic.at(quake).name, "Earthquake");
    ASSERT_TRUE(user->UnlockNewElement(quake, false));
    Frame();
    EXPECT_EQ(panel->InputField()->text(), "Earth");
    EXPECT_EQ(panel->Datas(), SearchUnlockedIds(user->ElementsUnlocked(), "Earth"));
    EXPECT_EQ(panel->Datas().back(), quake);
    // The position in the list serves as the position on the page, which holds while the matches
    // fit on page 0, that is, up to nine of them.
    const ElementItemView* tile = Tile(VisiblePage(), static_cast<int>(panel->Datas().size()) - 1);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->Id(), quake);
}

// Hiding finished elements: the panel holds only what can still make something new, and
// follows the unlock that finishes an element and the switch itself.
TEST_F(PanelTest, HidingFinishedElementsKeepsOnlyThoseWithARecipeLeftAndFollowsUnlocks) {
    // Created before the scene context is placed, because the context is what hands the tracker to
    // the screens.
    UsesLeftTracker* tracker =
        rt.CreateGameObject("UsesLeftTracker")->AddComponent<UsesLeftTracker>();
    sceneContext.emplace(PlaceSceneContext(rt));  // the screens' context, with the tracker
    Korvane::ComfortSettings comfort;
    // Puts these settings in use until the test ends. Locals are destroyed in reverse order, so
    // comfort has to be declared first to outlive the scope that refers to it.
    const Korvane::ScopedComfortSettings scope(comfort);
    Frame();
    EXPECT_EQ(panel->Datas(), AllUnlockedIds(user->ElementsUnlocked())) << "off by default";

    comfort.SetHideFinishedElements(true);
    Frame();
    // Works the expected list out anew at each call from the collection and the tracker, so it
    // serves both before and after an unlock. An element is finished when its count is zero.
    auto unfinished = [&] {
        std::vector<std::string> ids = AllUnlockedIds(user->ElementsUnlocked());
        std::erase_if(ids, [&](const std::string& id) { return tracker->CountFor(id) == 0; });
        return ids;
    };
    EXPECT_EQ(panel->Datas(), unfinished());

    // Unlock results until one unlock finishes an element the panel showed.
    std::vector<std::string> finished;
    for (const auto& [id, info] : config->ElementConfig().ElementData().elementDic) {
        if (user->IsUnlocked(id)) {
            continue;
        }
        // A copy, because the panel's list changes with the unlock. Every id in it was unfinished
        // when shown, so a zero count after the frame means this unlock finished it. One unlock
        // may finish several, hence a list.
        const std::vector<std::string> before = panel->Datas();
        ASSERT_TRUE(user->UnlockNewElement(id, false));
        Frame();
        for (const std::string& was : before) {
            if (tracker->CountFor(was) == 0) {
                finished.push_back(was);
            }
        }
        if (!finished.empty()) {
            break;
        }
    }
    // Without this the loop below could run over nothing and the test would pass without having
    // checked anything.
    ASSERT_FALSE(finished.empty()) << "no unlock finished an element";
    EXPECT_EQ(panel->Datas(), unfinished());
    for (const std::string& id : finished) {
        EXPECT_EQ(std::count(panel->Datas().begin(), panel->Datas().end(), id), 0) << id;
    }

    // The search still works within what is shown.
    const std::string kept = panel->Datas().front();
    std::string name;  // as the record keeps it, which the search reads
    for (const auto& [id, entry] : user->ElementsUnlocked()) {
        if (id == kept) {
            name = entry.name;
        }
    }
    ASSERT_FALSE(name.empty()) << kept;
    Tap("Search");
    Frame([&name](engine::Input& in) { in.FeedText(name); });
    EXPECT_EQ(panel->Datas(), EndlessPanelIds(*sceneContext, name));
    EXPECT_EQ(std::count(panel->Datas().begin(), panel->Datas().end(), kept), 1);
    // Searching must not bring finished elements back, so each match still needs a recipe left.
    for (const std::string& id : panel->Datas()) {
        EXPECT_GT(tracker->CountFor(id), 0) << id;
    }

    // Switched off, the finished elements come back.
    panel->InputField()->SetTextWithoutNotify("");
    // The box was emptied without raising its change event, so it is the switch that has to bring
    // the full list back.
    comfort.SetHideFinishedElements(false);
    Frame();
    EXPECT_EQ(panel->Datas(), AllUnlockedIds(user->ElementsUnlocked()));
}

// Stands in for a device's on-screen keyboard: 700 pixels high while an edit is active, and zero
// once it stops.
class KeyboardUp : public engine::TextInputService {
  public:
    void Start() override { active = true; }
    void Stop() override { active = false; }
    bool IsActive() const override { return active; }
    bool HasScreenKeyboard() const override { return true; }
    float KeyboardHeight() const override { return active ? 700.0f : 0.0f; }
    bool active = false;
};

TEST_F(PanelTest, EditingTheSearchLiftsThePanelAboveTheKeyboard) {
    KeyboardUp keyboard;
    engine::TextInputService::Use(&keyboard);
    Tap("Search");
    Frame();
    EXPECT_TRUE(panel->IsEditing());
    // The keyboard height is in screen pixels and the panel's position in canvas units, hence the
    // division. At a scale of 2 the panel would rise by 350. Up is negative.
    const float scale = views->RootCanvas()->ScaleFactor();
    EXPECT_FLOAT_EQ(panel->RectHolder()->AnchoredPosition().y, -700.0f / scale);

    TapAt({540.0f, 250.0f});  // elsewhere (above the lifted panel) ends the edit
    Frame();
    EXPECT_FALSE(panel->IsEditing());
    EXPECT_FLOAT_EQ(panel->RectHolder()->AnchoredPosition().y, 0.0f);
    // The service in use points at a local object, so it must be taken out before keyboard goes
    // out of scope.
    engine::TextInputService::Use(nullptr);
}

}  // namespace
}  // namespace Varnel::testing
