/*
 * Simulates a burst of particles: Play fills the vector in one go, Update moves and ages them and
 * drops the expired ones, and Submit turns the survivors into discs on a render list. The playing
 * flag can outlast the particles: after Clear, or Play with a count of zero, it stays set until
 * the next Update finds nothing alive and reports the stop. Random values come from one seeded
 * generator, so the same seed, settings and calls repeat the same burst.
 */
#include "engine/render/particle_burst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

ParticleBurst::ParticleBurst(ParticleBurstSettings settings, unsigned seed)
    : settings_(std::move(settings)), random_(seed) {}

float ParticleBurst::Random(float low, float high) {
    if (high <= low) {
        return low;
    }
    return std::uniform_real_distribution<float>(low, high)(random_);
}

void ParticleBurst::Play(Vec2 origin) {
    particles_.clear();
    const float base = std::atan2(settings_.direction.y, settings_.direction.x);
    // Half the cone in radians, so 360 combines the halving with the usual 180: a spread of 90
    // gives pi/4 to either side of the direction.
    const float halfSpread = settings_.spreadDegrees * std::numbers::pi_v<float> / 360.0f;
    const int count = std::max(0, settings_.count);
    particles_.reserve(count);
    for (int i = 0; i < count; ++i) {
        float angle = base + Random(-halfSpread, halfSpread);
        float speed = Random(settings_.minSpeed, settings_.maxSpeed);
        Particle p;
        p.position = origin;
        p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
        // Submit divides by the lifetime, so it is kept above zero even when the settings ask for
        // none.
        p.lifetime = std::max(1e-3f, Random(settings_.minLifetime, settings_.maxLifetime));
        if (!settings_.colors.empty()) {
            std::uniform_int_distribution<std::size_t> pick(0, settings_.colors.size() - 1);
            p.color = settings_.colors[pick(random_)];
        }
        particles_.push_back(p);
    }
    playing_ = true;
}

void ParticleBurst::Clear() {
    particles_.clear();
}

void ParticleBurst::Update(float deltaSeconds) {
    for (Particle& p : particles_) {
        p.age += deltaSeconds;
        p.velocity += settings_.gravity * deltaSeconds;
        p.position += p.velocity * deltaSeconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (playing_ && particles_.empty()) {
        // Cleared before the callback, so that a Play made inside it sets the flag again and the
        // new burst stays running.
        playing_ = false;
        if (OnStopped) {
            OnStopped();
        }
    }
}

void ParticleBurst::Submit(RenderList& list, SortingLayer layer, int order, Space space) const {
    for (const Particle& p : particles_) {
        float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        float size = settings_.startSize + (settings_.endSize - settings_.startSize) * t;
        Color color = settings_.fadeOut ? p.color.WithAlphaScaled(1.0f - t) : p.color;
        list.Add(
            {.layer = layer,
             .order = order,
             .space = space,
             .shape = DiscCommand{.center = p.position, .radius = size * 0.5f, .color = color}});
    }
}

}  // namespace engine
