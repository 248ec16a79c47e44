/*
 * Relays particle notifications to events, with a one-shot flag guarding the stopped one.
 */
#include "framework/touch/particle_system_callback.h"

namespace Korvane {

void ParticleSystemCallback::OnEnable() {
    _triggered = false;
}

void ParticleSystemCallback::OnParticleCollision(engine::GameObject* other) {
    EventOnParticleCollision.Invoke(other);
}

void ParticleSystemCallback::OnParticleSystemStopped() {
    if (_constrainOnStoppedTriggerOneTime && _triggered) {
        return;
    }
    // Set before the listeners run, so a stop raised from inside one is held back too while the
    // constraint is on.
    _triggered = true;
    EventOnParticleSystemStopped.Invoke();
}

void ParticleSystemCallback::OnParticleTrigger() {
    EventOnParticleTrigger.Invoke();
}

void ParticleSystemCallback::OnParticleUpdateJobScheduled() {
    EventOnParticleUpdateJobScheduled.Invoke();
}

}  // namespace Korvane
