#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/object.h"

namespace engine {

class Clock;

// Names a running routine; reads as not running once the routine has finished or
// been stopped. Copyable and weak: holding one keeps nothing alive.
struct RoutineHandle {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool IsNone() const { return generation == 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

enum class WaitKind { None, GameSeconds, RealSeconds, Frames, EndOfFrame, Predicate, Child };

// What a suspended routine waits for. Every wait but EndOfFrame lasts at least until
// the next frame, like the engine loops games are used to.
struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double until = 0.0;  // GameSeconds / RealSeconds deadline
    int64_t frame = 0;   // Frames: resume at this frame; others: frame of suspension
    std::function<bool()> predicate;
};

// A routine: a coroutine that runs on a host component, a step per frame. It does not
// start when made; Component::StartRoutine runs it at once up to its first wait.
//
//   Routine Blink(Handle<Sprite> s) {
//       co_await WaitForSeconds{0.5};
//       if (s) s->SetVisible(false);   // re-check handles after every wait
//   }
class Routine {
  public:
    struct promise_type;
    using CoHandle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(CoHandle h) : h_(h) {}
    Routine(Routine&& other) noexcept : h_(std::exchange(other.h_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(h_); }
    CoHandle Release() { return std::exchange(h_, {}); }

    // co_await on a routine runs it as a child of the awaiting one, on the same host.
    bool await_ready() const noexcept { return !h_; }
    bool await_suspend(CoHandle parent);
    void await_resume() const noexcept {}

  private:
    CoHandle h_;
};

struct Routine::promise_type {
    WaitRequest wait;
    RoutineHandle self;

    Routine get_return_object() { return Routine(CoHandle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
};

// --- the waits -------------------------------------------------------------------

struct WaitForSeconds {  // game time: stops while the time scale is 0
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {  // real time: keeps running while the game is paused
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const;
    void await_resume() const noexcept {}
};

struct WaitFrames {  // resumes `count` frames later; 1 is the next frame
    int64_t count = 1;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const;
    void await_resume() const noexcept {}
};

inline WaitFrames NextFrame() {
    return WaitFrames{1};
}

struct WaitForEndOfFrame {  // resumes after this frame's drawing
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const;
    void await_resume() const noexcept {}
};

// Checked once per frame; does not suspend if already true.
// Never write the lambda expression inside the co_await itself: g++ 12 destroys the
// captures of a lambda created within an awaited expression twice. Name it first:
//   auto done = [op] { return op->isDone; };
//   co_await WaitUntil{done};
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return predicate && predicate(); }
    void await_suspend(Routine::CoHandle h) const;
    void await_resume() const noexcept {}
};

inline WaitUntil WaitWhile(std::function<bool()> predicate) {
    return WaitUntil{[p = std::move(predicate)] { return !p(); }};
}

// Runs every routine of the program. Owned by the runtime; one per runtime.
//
// What a routine step or a wait condition (WaitUntil, WaitWhile) may do while it runs:
// start routines (they run at once up to their first wait; in the frame step they are
// first checked on the next frame), stop any routine, its own included, and disable,
// deactivate or destroy any host, which stops the host's routines. A stopped routine
// never resumes; its frame is freed once it is off the call stack. A step or a
// condition that throws ends its routine with an error line.
class RoutineScheduler {
  public:
    explicit RoutineScheduler(const Clock& clock);
    ~RoutineScheduler();

    static RoutineScheduler* Current();

    RoutineHandle Start(Routine routine, ObjectId host);
    void Stop(RoutineHandle handle);
    void StopAllOf(ObjectId host);
    bool IsRunning(RoutineHandle handle) const;
    size_t RunningCount() const { return running_; }

    // The frame step: resumes every routine whose wait has ended.
    void Tick();
    // After drawing: resumes the routines waiting for the end of the frame.
    void TickEndOfFrame();
    void StopAll();

    const Clock& clock() const { return clock_; }

  private:
    friend class Routine;

    struct Entry {
        Routine::CoHandle h;
        ObjectId host;
        uint32_t generation = 1;
        RoutineHandle parent;
        RoutineHandle child;
        bool active = false;
        bool stopped = false;
        int onStack = 0;
    };

    RoutineHandle Adopt(Routine::CoHandle h, ObjectId host, RoutineHandle parent);
    // Runs the routine until its next wait; returns true if it finished.
    bool Resume(uint32_t index);
    bool IsReady(const Entry& e, bool endOfFrame) const;
    // Asks the wait of a routine in the frame step; false as well when the wait
    // condition stopped the routine or failed (which stops it).
    bool WaitHasEnded(uint32_t index);
    void Finish(uint32_t index);
    void Free(uint32_t index);
    Entry* Find(RoutineHandle handle);
    const Entry* Find(RoutineHandle handle) const;

    const Clock& clock_;
    std::vector<Entry> entries_;
    std::vector<uint32_t> freeSlots_;
    size_t running_ = 0;
    RoutineScheduler* previous_ = nullptr;
};

}  // namespace engine
