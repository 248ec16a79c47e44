/*
 * Checks how a swipe zone turns a drag into a direction, a press or nothing at all. Each
 * parameterised case drags by one movement from a fixed start, and the fixture's two subscriptions
 * record what the zone reported. A separate test calls the angle function directly to pin down
 * where one direction ends and the next begins.
 */
#include "framework/touch/swipe_zone.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/ui_fixture.h"

namespace Korvane {
namespace {

using engine::Vec2;

struct SwipeCase {
    Vec2 movement;
    // Empty when the movement must not count as a swipe.
    std::optional<ESwipeDirection> swiped;
    bool pressed;
};

class SwipeZoneTest : public engine::testing::UiFixture,
                      public ::testing::WithParamInterface<SwipeCase> {
  protected:
    // The centre of the 1080 by 1920 zone, so the longest movement, about 60 pixels, stays well
    // inside it.
    static constexpr Vec2 START{540, 960};

    SwipeZoneTest() {
        zone = Panel("Zone", {0, 0}, {1080, 1920})->AddComponent<SwipeZone>();
        zone->OnZoneSwiped.Subscribe([this](ESwipeDirection d) { swiped = d; });
        zone->OnZonePressed.Subscribe([this] { ++presses; });
    }

    SwipeZone* zone = nullptr;
    std::optional<ESwipeDirection> swiped;
    int presses = 0;
};

TEST_P(SwipeZoneTest, MovementDecidesBetweenSwipePressAndNothing) {
    const SwipeCase& c = GetParam();
    // The angle is measured with y turned upwards: (30, -52) is about 60 pixels long at 60
    // degrees, which lies between 45 and 135 and gives Up.
    Drag(START, START + c.movement);
    EXPECT_EQ(swiped, c.swiped);
    EXPECT_EQ(presses, c.pressed ? 1 : 0);
}

// Movements are in canvas pixels, y down: (0, -60) is straight up the screen.
INSTANTIATE_TEST_SUITE_P(
    Movements, SwipeZoneTest,
    ::testing::Values(SwipeCase{{0, -60}, ESwipeDirection::Up, false},
                      SwipeCase{{0, 60}, ESwipeDirection::Down, false},
                      SwipeCase{{-60, 0}, ESwipeDirection::Left, false},
                      SwipeCase{{60, 0}, ESwipeDirection::Right, false},
                      SwipeCase{{30, -52}, ESwipeDirection::Up, false},    // 60 degrees
                      SwipeCase{{-52, 30}, ESwipeDirection::Left, false},  // 210 degrees
                      SwipeCase{{5, 0}, std::nullopt, true}, SwipeCase{{0, 0}, std::nullopt, true},
                      SwipeCase{{10, 0}, std::nullopt, false},  // not shorter than 10
                      SwipeCase{{30, 0}, std::nullopt, false},
                      SwipeCase{{0, 50}, std::nullopt, false}));  // not longer than 50

// Each direction covers 90 degrees and includes its lower bound. Right wraps around zero: it runs
// from 315 up to 360 and from 0 to just under 45.
TEST(SwipeDirection, AngleBoundariesBelongToTheSideCounterClockwise) {
    const std::pair<float, ESwipeDirection> cases[] = {
        {0.0f, ESwipeDirection::Right},   {44.99f, ESwipeDirection::Right},
        {45.0f, ESwipeDirection::Up},     {134.99f, ESwipeDirection::Up},
        {135.0f, ESwipeDirection::Left},  {224.99f, ESwipeDirection::Left},
        {225.0f, ESwipeDirection::Down},  {314.99f, ESwipeDirection::Down},
        {315.0f, ESwipeDirection::Right}, {359.9f, ESwipeDirection::Right}};
    for (const auto& [angle, direction] : cases) {
        EXPECT_EQ(SwipeZone::DirectionOfAngle(angle), direction) << angle;
    }
}

}  // namespace
}  // namespace Korvane
