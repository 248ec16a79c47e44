/*
 * Runs one particle burst per activation of its object. OnEnable restarts the age and the burst,
 * Update advances both until the end is reached, then notifies the callback component and may
 * deactivate the object. Activating the object again replays the effect from the start.
 */
#include "game/playfield/particle_effect.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/current_run.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "framework/comfort/comfort_settings.h"
#include "framework/touch/particle_system_callback.h"
#include "game/playfield/sorting_group.h"

namespace Varnel {

ParticleEffect::ParticleEffect(engine::ParticleBurstSettings settings, bool deactivateOnStop)
    : _burst(std::move(settings), static_cast<unsigned>(engine::Random::Range(1, 1 << 30))),
      _deactivateOnStop(deactivateOnStop) {}

float ParticleEffect::Progress() const {
    const float life = _burst.Settings().maxLifetime;
    // An age of 0.5 with a longest lifetime of 2 gives 0.25; a lifetime of zero counts as
    // finished, which also avoids dividing by zero.
    return life > 0.0f ? std::clamp(_age / life, 0.0f, 1.0f) : 1.0f;
}

void ParticleEffect::OnEnable() {
    _age = 0.0f;
    _playing = true;
    // The setting is read once per activation, so a change made while the effect runs counts from
    // the next one.
    _still = Korvane::ComfortSettings::Current().ReducedMotion();
    if (_still) {
        _burst.Clear();
    } else {
        _burst.Play(transform().Position().XY());
    }
}

void ParticleEffect::Update() {
    if (!_playing) {
        return;
    }
    const float dt = static_cast<float>(engine::CurrentRun::clock().DeltaTime());
    _age += dt;
    _burst.Update(dt);
    // A still effect emits nothing but keeps the burst's time, so what waits for it (the
    // piece's flash, the stopped callback) runs as it would.
    const bool over = _still ? _age >= _burst.Settings().maxLifetime : _burst.IsStopped();
    if (!over) {
        return;
    }
    // Cleared before the callback runs, so a listener that asks IsPlaying already gets false.
    _playing = false;
    engine::Handle<engine::GameObject> self(gameObject());
    if (auto* callback = gameObject()->GetComponent<Korvane::ParticleSystemCallback>()) {
        callback->OnParticleSystemStopped();
    }
    // A listener may have hidden the object already, as the sparkle's does, and then there is
    // nothing left to deactivate.
    if (_deactivateOnStop && self && self->activeSelf()) {
        self->SetActive(false);
    }
}

void ParticleEffect::Render(engine::RenderList& list) {
    const SortingGroup* group = gameObject()->GetComponentInParent<SortingGroup>();
    // One above the piece's own order: a piece at 5 has its effect at 6. Without a sorting group
    // the effect uses the default layer at order 1.
    _burst.Submit(list, group ? group->sortingLayer : engine::SortingLayer::Default,
                  (group ? group->sortingOrder : 0) + 1, engine::Space::World);
}

}  // namespace Varnel
