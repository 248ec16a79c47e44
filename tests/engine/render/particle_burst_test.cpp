/*
 * Runs a particle burst through its whole life with fixed time steps: Play starts it, Update ages
 * it, Submit writes the live particles to a render list. The tests count the calls of OnStopped,
 * which must come once per Play, even for a burst that is empty or cleared early.
 */
#include "engine/render/particle_burst.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The lifetimes set the time steps used below: before 0.2 s no particle has died, after 0.5 s none
// is left.
ParticleBurstSettings ShortBurst() {
    ParticleBurstSettings settings;
    settings.count = 12;
    settings.colors = {{255, 0, 0, 255}, {0, 0, 255, 255}};
    settings.minLifetime = 0.2f;
    settings.maxLifetime = 0.5f;
    return settings;
}

TEST(ParticleBurst, StopsWhenTheLastParticleDiesAndNotifiesOnce) {
    ParticleBurst burst(ShortBurst());
    int stopped = 0;
    burst.OnStopped = [&] { ++stopped; };
    EXPECT_TRUE(burst.IsStopped());

    burst.Play({1.0f, 2.0f});
    EXPECT_FALSE(burst.IsStopped());
    EXPECT_EQ(burst.AliveCount(), 12);
    for (int frame = 0; frame < 24; ++frame) {  // 0.4 s: some particles are still alive
        burst.Update(1.0f / 60.0f);
    }
    EXPECT_EQ(stopped, 0);
    EXPECT_FALSE(burst.IsStopped());
    // Another second brings the total to 1.4 s, well past the longest lifetime, and the many idle
    // frames would reveal a repeated notification.
    for (int frame = 0; frame < 60; ++frame) {
        burst.Update(1.0f / 60.0f);
    }
    EXPECT_TRUE(burst.IsStopped());
    EXPECT_EQ(burst.AliveCount(), 0);
    EXPECT_EQ(stopped, 1);

    burst.Play({0.0f, 0.0f});  // a replay notifies again, once
    burst.Update(1.0f);
    burst.Update(1.0f);
    EXPECT_EQ(stopped, 2);
}

TEST(ParticleBurst, SubmitsOneFadingDiscPerLiveParticle) {
    ParticleBurst burst(ShortBurst());
    burst.Play({0.0f, 0.0f});
    // Less than the shortest lifetime, so all 12 particles are still there but have begun to fade.
    burst.Update(0.1f);
    RenderList list;
    burst.Submit(list, SortingLayer::Dragging, 7, Space::World);
    ASSERT_EQ(list.Commands().size(), 12u);
    for (const DrawCommand& command : list.Commands()) {
        EXPECT_EQ(command.layer, SortingLayer::Dragging);
        EXPECT_EQ(command.order, 7);
        EXPECT_EQ(command.space, Space::World);
        const auto& disc = std::get<DiscCommand>(command.shape);
        EXPECT_LT(disc.color.a, 255);
        EXPECT_GT(disc.color.a, 0);
        EXPECT_TRUE(disc.color.r == 255 || disc.color.b == 255);
    }
}

TEST(ParticleBurst, AnEmptyBurstOrAClearStillReportsStopped) {
    ParticleBurstSettings none = ShortBurst();
    none.count = 0;
    ParticleBurst burst(none);
    int stopped = 0;
    burst.OnStopped = [&] { ++stopped; };
    burst.Play({});
    burst.Update(0.016f);
    EXPECT_EQ(stopped, 1);

    burst.SetSettings(ShortBurst());
    burst.Play({});
    burst.Clear();
    burst.Update(0.016f);
    EXPECT_EQ(stopped, 2);
    EXPECT_TRUE(burst.IsStopped());
}

}  // namespace
}  // namespace engine
