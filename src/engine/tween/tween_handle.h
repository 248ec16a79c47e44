#pragma once

#include <cstdint>

namespace engine {

class Tween;

// Names a tween in the current tween manager, as RoutineHandle names a routine: weak and
// generation-checked. Once the tween has completed, been killed or joined a sequence
// (which drives it from then on), the handle reads as not active and killing through it
// does nothing. Keep handles, not tween pointers, across frames.
struct TweenHandle {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool IsNone() const { return generation == 0; }
    friend bool operator==(TweenHandle, TweenHandle) = default;

    // The tween while it is live in the manager, else null. Do not keep the pointer.
    Tween* Get() const;
    bool IsActive() const { return Get() != nullptr; }
    // Ends the tween; with `complete` it first jumps to its end state.
    void Kill(bool complete = false) const;
};

}  // namespace engine
