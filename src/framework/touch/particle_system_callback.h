#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class GameObject;
}

namespace Korvane {

// Forwards the notifications of the particle effect on the same object to events that
// templates wire up. The stopped notification fires once per showing while
// `_constrainOnStoppedTriggerOneTime` is set; showing the object again re-arms it.
class ParticleSystemCallback : public engine::Component {
  public:
    engine::Event<engine::GameObject*> EventOnParticleCollision;
    engine::Event<> EventOnParticleSystemStopped;
    engine::Event<> EventOnParticleTrigger;
    engine::Event<> EventOnParticleUpdateJobScheduled;

    void SetConstrainOnStoppedTriggerOneTime(bool value) {
        _constrainOnStoppedTriggerOneTime = value;
    }

    // The particle effect calls these.
    void OnParticleCollision(engine::GameObject* other);
    void OnParticleSystemStopped();
    void OnParticleTrigger();
    void OnParticleUpdateJobScheduled();

  protected:
    void OnEnable() override;

  private:
    bool _constrainOnStoppedTriggerOneTime = true;
    bool _triggered = false;
};

}  // namespace Korvane
