#pragma once

#include <functional>
#include <random>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/render_list.h"
#include "engine/render/vec2.h"

namespace engine {

// Positions, speeds, gravity and sizes are in the units of the space the burst is drawn
// in (world units, y up, for the play field).
struct ParticleBurstSettings {
    int count = 24;
    std::vector<Color> colors{colors::White};  // each particle takes one at random
    float minSpeed = 2.0f;
    float maxSpeed = 5.0f;
    Vec2 direction{0.0f, 1.0f};  // centre of the emission cone
    float spreadDegrees = 360.0f;
    Vec2 gravity{0.0f, -9.0f};
    float minLifetime = 0.4f;
    float maxLifetime = 0.8f;
    float startSize = 0.2f;  // diameter
    float endSize = 0.05f;
    bool fadeOut = true;
};

// A one-shot burst of coloured particles (merge pops, the cannot-merge puff, sparkles).
// Play emits them all at once; they fly, fall and fade until their lifetime ends. When the
// last one dies the burst is stopped and `OnStopped` runs, once per Play.
class ParticleBurst {
  public:
    explicit ParticleBurst(ParticleBurstSettings settings = {}, unsigned seed = 1);

    // Emits a new burst at `origin`, dropping any particles still alive from the last one.
    void Play(Vec2 origin);
    // Removes every particle at once; a playing burst then reports stopped.
    void Clear();
    void Update(float deltaSeconds);
    void Submit(RenderList& list, SortingLayer layer, int order, Space space) const;

    bool IsStopped() const { return !playing_; }
    int AliveCount() const { return static_cast<int>(particles_.size()); }

    const ParticleBurstSettings& Settings() const { return settings_; }
    void SetSettings(ParticleBurstSettings settings) { settings_ = std::move(settings); }

    // Runs when the last particle of a burst dies. May call Play again.
    std::function<void()> OnStopped;

  private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color color;
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    float Random(float low, float high);

    ParticleBurstSettings settings_;
    std::vector<Particle> particles_;
    std::mt19937 random_;
    bool playing_ = false;
};

}  // namespace engine
