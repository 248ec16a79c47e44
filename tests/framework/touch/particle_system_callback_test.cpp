/*
 * Calls the particle callback component's notification methods directly, with no real particle
 * system, and checks which of its events reach subscribers. The fixture builds one object with the
 * component and counts stopped events in a member. That event comes at most once per activation by
 * default, so the tests either switch the object off and on or lift the limit to hear it again.
 */
#include "framework/touch/particle_system_callback.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace Korvane {
namespace {

class ParticleSystemCallbackTest : public ::testing::Test {
  protected:
    ParticleSystemCallbackTest() {
        object = rt.CreateGameObject("Burst");
        callback = object->AddComponent<ParticleSystemCallback>();
        callback->EventOnParticleSystemStopped.Subscribe([this] { ++stopped; });
    }

    int stopped = 0;
    engine::Runtime rt;
    engine::GameObject* object = nullptr;
    ParticleSystemCallback* callback = nullptr;
};

TEST_F(ParticleSystemCallbackTest, StoppedFiresOncePerShowing) {
    callback->OnParticleSystemStopped();
    callback->OnParticleSystemStopped();
    EXPECT_EQ(stopped, 1);
    // The second call above was swallowed. Switching the object off and on re-arms the limit, so
    // the third call takes the count from 1 to 2.
    object->SetActive(false);
    object->SetActive(true);
    callback->OnParticleSystemStopped();
    EXPECT_EQ(stopped, 2);
}

TEST_F(ParticleSystemCallbackTest, UnconstrainedStoppedFiresEveryTime) {
    callback->SetConstrainOnStoppedTriggerOneTime(false);
    callback->OnParticleSystemStopped();
    callback->OnParticleSystemStopped();
    EXPECT_EQ(stopped, 2);
}

TEST_F(ParticleSystemCallbackTest, OtherNotificationsAreForwarded) {
    engine::GameObject* hit = nullptr;
    int triggers = 0;
    int scheduled = 0;
    callback->EventOnParticleCollision.Subscribe([&](engine::GameObject* other) { hit = other; });
    callback->EventOnParticleTrigger.Subscribe([&] { ++triggers; });
    callback->EventOnParticleUpdateJobScheduled.Subscribe([&] { ++scheduled; });
    callback->OnParticleCollision(object);
    callback->OnParticleTrigger();
    callback->OnParticleUpdateJobScheduled();
    EXPECT_EQ(hit, object);
    EXPECT_EQ(triggers, 1);
    EXPECT_EQ(scheduled, 1);
}

}  // namespace
}  // namespace Korvane
