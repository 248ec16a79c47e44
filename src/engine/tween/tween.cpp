/*
 * Keeps a tween's clock and life cycle. Advance adds frame time and calls Goto, which turns
 * elapsed time into a loop and a fraction, runs Startup once after the delay, and applies the
 * eased result. A tween ends by completing in Goto or through Kill; after either, both ignore it
 * until ReplayAt clears completion.
 */
#include "engine/tween/tween.h"

#include <cmath>

#include "engine/core/game_object.h"

namespace engine {

Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
    ease_ = ease;
    overshoot_ = overshoot;
    period_ = period;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Stores -1 or a count of at least 1, never 0, so `loops_ > 0` means the tween has an end.
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    delay_ = seconds < 0.0 ? 0.0 : seconds;
    return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
    realTime_ = realTime;
    return *this;
}

Tween& Tween::SetTarget(GameObject* target) {
    target_ = target ? static_cast<Object*>(target)->Id() : ObjectId{};
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    onKill_ = std::move(callback);
    return *this;
}

Tween& Tween::From() {
    return *this;
}

double Tween::FullDuration() const {
    // A delay of 0.5 and three loops of 2 seconds give 6.5.
    return delay_ + duration_ * (loops_ < 0 ? 1 : loops_);
}

void Tween::Kill(bool complete) {
    if (!IsActive() || killing_) {
        return;
    }
    // Goto below may run OnUpdate and OnComplete; a Kill from inside them must return at once.
    killing_ = true;
    // An endless tween has no end to jump to, so it is just killed.
    if (complete && loops_ > 0) {
        Goto(FullDuration());
    }
    if (!complete_) {
        killed_ = true;
    }
    killing_ = false;
    // OnKill also runs after a completing kill, but not when the tween finishes by itself.
    if (onKill_) {
        auto callback = std::move(onKill_);
        callback();
    }
}

WaitUntil Tween::AwaitCompletion() {
    // A weak pointer, so waiting does not keep the tween alive.
    std::weak_ptr<Tween> weak = weak_from_this();
    return WaitUntil{[weak] {
        const auto t = weak.lock();
        return !t || !t->IsActive();
    }};
}

void Tween::Advance(double dt) {
    if (!IsActive() || paused_) {
        return;
    }
    elapsed_ += dt;
    Goto(elapsed_);
}

void Tween::Goto(double elapsed) {
    if (!IsActive()) {
        return;
    }
    elapsed_ = elapsed;
    if (elapsed < delay_) {
        return;
    }
    if (!started_) {
        started_ = true;
        Startup();
    }
    const double local = elapsed - delay_;
    long loopIndex = 0;
    double fraction = 1.0;
    bool done = false;
    if (duration_ <= 0.0) {
        // With no duration, the first step past the delay lands on the last loop's end; an endless
        // tween stays there without finishing.
        loopIndex = loops_ > 0 ? loops_ - 1 : 0;
        done = loops_ > 0;
    } else {
        // Frame times add up with rounding: a hair short of the end counts as the end.
        constexpr double kEpsilon = 1e-6;
        // With loops of 2 seconds, local time 5 is loop 2 at fraction 0.5.
        loopIndex = static_cast<long>(std::floor(local / duration_));
        fraction = (local - loopIndex * duration_) / duration_;
        if (loops_ > 0 && local + kEpsilon >= duration_ * loops_) {
            // At the exact end, the division would give the next loop at fraction 0, showing the
            // start values.
            loopIndex = loops_ - 1;
            fraction = 1.0;
            done = true;
        }
    }
    // Two Yoyo loops finish on loop 1, which is odd, so the tween ends at its start values.
    const bool backwards = loopType_ == LoopType::Yoyo && loopIndex % 2 == 1;
    const float t = static_cast<float>(backwards ? 1.0 - fraction : fraction);
    Apply(Evaluate(ease_, t, overshoot_, period_));
    if (onUpdate_) {
        onUpdate_();
    }
    // OnUpdate may have killed the tween, and then OnComplete must not run.
    if (done && IsActive()) {
        complete_ = true;
        if (onComplete_) {
            auto callback = onComplete_;
            callback();
        }
    }
}

}  // namespace engine

namespace engine {

void Tween::ReplayAt(double elapsed) {
    if (killed_) {
        return;
    }
    // `started_` stays set, so a replay reuses the captured start values, and OnComplete can fire
    // again.
    complete_ = false;
    Goto(elapsed);
}

}  // namespace engine
