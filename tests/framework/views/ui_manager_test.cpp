/*
 * Exercises the view manager through probe views that log their open and close hooks. The tests
 * follow a view from its template into a layer, from there into a cache stack for its identifier,
 * and back out or to destruction. They also cover search order across layers, the static opened
 * and closed events, and asynchronous opening with its touch lock. Destroyed objects are freed at
 * the end of a frame, so such tests run a frame and watch handles instead of raw pointers.
 */
#include "framework/views/ui_manager.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "view_fixture.h"

namespace Korvane {
namespace {

using testing::ProbeView;

class UIManagerTest : public testing::ViewFixture {};

TEST_F(UIManagerTest, LayersAreCanvasesInValueOrder) {
    const char* names[] = {"Background", "Menu", "Popup", "AlwaysOnTop"};
    for (EUILayer layer : ALL_UI_LAYERS) {
        engine::GameObject* container = manager->LayerContainer(layer);
        ASSERT_NE(container, nullptr);
        EXPECT_EQ(container->name(), names[LayerIndex(layer)]);
        // A higher sibling index draws later, so a layer's value decides what covers what.
        EXPECT_EQ(container->SiblingIndex(), static_cast<int>(LayerIndex(layer)));
    }
}

TEST_F(UIManagerTest, OpeningAnOpenIdentifierMakesASecondInstanceAndTheLastClosedIsReusedFirst) {
    ProbeView* first = Open(POPUP);
    ProbeView* second = Open(POPUP);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(manager->GetOpenedViewsWithIdentifier(POPUP).size(), 2u);

    // Closed views are stacked: second goes in, then first lands on top and comes out first.
    EXPECT_TRUE(manager->Close(second));
    EXPECT_TRUE(manager->Close(first));
    EXPECT_EQ(manager->CachedCount(POPUP), 2u);
    EXPECT_FALSE(first->gameObject()->activeSelf());

    EXPECT_EQ(Open(POPUP), first);  // closed last, reused first
    EXPECT_EQ(Open(POPUP), second);
    EXPECT_EQ(manager->CachedCount(POPUP), 0u);
    EXPECT_EQ(first->Identifier(), POPUP);
}

TEST_F(UIManagerTest, OnOpenRunsBeforeTheOpenerAndTheEvent) {
    // Subscriptions to this static event capture locals of the test. The fixture's destructor
    // clears them before another test can fire the event.
    UIManager::OnOpenedView.Subscribe(
        [&](BaseUIView* v) { log.push_back("event " + v->Identifier()); });
    manager->Open<ProbeView>(MENU,
                             [&](ProbeView* v) { log.push_back("opener " + v->Identifier()); });
    EXPECT_EQ(log, (std::vector<std::string>{"open " + MENU, "opener " + MENU, "event " + MENU}));
}

TEST_F(UIManagerTest, ClosingWhatIsNotOpenChangesNothing) {
    EXPECT_FALSE(manager->Close(MENU));
    ProbeView* menu = Open(MENU);
    EXPECT_TRUE(manager->Close(MENU));
    // The closed view still exists in the cache, so the pointer is valid, but it is no longer
    // open. Nothing is pushed a second time, hence the cached count of 1 below.
    EXPECT_FALSE(manager->Close(menu));
    EXPECT_FALSE(manager->Close(static_cast<BaseUIView*>(nullptr)));
    EXPECT_EQ(manager->CachedCount(MENU), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"open " + MENU, "close " + MENU}));
}

TEST_F(UIManagerTest, MissingTemplateOpensNothingAndSaysSo) {
    // Capturing keeps the expected error out of the test output and lets the test check that it
    // names the identifier.
    engine::Log::StartCapture();
    EXPECT_EQ(manager->Open("Menu/NoSuchMenu"), nullptr);
    EXPECT_FALSE(manager->TryCacheView("Menu/NoSuchMenu", true));
    const std::string logged = engine::Log::StopCapture();
    EXPECT_NE(logged.find("Menu/NoSuchMenu"), std::string::npos);
    EXPECT_TRUE(manager->GetAllOpenedViews().empty());
    EXPECT_EQ(manager->OpenViewFromCached("Menu/NoSuchMenu"), nullptr);
}

TEST_F(UIManagerTest, OpeningAsTheWrongTypeGivesNothing) {
    engine::Log::StartCapture();
    // The menu's template builds a ProbeView, which is not a BasePopup, so the typed call has
    // nothing to return.
    EXPECT_EQ(manager->Open<BasePopup>(MENU), nullptr);
    EXPECT_NE(engine::Log::StopCapture().find(MENU), std::string::npos);
}

TEST_F(UIManagerTest, ForcedCachingPreparesFurtherInstances) {
    EXPECT_TRUE(manager->TryCacheView(POPUP));
    // Without force, a request is turned down once an instance is cached. With force it adds
    // another, and Open then takes one of the two.
    EXPECT_FALSE(manager->TryCacheView(POPUP));
    EXPECT_TRUE(manager->TryCacheView(POPUP, true));
    EXPECT_EQ(manager->CachedCount(POPUP), 2u);
    Open(POPUP);
    EXPECT_EQ(manager->CachedCount(POPUP), 1u);
}

TEST_F(UIManagerTest, SearchOrderRunsThroughLayersThenOpeningOrder) {
    // The views are opened roughly from the top layer down, so a list in plain opening order would
    // fail the check below.
    ProbeView* top = Open(TOP);
    ProbeView* popup = Open(POPUP);
    ProbeView* menuA = Open(MENU);
    ProbeView* back = Open(BACKGROUND);
    ProbeView* menuB = Open(MENU);
    EXPECT_EQ(manager->GetAllOpenedViews(), (UIManager::ViewList{back, menuA, menuB, popup, top}));
    BaseUIView* found = nullptr;
    EXPECT_TRUE(manager->IsSpecificViewShown(MENU, found));
    // A search by identifier finds the first match, menuA, while the current view of a layer is
    // the last one opened, menuB.
    EXPECT_EQ(found, menuA);
    EXPECT_TRUE(manager->IsPopupShown());
    EXPECT_EQ(manager->GetCurrentView(EUILayer::Menu), menuB);
    EXPECT_EQ(manager->GetCurrentView(), top);

    EXPECT_TRUE(manager->Close(MENU));  // the first one
    EXPECT_EQ(manager->GetOpenedViewsInLayer(EUILayer::Menu), (UIManager::ViewList{menuB}));
}

TEST_F(UIManagerTest, AMenuOpenedOverAPopupDrawsBelowIt) {
    ProbeView* popup = Open(POPUP);
    ProbeView* menu = Open(MENU);
    // The menu is newer, yet the popup stays the current view because its layer ranks higher.
    EXPECT_EQ(manager->GetCurrentView(), popup);
    EXPECT_EQ(menu->gameObject()->Parent(), manager->LayerContainer(EUILayer::Menu));
    EXPECT_LT(manager->LayerContainer(EUILayer::Menu)->SiblingIndex(),
              manager->LayerContainer(EUILayer::Popup)->SiblingIndex());
}

TEST_F(UIManagerTest, AReopenedViewDrawsAboveTheOthersOfItsLayer) {
    ProbeView* a = Open(MENU);
    ProbeView* b = Open(MENU);
    manager->Close(a);
    EXPECT_EQ(Open(MENU), a);
    // Being created first, a began below b, so reopening has to move it to the end of its layer.
    EXPECT_GT(a->gameObject()->SiblingIndex(), b->gameObject()->SiblingIndex());
    EXPECT_EQ(manager->GetCurrentViewInLayer(EUILayer::Menu), a);
}

TEST_F(UIManagerTest, CloseAllSkipsTheIgnoredAndKeepsSearchOrder) {
    ProbeView* a = Open(MENU);
    ProbeView* b = Open(MENU);
    ProbeView* c = Open(MENU);
    // Drops the three open entries so that the size check counts closes alone.
    log.clear();
    manager->CloseAll(MENU, false, {b});
    EXPECT_EQ(manager->GetOpenedViewsWithIdentifier(MENU), (UIManager::ViewList{b}));
    EXPECT_EQ(log.size(), 2u);
    // The views a and c were closed in that order, which leaves c on top of the stack.
    EXPECT_EQ(manager->OpenViewFromCached(MENU), c);  // closed after a
    (void)a;

    // The menu layer now holds b and c. The popup shows that clearing one layer leaves the others
    // untouched.
    Open(POPUP);
    manager->CloseAllInLayer(EUILayer::Menu);
    EXPECT_TRUE(manager->GetOpenedViewsInLayer(EUILayer::Menu).empty());
    EXPECT_TRUE(manager->IsPopupShown());
    manager->CloseCurrentInLayer(EUILayer::Popup);
    EXPECT_FALSE(manager->IsPopupShown());
}

TEST_F(UIManagerTest, ClosingWithDestroyFreesTheViewAtTheEndOfTheFrame) {
    int closedEvents = 0;
    UIManager::OnClosedView.Subscribe([&](BaseUIView*) { ++closedEvents; });
    // A handle turns empty once its object is destroyed, where a raw pointer would dangle.
    engine::Handle<ProbeView> view = Open(POPUP);
    EXPECT_TRUE(manager->Close(view.Get(), true));
    // The event fires during Close, although the object itself lives on until the frame ends.
    EXPECT_EQ(closedEvents, 1);
    EXPECT_EQ(manager->CachedCount(POPUP), 0u);
    Frame();
    EXPECT_FALSE(view);
    EXPECT_NE(Open(POPUP), nullptr);  // a fresh instance from the template
}

TEST_F(UIManagerTest, DestroyingOpenMarkedViewsClosesThemWithTheirHooks) {
    engine::Handle<ProbeView> marked = Open(MENU);
    engine::Handle<ProbeView> kept = Open(POPUP);
    marked->SetCanDestroy(true);
    int closedEvents = 0;
    UIManager::OnClosedView.Subscribe([&](BaseUIView*) { ++closedEvents; });
    log.clear();
    // The flags are true, false here, acting on open views. The cache test below passes false,
    // true.
    manager->DestroyAllViewCanDestroy(true, false);
    EXPECT_EQ(log, (std::vector<std::string>{"close " + MENU}));
    EXPECT_EQ(closedEvents, 1);
    Frame();
    EXPECT_FALSE(marked);
    EXPECT_TRUE(kept);
    EXPECT_EQ(manager->GetAllOpenedViews(), (UIManager::ViewList{kept.Get()}));
}

TEST_F(UIManagerTest, TheTopOfACacheStackDecidesForTheWholeStack) {
    // MENU: the lower instance is marked, the top is not -> the stack stays whole.
    // POPUP: the top is marked -> both instances go, the unmarked one too.
    engine::Handle<ProbeView> menuLow = Open(MENU);
    engine::Handle<ProbeView> menuTop = Open(MENU);
    engine::Handle<ProbeView> popupLow = Open(POPUP);
    engine::Handle<ProbeView> popupTop = Open(POPUP);
    menuLow->SetCanDestroy(true);
    popupTop->SetCanDestroy(true);
    // The order of closing builds the stacks: each lower instance is pushed first and each top one
    // last.
    manager->Close(menuLow.Get());
    manager->Close(menuTop.Get());
    manager->Close(popupLow.Get());
    manager->Close(popupTop.Get());
    log.clear();

    manager->DestroyAllViewCanDestroy(false, true);
    Frame();
    EXPECT_TRUE(menuLow);
    EXPECT_TRUE(menuTop);
    EXPECT_EQ(manager->CachedCount(MENU), 2u);
    EXPECT_FALSE(popupLow);
    EXPECT_FALSE(popupTop);
    EXPECT_EQ(manager->CachedCount(POPUP), 0u);
    EXPECT_TRUE(log.empty());  // cached views go without OnClose
}

TEST_F(UIManagerTest, AViewDestroyedBehindTheManagersBackIsForgotten) {
    engine::Handle<ProbeView> view = Open(MENU);
    // The object is destroyed through the runtime, without Close. The manager must stop reporting
    // it at once, even before the frame ends.
    rt.Destroy(view->gameObject());
    EXPECT_FALSE(manager->IsSpecificViewShown(MENU));
    Frame();
    // No stale entry is left that could still be closed.
    EXPECT_FALSE(manager->Close(MENU));
    EXPECT_NE(Open(MENU), nullptr);
}

TEST_F(UIManagerTest, OpenAsyncLocksTouchesUntilTheViewIsMadeOnALaterFrame) {
    BaseUIView* handed = nullptr;
    // The last argument asks for touches to be locked while the view is pending. The callback
    // receives the same view that the request exposes.
    auto load = manager->OpenAsync(
        MENU, [&](BaseUIView* v) { handed = v; }, true);
    EXPECT_FALSE(load->IsDone());
    EXPECT_FALSE(manager->CanInteract());
    EXPECT_FALSE(rt.events().enabled);
    Frame();
    ASSERT_TRUE(load->IsDone());
    EXPECT_NE(load->View(), nullptr);
    EXPECT_EQ(handed, load->View());
    EXPECT_TRUE(manager->CanInteract());
    EXPECT_TRUE(rt.events().enabled);
}

TEST_F(UIManagerTest, AsyncRequestsForAMissingTemplateAnswerEmpty) {
    engine::Log::StartCapture();
    auto open = manager->OpenAsync("Menu/NoSuchMenu", {}, true);
    auto cache = manager->TryCacheViewAsync("Menu/NoSuchMenu");
    Frame();
    engine::Log::StopCapture();
    EXPECT_TRUE(open->IsDone());
    EXPECT_EQ(open->View(), nullptr);
    EXPECT_TRUE(cache->IsDone());
    EXPECT_FALSE(cache->Made());
    // A failed open must give its touch lock back too, or input would stay off for good.
    EXPECT_TRUE(manager->CanInteract());
}

// The canvas is the screen divided by the smaller of width / 1080 and height / 1920. For 1536 by
// 2048 these are about 1.42 and 1.07, so the canvas becomes 1440 by 1920. An empty screen falls
// back to the reference size.
TEST(ExpandedCanvasSize, GrowsTheReferenceCanvasAlongOneAxis) {
    struct Case {
        engine::Vec2 screen;
        engine::Vec2 canvas;
    } cases[] = {
        {{1080, 1920}, {1080, 1920}}, {{540, 960}, {1080, 1920}}, {{1080, 2400}, {1080, 2400}},
        {{1536, 2048}, {1440, 1920}}, {{0, 0}, {1080, 1920}},
    };
    for (const Case& c : cases) {
        const engine::Vec2 size = ExpandedCanvasSize(c.screen);
        EXPECT_FLOAT_EQ(size.x, c.canvas.x) << c.screen.x << "x" << c.screen.y;
        EXPECT_FLOAT_EQ(size.y, c.canvas.y) << c.screen.x << "x" << c.screen.y;
    }
}

}  // namespace
}  // namespace Korvane
