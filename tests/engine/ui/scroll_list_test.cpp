/*
 * Drives a scroll list that creates cells for what is in view and reuses them as it moves. Pages
 * is its delegate: it answers count and size, and fills each cell by writing the data index into
 * it. Tests set up the delegate, call ReloadData, then move the list by jump, tween, drag or
 * wheel. Shown and CanvasTopLeftOf read back which indices are on show and where. With the default
 * size of 900 a page exactly fills the viewport, so page n starts at scroll position n * 900.
 */
#include "engine/ui/scroll_list.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "ui_fixture.h"

namespace engine {
namespace {

using testing::UiFixture;

// Pages of a horizontal list (or rows of a vertical one) that remember what they show.
class PageCell : public ScrollCellView {
  public:
    // -1 is no valid data index, so a cell that was never filled fails the check in Shown.
    int shown = -1;
};

// Sits on the viewport beside the list. Tests change its public fields between reloads.
class Pages : public Component, public IScrollListDelegate {
  public:
    int GetNumberOfCells(ScrollList&) override { return count; }
    float GetCellViewSize(ScrollList&, int dataIndex) override {
        // When sizes is set it replaces size for all cells, so it needs an entry for each of the
        // count indices.
        return sizes.empty() ? size : sizes[static_cast<size_t>(dataIndex)];
    }
    // The list calls the lambda only when it needs a new instance, so made counts creations, while
    // shown is rewritten on reuse too. The cast holds because the lambda makes nothing but
    // PageCells.
    ScrollCellView* GetCellView(ScrollList& list, int dataIndex, int) override {
        auto* cell = static_cast<PageCell*>(list.GetCellView("Page", [this](GameObject& parent) {
            ++made;
            GameObject* go = Runtime::Current()->CreateGameObject("Page", &parent);
            return go->AddComponent<PageCell>();
        }));
        cell->shown = dataIndex;
        return cell;
    }

    int count = 23;
    float size = 900.0f;
    std::vector<float> sizes;
    int made = 0;
};

class ScrollListTest : public UiFixture {
  protected:
    static constexpr Vec2 VIEW_TOP_LEFT{90, 1200};
    static constexpr Vec2 VIEW_SIZE{900, 500};

    // Does not load anything: each test first sets direction, count and sizes, then reloads.
    // Inertia is off so that a drag leaves the list exactly where the finger let go.
    ScrollListTest() {
        GameObject* viewport = Widget("Scroller", VIEW_TOP_LEFT, VIEW_SIZE);
        list = viewport->AddComponent<ScrollList>();
        list->scrollDirection = ScrollDirection::Horizontal;
        list->inertia = false;
        pages = viewport->AddComponent<Pages>();
        list->SetDelegate(pages);
    }

    // The data indices the shown cells display, checked against their own indices.
    std::set<int> Shown() const {
        std::set<int> shown;
        // An empty list reports -1 as its first index, so the loop does not run and the set stays
        // empty.
        for (int i = list->FirstVisibleDataIndex(); i >= 0 && i <= list->LastVisibleDataIndex();
             ++i) {
            auto* cell = static_cast<PageCell*>(list->GetCellViewAtDataIndex(i));
            EXPECT_NE(cell, nullptr) << i;
            if (cell) {
                EXPECT_EQ(cell->shown, i);
                EXPECT_EQ(cell->DataIndex(), i);
                EXPECT_TRUE(cell->gameObject()->activeSelf());
                shown.insert(cell->shown);
            }
        }
        // Catches cells left active outside the visible range. Since Shown checks as it collects,
        // some tests call it and drop the result.
        EXPECT_EQ(static_cast<int>(shown.size()), list->ActiveCellCount());
        return shown;
    }

    // Only for an index that is on show, as the cell pointer is used without a check.
    Vec2 CanvasTopLeftOf(int dataIndex) const {
        ScrollCellView* cell = list->GetCellViewAtDataIndex(dataIndex);
        return rects::Min(cell->gameObject()->GetComponent<RectTransform>()->CanvasRect());
    }

    ScrollList* list = nullptr;
    Pages* pages = nullptr;
};

TEST_F(ScrollListTest, ReloadShowsOnlyTheCellsInView) {
    list->ReloadData();
    EXPECT_EQ(list->NumberOfCells(), 23);
    // The content is 23 * 900 long and the viewport takes up one page of it. Page 1 starts exactly
    // on the far edge, which does not count as visible.
    EXPECT_FLOAT_EQ(list->ScrollSize(), 22 * 900.0f);
    EXPECT_EQ(Shown(), (std::set<int>{0}));
    EXPECT_EQ(pages->made, 1);
    EXPECT_EQ(CanvasTopLeftOf(0), VIEW_TOP_LEFT);
}

TEST_F(ScrollListTest, JumpShowsTheRightCellsAndReusesInstances) {
    list->ReloadData();
    list->JumpToDataIndex(20);
    EXPECT_EQ(Shown(), (std::set<int>{20}));
    EXPECT_EQ(CanvasTopLeftOf(20), VIEW_TOP_LEFT);
    list->JumpToDataIndex(22);
    EXPECT_EQ(Shown(), (std::set<int>{22}));
    // From 22 * 900 = 19800 back to 19350: the view covers 19350 to 20250, half of each page.
    list->SetScrollPosition(list->ScrollPosition() - 450);  // between pages 21 and 22
    EXPECT_EQ(Shown(), (std::set<int>{21, 22}));
    EXPECT_EQ(list->LastVisibleDataIndex(), 22);
    EXPECT_LE(list->CellInstanceCount(), 2);
    EXPECT_EQ(pages->made, list->CellInstanceCount());
}

TEST_F(ScrollListTest, ScrollingThroughEverythingKeepsInstancesToTheVisibleCountPlusOne) {
    list->ReloadData();
    // Steps of 37 do not divide 900, so the list stops at many different offsets within a page,
    // and the instance limit is checked at each.
    for (float p = 0; p <= list->ScrollSize(); p += 37.0f) {
        list->SetScrollPosition(p);
        const int visible = list->LastVisibleDataIndex() - list->FirstVisibleDataIndex() + 1;
        ASSERT_LE(visible, 2);
        ASSERT_LE(list->CellInstanceCount(), 3);
        Shown();
    }
    EXPECT_LE(pages->made, 3);
}

TEST_F(ScrollListTest, JumpWithATweenGlidesThereAndReportsArrival) {
    list->ReloadData();
    int arrived = 0;
    // At 60 frames a second the glide takes 15 frames: after 5 it is under way, after 25 it is
    // over, and the callback must have run exactly once.
    list->JumpToDataIndex(3, 0, 0, 0.25, Ease::Linear, [&] { ++arrived; });
    EXPECT_TRUE(list->IsTweening());
    Frames(5);
    EXPECT_GT(list->ScrollPosition(), 0.0f);
    EXPECT_LT(list->ScrollPosition(), 2700.0f);
    EXPECT_EQ(arrived, 0);
    Frames(20);
    EXPECT_FALSE(list->IsTweening());
    EXPECT_EQ(arrived, 1);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 2700.0f);
    EXPECT_EQ(Shown(), (std::set<int>{3}));
    EXPECT_LE(list->CellInstanceCount(), 2);
}

TEST_F(ScrollListTest, JumpOffsetsAndClampingAtTheEnds) {
    pages->count = 10;
    pages->size = 200.0f;
    list->ReloadData();
    list->JumpToDataIndex(5, 0.5f, 0.5f);  // cell centre on viewport centre
    // Cell 5 starts at 1000. Taking off half the viewport and adding half a cell gives 650.
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 5 * 200.0f - 450.0f + 100.0f);
    // Cell 9 starts at 1800, but 10 * 200 of content in a 900 viewport scrolls only to 1100.
    list->JumpToDataIndex(9);  // cannot put the last cell at the start: clamped
    EXPECT_FLOAT_EQ(list->ScrollPosition(), list->ScrollSize());
    list->JumpToDataIndex(-4);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0.0f);
}

TEST_F(ScrollListTest, DraggingScrollsWithTheFingerAndReportsBeginAndEnd) {
    list->ReloadData();
    int begins = 0;
    int ends = 0;
    list->onBeginDrag.Subscribe([&](const PointerEventData&) { ++begins; });
    list->onEndDrag.Subscribe([&](const PointerEventData&) { ++ends; });
    // All 400 units of finger travel arrive, with nothing lost to a drag threshold. The view then
    // covers 400 to 1300, so pages 0 and 1.
    Drag({800, 1400}, {400, 1400}, 8);  // finger moves left: later pages come in
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 400.0f);
    EXPECT_EQ(Shown(), (std::set<int>{0, 1}));
    Drag({400, 1400}, {800, 1400}, 8);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0.0f);  // clamped at the start
}

// The drag takes 6 frames of a 30-frame glide. The list must still end on page 2, at 1800, neither
// stopped nor shifted by the finger's 500 units.
TEST_F(ScrollListTest, DragDuringAGlideDoesNotFightIt) {
    list->ReloadData();
    list->JumpToDataIndex(2, 0, 0, 0.5);
    Drag({800, 1400}, {300, 1400}, 4);
    Frames(40);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 1800.0f);
}

TEST_F(ScrollListTest, InertiaCoastsAfterAFlingAndStops) {
    list->inertia = true;
    list->ReloadData();
    Drag({800, 1400}, {500, 1400}, 3);
    const float released = list->ScrollPosition();
    Frames(3);
    EXPECT_GT(list->ScrollPosition(), released);
    // Ten seconds, after which one more frame must not move the list at all.
    Frames(600);
    const float settled = list->ScrollPosition();
    Frame();
    EXPECT_FLOAT_EQ(list->ScrollPosition(), settled);
    Shown();
}

// The mouse wheel scrolls the list under the pointer along its own axis, a step a notch,
// and nothing it does not reach (outside the list, or under something drawn over it).
TEST_F(ScrollListTest, TheWheelScrollsTheListUnderThePointer) {
    struct Case {
        const char* what;
        ScrollDirection direction;
        bool covered;
        Vec2 pointer;
        std::vector<Vec2> turns;  // one frame each
        float position;
    };
    constexpr Vec2 INSIDE{500, 1400};
    // One notch is 160 units: three down and one up give 480 - 160 = 320. Ninety notches would go
    // far past the end, so they stop at 10 * 300 - 500 = 2500. A sideways list ignores the
    // vertical wheel rather than turning it into its own axis.
    const Case cases[] = {
        {"one notch towards the player", ScrollDirection::Vertical, false, INSIDE, {{0, -1}}, 160},
        {"three down, one up", ScrollDirection::Vertical, false, INSIDE, {{0, -3}, {0, 1}}, 320},
        {"up at the start", ScrollDirection::Vertical, false, INSIDE, {{0, 2}}, 0},
        {"past the end", ScrollDirection::Vertical, false, INSIDE, {{0, -90}}, 2500},
        {"outside the list", ScrollDirection::Vertical, false, {500, 900}, {{0, -1}}, 0},
        {"under a card", ScrollDirection::Vertical, true, INSIDE, {{0, -1}}, 0},
        {"sideways list, vertical wheel", ScrollDirection::Horizontal, false, INSIDE, {{0, -1}}, 0},
        {"sideways list, sideways wheel",
         ScrollDirection::Horizontal,
         false,
         INSIDE,
         {{2, 0}},
         320},
    };
    list->gameObject()->AddComponent<Image>();  // the viewport takes the pointer
    for (const Case& c : cases) {
        list->scrollDirection = c.direction;
        pages->count = 10;
        pages->size = 300.0f;
        // Expected positions count from 0, so the reload must also undo the last case's scroll:
        // "outside the list" expects 0 right after a case that ended at 2500.
        list->ReloadData();
        GameObject* card = c.covered ? Panel("Card", {0, 1000}, {1080, 920}) : nullptr;
        Move(c.pointer);
        for (const Vec2 turn : c.turns) {
            rt.Frame(DT, [turn](Input& in) { in.FeedWheel(turn); });
        }
        EXPECT_FLOAT_EQ(list->ScrollPosition(), c.position) << c.what;
        if (card) {
            // The later cases point at the same spot, and a card left over would keep the wheel
            // from the last one.
            rt.Destroy(card);
            Frame();
        }
    }
}

TEST_F(ScrollListTest, VerticalListWithCellsOfDifferentSizes) {
    list->scrollDirection = ScrollDirection::Vertical;
    list->spacing = 10.0f;
    pages->count = 4;
    pages->sizes = {100, 300, 200, 400};
    list->ReloadData();
    EXPECT_EQ(Shown(), (std::set<int>{0, 1, 2}));  // 0..100, 110..410, 420..620 > 500
    EXPECT_FLOAT_EQ(CanvasTopLeftOf(1).y, VIEW_TOP_LEFT.y + 110.0f);
    EXPECT_FLOAT_EQ(list->ScrollSize(), 1030.0f - 500.0f);
    // Cell 1 ends at 410 and cell 2 starts at 420, so the view begins in the gap and cell 1 is no
    // longer shown.
    list->SetScrollPosition(415);
    EXPECT_EQ(Shown(), (std::set<int>{2, 3}));
}

TEST_F(ScrollListTest, ReloadWithFewerCellsHidesTheRest) {
    pages->size = 300.0f;
    list->ReloadData();
    EXPECT_EQ(Shown(), (std::set<int>{0, 1, 2}));
    pages->count = 1;
    list->ReloadData();
    EXPECT_EQ(Shown(), (std::set<int>{0}));
    EXPECT_EQ(list->ActiveCellCount(), 1);
    // The two cells no longer needed are kept inactive for reuse, not destroyed.
    EXPECT_EQ(list->CellInstanceCount(), 3);
    pages->count = 0;
    list->ReloadData();
    EXPECT_EQ(list->FirstVisibleDataIndex(), -1);
    EXPECT_EQ(list->ActiveCellCount(), 0);
}

}  // namespace
}  // namespace engine
