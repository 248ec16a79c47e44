#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_handle.h"

namespace engine {

class GameObject;
class TweenManager;

enum class LoopType {
    Restart,  // every loop plays from the start values again
    Yoyo,     // odd loops play backwards
};

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

// A timed change of some value, bound to an optional target object: it pauses while
// the target is inactive and dies when the target is destroyed. Runs on game time
// unless SetRealTime is called. Configure with the chained setters right after
// creation; the tween starts on the next frame update (after its delay) and captures
// its start values then.
//
// Loops: 1 plays once, N plays N times, -1 loops forever. A finished tween calls
// OnUpdate one last time, then OnComplete, and leaves the manager.
//
// The manager owns its tweens: keep the TweenHandle of Handle() across frames,
//   move_ = DOMove(go(), end, 0.2)->SetEase(Ease::OutQuad).Handle();
//   ...
//   move_.Kill();  // harmless once the tween has ended
// Callbacks may kill or complete their own tween or any other, and add tweens.
class Tween : public std::enable_shared_from_this<Tween> {
  public:
    virtual ~Tween() = default;

    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot, float period = 0.0f);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(double seconds);
    Tween& SetRealTime(bool realTime = true);
    Tween& SetTarget(GameObject* target);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);
    // Plays from `from` to the current value instead (the target jumps to `from` now).
    virtual Tween& From();

    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }
    // Ends the tween; with `complete` it first jumps to its end state.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    bool IsActive() const { return !killed_ && !complete_; }
    bool IsComplete() const { return complete_; }
    bool IsPlaying() const { return IsActive() && !paused_; }
    bool UsesRealTime() const { return realTime_; }
    double Duration() const { return duration_; }
    int Loops() const { return loops_; }
    double Delay() const { return delay_; }
    // Delay plus every loop; infinite loops count one loop.
    double FullDuration() const;
    double Elapsed() const { return elapsed_; }
    ObjectId TargetId() const { return target_; }
    // Its name in the manager that runs it; none before it is added to one.
    TweenHandle Handle() const { return handle_; }

    // A routine wait that ends when this tween completes or is killed.
    WaitUntil AwaitCompletion();

    // Advances by `dt` seconds of this tween's time stream.
    void Advance(double dt);
    // Puts the tween at `elapsed` seconds since it was started (delay included).
    void Goto(double elapsed);

  protected:
    explicit Tween(double duration) : duration_(duration < 0.0 ? 0.0 : duration) {}

    // Captures start values; runs once, when the delay has passed.
    virtual void Startup() {}
    // Applies eased progress `e` (0 = start values, 1 = end values).
    virtual void Apply(float e) = 0;
    // Returns to the start values (used by sequences that restart).
    virtual void Rewind() { Apply(0.0f); }

    void SetDurationInternal(double duration) { duration_ = duration; }
    // Re-evaluates at `elapsed` even after completion: sequences replay their children.
    void ReplayAt(double elapsed);

    friend class Sequence;
    friend class TweenManager;

    bool started_ = false;

  private:
    double duration_;
    double delay_ = 0.0;
    double elapsed_ = 0.0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    float overshoot_ = kDefaultOvershoot;
    float period_ = 0.0f;
    bool realTime_ = false;
    bool paused_ = false;
    bool killed_ = false;
    bool complete_ = false;
    bool inSequence_ = false;
    bool killing_ = false;  // a callback run by Kill must not kill again
    ObjectId target_;
    TweenHandle handle_;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
    std::function<void()> onKill_;
};

// A tween of any value with a getter and a setter.
template <class T>
class ValueTween : public Tween {
  public:
    using Lerp = T (*)(T, T, float);
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, double duration,
               Lerp lerp)
        : Tween(duration),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          end_(end),
          lerp_(lerp) {}

    Tween& From() override {
        // The given value becomes the start; the current value the end.
        const T current = getter_();
        start_ = end_;
        end_ = current;
        fromSet_ = true;
        setter_(start_);
        return *this;
    }

  protected:
    void Startup() override {
        if (!fromSet_) {
            start_ = getter_();
        }
    }
    void Apply(float e) override { setter_(lerp_(start_, end_, e)); }

  private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_;
    Lerp lerp_;
    bool fromSet_ = false;
};

}  // namespace engine
