#pragma once

#include "engine/core/component.h"
#include "engine/render/particle_burst.h"

namespace Varnel {

// A one-shot particle effect object of a piece (merge pop, cannot-merge puff, sparkle):
// activating the object plays the burst where the object is; when the last particle dies
// the effect reports stopped to the ParticleSystemCallback on the same object, if any,
// and, unless something else ends it, deactivates its object. Draws just above the piece
// it belongs to. With reduced motion on it emits no particles, yet stops after as long.
class ParticleEffect : public engine::Component {
  public:
    explicit ParticleEffect(engine::ParticleBurstSettings settings = {},
                            bool deactivateOnStop = true);

    // 0 when the burst starts, 1 when its longest-lived particle would die.
    float Progress() const;
    bool IsPlaying() const { return _playing; }
    engine::ParticleBurst& Burst() { return _burst; }

  protected:
    void OnEnable() override;
    void Update() override;
    void Render(engine::RenderList& list) override;

  private:
    engine::ParticleBurst _burst;
    bool _deactivateOnStop;
    bool _playing = false;
    bool _still = false;  // reduced motion: no particles, the same duration
    float _age = 0.0f;
};

}  // namespace Varnel
