/*
 * Checks where a label rectangle may lie, on plain rectangles with no runtime. The first test
 * fixes what counts as clear; the second relies on that same check to judge the move it gets back.
 * The third pulls a label back inside an area and takes no account of buttons or pieces.
 */
#include "game/playfield/piece_placement.h"

#include <gtest/gtest.h>

namespace Varnel::PiecePlacement {
namespace {

constexpr engine::Rect SCREEN{0.0f, 0.0f, 1080.0f, 1920.0f};
constexpr engine::Rect LABEL{100.0f, 500.0f, 300.0f, 110.0f};

engine::Rect Moved(const engine::Rect& r, engine::Vec2 by) {
    return {r.x + by.x, r.y + by.y, r.w, r.h};
}

TEST(PiecePlacement, ALabelIsClearInsideTheAreaAndAGapAwayFromEverything) {
    struct Case {
        const char* what;
        FieldRoom room;
        bool clear;
    };
    // The label ends at y 610. A piece shifted by 115 starts at 615, only 5 below, which is too
    // near; one shifted by 111 + 2 * GAP leaves 1 + 2 * GAP between them.
    const Case cases[] = {
        {"an empty screen", {SCREEN, {}, {}}, true},
        {"past the screen's edge", {{200.0f, 0.0f, 880.0f, 1920.0f}, {}, {}}, false},
        {"under a button", {SCREEN, {{350.0f, 520.0f, 124.0f, 124.0f}}, {}}, false},
        {"on a piece", {SCREEN, {}, {Moved(LABEL, {150.0f, 40.0f})}}, false},
        {"nearer a piece than the gap", {SCREEN, {}, {Moved(LABEL, {0.0f, 115.0f})}}, false},
        {"a gap away from a piece", {SCREEN, {}, {Moved(LABEL, {0.0f, 111.0f + 2 * GAP})}}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsClear(LABEL, c.room), c.clear) << c.what;
    }
}

TEST(PiecePlacement, TheNearestClearMoveIsShortAndNoneWhenTheRoomIsFull) {
    const FieldRoom clear{SCREEN, {}, {}};
    EXPECT_EQ(NearestClearMove(LABEL, clear, 500.0f), (engine::Vec2{0.0f, 0.0f}));

    // This piece spans y 510 to 620, so going up 100 plus the gap clears it, while going left
    // takes at least 280.
    const engine::Rect other = Moved(LABEL, {20.0f, 10.0f});
    const FieldRoom crowded{SCREEN, {}, {other}};
    const auto move = NearestClearMove(LABEL, crowded, 500.0f);
    ASSERT_TRUE(move);
    EXPECT_TRUE(IsClear(Moved(LABEL, *move), crowded));
    EXPECT_LE(move->Length(), 110.0f + 2 * GAP + 24.0f) << "off it the short way";

    const FieldRoom full{SCREEN, {SCREEN}, {}};
    EXPECT_FALSE(NearestClearMove(LABEL, full, 500.0f));
}

TEST(PiecePlacement, AMoveInsideTakesTheLabelBackOverTheNearestEdgeOnly) {
    struct Case {
        const char* what;
        engine::Rect label;
        engine::Vec2 move;
    };
    // A label wider than the area is centred: 1280 over 1080 leaves 100 outside at each side, so x
    // -100 stays and x -900 moves by 800.
    const Case cases[] = {
        {"inside", LABEL, {0.0f, 0.0f}},
        {"far above", {100.0f, -4000.0f, 300.0f, 110.0f}, {0.0f, 4000.0f}},
        {"past the right edge", {1000.0f, 500.0f, 300.0f, 110.0f}, {-220.0f, 0.0f}},
        {"off the bottom left corner", {-50.0f, 1900.0f, 300.0f, 110.0f}, {50.0f, -90.0f}},
        {"wider than the area", {-100.0f, 500.0f, 1280.0f, 110.0f}, {0.0f, 0.0f}},
        {"wider and off to the left", {-900.0f, 500.0f, 1280.0f, 110.0f}, {800.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const engine::Vec2 move = MoveInside(c.label, SCREEN);
        EXPECT_NEAR(move.x, c.move.x, 1e-3f) << c.what;
        EXPECT_NEAR(move.y, c.move.y, 1e-3f) << c.what;
    }
}

}  // namespace
}  // namespace Varnel::PiecePlacement
