#pragma once

namespace engine {

// A part of the frame that lives above the core (the tweens): the runtime steps each
// stage after LateUpdate, in the order they were added, and stops them as it ends. A
// stage adds itself to the current runtime and removes itself when it goes.
class FrameStage {
  public:
    virtual ~FrameStage() = default;
    virtual void Step(double gameDelta, double realDelta) = 0;
    // The runtime is ending: end what is running without stepping it again.
    virtual void Stop() = 0;
};

}  // namespace engine
