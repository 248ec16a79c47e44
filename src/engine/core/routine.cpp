/*
 * Runs coroutines a step at a time and owns their frames from Start until they finish or are
 * stopped. A co_await stores a WaitRequest in the promise and suspends; Tick resumes the routines
 * whose wait has ended, while TickEndOfFrame serves only the end-of-frame waits. Awaiting another
 * routine runs it as a child, whose Finish resumes the parent. Code run from here may start or
 * stop routines, so entries are looked up again after such calls, and a routine still on the call
 * stack is only marked stopped and freed later.
 */
#include "engine/core/routine.h"

#include <exception>

#include "engine/core/clock.h"
#include "engine/log.h"

namespace engine {
namespace {

RoutineScheduler*& CurrentScheduler() {
    static RoutineScheduler* current = nullptr;
    return current;
}

// Needs a current scheduler. Kinds other than Frames are stamped with the current frame, which
// IsReady uses to hold timed and predicate waits back until a later one. Frames already carries
// its target frame, which must not be overwritten.
void SuspendOn(Routine::CoHandle h, WaitRequest request) {
    request.frame = request.kind == WaitKind::Frames
                        ? request.frame
                        : RoutineScheduler::Current()->clock().FrameCount();
    h.promise().wait = std::move(request);
}

const Clock& CurrentClock() {
    return RoutineScheduler::Current()->clock();
}

}  // namespace

// --- Routine -------------------------------------------------------------------

Routine& Routine::operator=(Routine&& other) noexcept {
    // Without this check a self-move would destroy the frame and keep a dangling handle.
    if (this != &other) {
        if (h_) {
            h_.destroy();
        }
        h_ = std::exchange(other.h_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (h_) {
        h_.destroy();
    }
}

bool Routine::await_suspend(CoHandle parent) {
    RoutineScheduler* scheduler = RoutineScheduler::Current();
    const RoutineHandle parentHandle = parent.promise().self;
    RoutineScheduler::Entry* p = scheduler->Find(parentHandle);
    if (!p) {
        return false;  // not run by the scheduler: nothing sensible to wait on
    }
    parent.promise().wait = WaitRequest{WaitKind::Child};
    const RoutineHandle child = scheduler->Adopt(Release(), p->host, parentHandle);
    // Finish does not resume the parent of a child that ends during Adopt, since that parent is
    // still on the stack. Returning false lets it run on instead.
    if (!scheduler->IsRunning(child)) {
        parent.promise().wait = WaitRequest{};
        return false;  // finished in one go: carry on without a frame's delay
    }
    // Looked up again because running the child may have grown entries_ or stopped the parent.
    if (RoutineScheduler::Entry* again = scheduler->Find(parentHandle)) {
        again->child = child;
    }
    return true;
}

// Swallows the exception after logging it, so the coroutine reaches its final suspend and is
// cleaned up as finished; a parent awaiting it carries on.
void Routine::promise_type::unhandled_exception() noexcept {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error("Routine failed: ", e.what());
    } catch (...) {
        Log::Error("Routine failed with an unknown exception");
    }
}

// --- waits ---------------------------------------------------------------------

void WaitForSeconds::await_suspend(Routine::CoHandle h) const {
    SuspendOn(h, {WaitKind::GameSeconds, CurrentClock().Time() + seconds});
}

void WaitForSecondsRealtime::await_suspend(Routine::CoHandle h) const {
    SuspendOn(h, {WaitKind::RealSeconds, CurrentClock().UnscaledTime() + seconds});
}

void WaitFrames::await_suspend(Routine::CoHandle h) const {
    WaitRequest r{WaitKind::Frames};
    // At frame 100 a count of 3 resumes at 103; 0 or less is treated as 1 and resumes at 101.
    r.frame = CurrentClock().FrameCount() + (count < 1 ? 1 : count);
    SuspendOn(h, std::move(r));
}

void WaitForEndOfFrame::await_suspend(Routine::CoHandle h) const {
    SuspendOn(h, {WaitKind::EndOfFrame});
}

void WaitUntil::await_suspend(Routine::CoHandle h) const {
    WaitRequest r{WaitKind::Predicate};
    r.predicate = predicate;
    SuspendOn(h, std::move(r));
}

// --- scheduler -----------------------------------------------------------------

RoutineScheduler::RoutineScheduler(const Clock& clock) : clock_(clock) {
    // Schedulers nest: the destructor puts the earlier one back, so they must be destroyed in the
    // reverse order of creation.
    previous_ = CurrentScheduler();
    CurrentScheduler() = this;
    entries_.push_back(Entry{});  // slot 0 unused so a zero handle never resolves
}

RoutineScheduler::~RoutineScheduler() {
    // Done while this is still the current scheduler, since destroying a frame can run code that
    // asks for it.
    StopAll();
    CurrentScheduler() = previous_;
}

RoutineScheduler* RoutineScheduler::Current() {
    return CurrentScheduler();
}

RoutineHandle RoutineScheduler::Start(Routine routine, ObjectId host) {
    if (!routine.IsValid()) {
        return {};
    }
    return Adopt(routine.Release(), host, {});
}

RoutineHandle RoutineScheduler::Adopt(Routine::CoHandle h, ObjectId host, RoutineHandle parent) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(entries_.size());
        entries_.push_back(Entry{});
    }
    Entry& e = entries_[index];
    e.h = h;
    e.host = host;
    e.parent = parent;
    e.child = {};
    e.active = true;
    e.stopped = false;
    e.onStack = 0;
    const RoutineHandle handle{index, e.generation};
    // Must be set before Resume: a co_await on a child finds the parent's entry through it.
    h.promise().self = handle;
    ++running_;
    Resume(index);
    return handle;
}

RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle handle) {
    if (handle.IsNone() || handle.index >= entries_.size()) {
        return nullptr;
    }
    Entry& e = entries_[handle.index];
    return (e.active && !e.stopped && e.generation == handle.generation) ? &e : nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle handle) const {
    return const_cast<RoutineScheduler*>(this)->Find(handle);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return Find(handle) != nullptr;
}

bool RoutineScheduler::Resume(uint32_t index) {
    Routine::CoHandle h = entries_[index].h;
    ++entries_[index].onStack;
    h.resume();
    Entry& e = entries_[index];  // the vector may have grown meanwhile
    --e.onStack;
    // Stopped during its own step. The frame could not be destroyed while running, so the last
    // level to leave the stack frees it, and no parent is resumed.
    if (e.stopped) {
        if (e.onStack == 0) {
            Free(index);
        }
        return true;
    }
    if (h.done()) {
        Finish(index);
        return true;
    }
    return false;
}

void RoutineScheduler::Finish(uint32_t index) {
    const RoutineHandle parent = entries_[index].parent;
    Free(index);
    Entry* p = Find(parent);
    if (p && p->onStack == 0 && p->h.promise().wait.kind == WaitKind::Child) {
        p->h.promise().wait = WaitRequest{};
        p->child = {};
        Resume(parent.index);
    }
}

void RoutineScheduler::Free(uint32_t index) {
    Entry& e = entries_[index];
    if (!e.active) {
        return;
    }
    Routine::CoHandle h = e.h;
    e.h = {};
    e.active = false;
    e.stopped = false;
    // Expires the handles to this routine; 0 is skipped because it means no routine.
    if (++e.generation == 0) {
        e.generation = 1;
    }
    freeSlots_.push_back(index);
    --running_;
    h.destroy();  // may run destructors that stop other routines: the entry is already free
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    Entry* e = Find(handle);
    if (!e) {
        return;
    }
    // Marked first, so code that runs while the child is torn down no longer finds this routine
    // and cannot stop it twice. The child and onStack are read before Stop(child), which may move
    // entries_.
    e->stopped = true;
    const RoutineHandle child = e->child;
    const bool onStack = e->onStack > 0;
    Stop(child);
    if (!onStack) {
        Free(handle.index);
    }
}

void RoutineScheduler::StopAllOf(ObjectId host) {
    for (uint32_t i = 1; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (e.active && !e.stopped && e.host == host) {
            Stop(RoutineHandle{i, e.generation});
        }
    }
}

void RoutineScheduler::StopAll() {
    for (uint32_t i = 1; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (e.active && !e.stopped) {
            Stop(RoutineHandle{i, e.generation});
        }
    }
}

bool RoutineScheduler::IsReady(const Entry& e, bool endOfFrame) const {
    const WaitRequest& w = e.h.promise().wait;
    // Frame times add up with rounding and delays often arrive as floats (0.3f is a hair
    // above 0.3): a microsecond short of the deadline counts as reached.
    constexpr double kEpsilon = 1e-6;
    if (endOfFrame) {
        return w.kind == WaitKind::EndOfFrame;
    }
    const bool laterFrame = clock_.FrameCount() > w.frame;
    switch (w.kind) {
        case WaitKind::None:
            return laterFrame;
        case WaitKind::GameSeconds:
            return laterFrame && clock_.Time() + kEpsilon >= w.until;
        case WaitKind::RealSeconds:
            return laterFrame && clock_.UnscaledTime() + kEpsilon >= w.until;
        case WaitKind::Frames:
            return clock_.FrameCount() >= w.frame;
        case WaitKind::Predicate:
            // The frame test comes first, so the condition is not asked again in the frame the
            // wait began. An empty condition ends the wait.
            return laterFrame && (!w.predicate || w.predicate());
        case WaitKind::EndOfFrame:
        case WaitKind::Child:
            return false;
    }
    return false;
}

void RoutineScheduler::Tick() {
    // Entries are read by index after every call out: wait conditions and resumed
    // routines may start routines (moving `entries_`) and stop any routine.
    const size_t count = entries_.size();
    // A routine started meanwhile in a reused slot may still be visited, but the waits it can
    // store do not end in the frame they began.
    for (uint32_t i = 1; i < count; ++i) {
        const Entry& e = entries_[i];
        if (!e.active || e.stopped || e.onStack > 0) {
            continue;
        }
        // Comes before WaitHasEnded, so Tick does not ask the condition of a routine whose host is
        // gone.
        if (!e.host.IsNone() && !Object::Resolve(e.host)) {
            Stop(RoutineHandle{i, e.generation});
            continue;
        }
        if (WaitHasEnded(i)) {
            // Cleared before Resume, since the routine stores its next wait there while it runs.
            entries_[i].h.promise().wait = WaitRequest{};
            Resume(i);
        }
    }
}

bool RoutineScheduler::WaitHasEnded(uint32_t index) {
    // While its condition runs the routine counts as on the stack, so a condition that
    // stops its own routine only marks it, and its frame (holding the condition) lives on.
    ++entries_[index].onStack;
    bool ended = false;
    bool failed = false;
    try {
        ended = IsReady(entries_[index], false);
    } catch (const std::exception& ex) {
        Log::Error("Routine wait condition failed: ", ex.what());
        failed = true;
    }
    Entry& e = entries_[index];
    --e.onStack;
    // onStack is already lowered here, so Stop can free the frame instead of only marking it.
    if (failed && !e.stopped) {
        Stop(RoutineHandle{index, e.generation});
        return false;
    }
    if (e.stopped) {
        if (e.onStack == 0) {
            Free(index);
        }
        return false;
    }
    return ended;
}

void RoutineScheduler::TickEndOfFrame() {
    const size_t count = entries_.size();
    for (uint32_t i = 1; i < count; ++i) {
        // The reference stays valid up to Resume, because the end-of-frame check runs no condition
        // that could move entries_.
        Entry& e = entries_[i];
        if (e.active && !e.stopped && e.onStack == 0 && IsReady(e, true)) {
            e.h.promise().wait = WaitRequest{};
            Resume(i);
        }
    }
}

}  // namespace engine
