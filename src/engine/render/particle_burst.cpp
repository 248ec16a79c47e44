#include "engine/render/particle_burst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

ParticleBurst::ParticleBurst(ParticleBurstSettings settings, unsigned seed)
    : _settings(std::move(settings)), _random(seed) {}

float ParticleBurst::Random(float low, float high) {
    if (high <= low) {
        return low;
    }
    return std::uniform_real_distribution<float>(low, high)(_random);
}

void ParticleBurst::Play(Vec2 origin) {
    _particles.clear();
    const float base = std::atan2(_settings.direction.y, _settings.direction.x);
    const float halfSpread = _settings.spreadDegrees * std::numbers::pi_v<float> / 360.0f;
    const int count = std::max(0, _settings.count);
    _particles.reserve(count);
    for (int i = 0; i < count; ++i) {
        float angle = base + Random(-halfSpread, halfSpread);
        float speed = Random(_settings.minSpeed, _settings.maxSpeed);
        Particle p;
        p.position = origin;
        p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
        p.lifetime = std::max(1e-3f, Random(_settings.minLifetime, _settings.maxLifetime));
        if (!_settings.colors.empty()) {
            std::uniform_int_distribution<std::size_t> pick(0, _settings.colors.size() - 1);
            p.color = _settings.colors[pick(_random)];
        }
        _particles.push_back(p);
    }
    _playing = true;
}

void ParticleBurst::Clear() {
    _particles.clear();
}

void ParticleBurst::Update(float deltaSeconds) {
    for (Particle& p : _particles) {
        p.age += deltaSeconds;
        p.velocity += _settings.gravity * deltaSeconds;
        p.position += p.velocity * deltaSeconds;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (_playing && _particles.empty()) {
        _playing = false;
        if (OnStopped) {
            OnStopped();
        }
    }
}

void ParticleBurst::Submit(RenderList& list, SortingLayer layer, int order, Space space) const {
    for (const Particle& p : _particles) {
        float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        float size = _settings.startSize + (_settings.endSize - _settings.startSize) * t;
        Color color = _settings.fadeOut ? p.color.WithAlphaScaled(1.0f - t) : p.color;
        list.Add(
            {.layer = layer,
             .order = order,
             .space = space,
             .shape = DiscCommand{.center = p.position, .radius = size * 0.5f, .color = color}});
    }
}

}  // namespace engine
