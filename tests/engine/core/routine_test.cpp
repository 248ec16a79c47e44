/*
 * Drives coroutine routines through a real Runtime, one Frame call at a time, and checks on which
 * frame each wait lets go. A routine is started on a host component and runs at once to its first
 * wait, after which it only moves on when the runtime steps a frame. The tests see progress
 * through local flags, counters and vectors that the coroutines write by reference, so those
 * locals must stay alive while a routine can still resume. Later tests cover how a routine ends:
 * by finishing, by being stopped, by losing its host or by throwing.
 */
#include "engine/core/routine.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/log.h"

using namespace engine;

namespace {

class Host : public Component {};

// The members initialise in declaration order and each uses the one before, so rt has to stay
// first. go and host are plain pointers to objects that rt owns.
struct RoutineTest : ::testing::Test {
    Runtime rt;
    GameObject* go = rt.CreateGameObject("host");
    Host* host = go->AddComponent<Host>();

    // Frames until `flag` turns true (or `limit`), counting from the next frame.
    int FramesUntil(const bool& flag, double dt, int limit = 10000) {
        // The flag is read after each frame, so the result is the number of frames that were
        // needed. The routine must already have been started. A result of -1 means the limit ran
        // out, which no expected count can match.
        for (int i = 1; i <= limit; ++i) {
            rt.Frame(dt);
            if (flag) {
                return i;
            }
        }
        return -1;
    }
};

// The coroutine keeps its own copy of s, but flag stays a reference to the caller's variable,
// which must outlive the wait. The same holds for the three helpers below.
Routine WaitGame(double s, bool& flag) {
    co_await WaitForSeconds{s};
    flag = true;
}
Routine WaitReal(double s, bool& flag) {
    co_await WaitForSecondsRealtime{s};
    flag = true;
}
Routine WaitNFrames(int n, bool& flag) {
    co_await WaitFrames{n};
    flag = true;
}
Routine WaitPredicate(std::function<bool()> p, bool& flag) {
    co_await WaitUntil{std::move(p)};
    flag = true;
}

}  // namespace

TEST_F(RoutineTest, RunsAtOnceUpToTheFirstWait) {
    std::vector<int> steps;
    // The captures live in the closure, not in the coroutine, so a capturing lambda must outlive
    // the routine it makes. That is why it gets a name here instead of being called as a
    // temporary.
    auto r = [&]() -> Routine {
        steps.push_back(1);
        co_await NextFrame();
        steps.push_back(2);
    };
    host->StartRoutine(r());
    EXPECT_EQ(steps, (std::vector<int>{1}));
    rt.Frame(0.1);
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));
}

// make builds the routine around the flag it is given, so one table can hold waits of different
// kinds.
struct WaitCase {
    const char* name;
    std::function<Routine(bool&)> make;
    double dt;
    int expectedFrames;
};

TEST_F(RoutineTest, EachWaitEndsOnTheExpectedFrame) {
    // The expected count is the wait divided by the frame time: 0.2 s at 1/60 is 12 frames. Adding
    // 0.1 ten times in doubles gives slightly less than 1.0, yet the 1 s case must still end on
    // frame 10, so rounding may not cost an extra frame. Waits of zero still give up one frame.
    const std::vector<WaitCase> cases = {
        {"game 0.2s at 1/60", [](bool& f) { return WaitGame(0.2, f); }, 1.0 / 60, 12},
        {"game 1s at 0.1", [](bool& f) { return WaitGame(1.0, f); }, 0.1, 10},
        {"game 0s waits a frame", [](bool& f) { return WaitGame(0.0, f); }, 0.1, 1},
        {"real 0.5s at 0.1", [](bool& f) { return WaitReal(0.5, f); }, 0.1, 5},
        {"3 frames", [](bool& f) { return WaitNFrames(3, f); }, 1.0, 3},
        {"0 frames is one frame", [](bool& f) { return WaitNFrames(0, f); }, 1.0, 1},
    };
    for (const auto& c : cases) {
        bool done = false;
        host->StartRoutine(c.make(done));
        // Even the zero-length waits must not finish inside StartRoutine.
        EXPECT_FALSE(done) << c.name;
        EXPECT_EQ(FramesUntil(done, c.dt), c.expectedFrames) << c.name;
    }
}

TEST_F(RoutineTest, PredicateIsCheckedEachFrameAndSkipsWhenAlreadyTrue) {
    int calls = 0;
    bool done = false;
    // calls is 1 after the start, 2 after the first frame and 3 after the second, where the
    // predicate first returns true.
    host->StartRoutine(WaitPredicate([&] { return ++calls >= 3; }, done));
    EXPECT_EQ(FramesUntil(done, 0.1), 2);  // one check at the await, then one per frame

    bool immediate = false;
    host->StartRoutine(WaitPredicate([] { return true; }, immediate));
    EXPECT_TRUE(immediate);
}

TEST_F(RoutineTest, EndOfFrameResumesAfterTheFrameInTheSameFrame) {
    std::vector<std::string> order;
    auto r = [&]() -> Routine {
        co_await NextFrame();
        order.push_back("step");
        co_await WaitForEndOfFrame{};
        order.push_back("end-of-frame " + std::to_string(rt.clock().FrameCount()));
    };
    host->StartRoutine(r());
    // A single frame has to produce both entries: the routine resumes from NextFrame, then waits
    // again and is picked up at the end of that same frame.
    rt.Frame(0.1);
    EXPECT_EQ(order, (std::vector<std::string>{"step", "end-of-frame 1"}));
}

TEST_F(RoutineTest, TimeScaleZeroHoldsGameWaitsButNotRealTimeWaits) {
    bool game = false;
    bool real = false;
    host->StartRoutine(WaitGame(0.5, game));
    host->StartRoutine(WaitReal(0.5, real));
    rt.clock().SetTimeScale(0.0f);
    // Twenty frames of 0.1 make 2 s of real time, four times what the real wait needs, while game
    // time stands still.
    rt.Advance(20, 0.1);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
    rt.clock().SetTimeScale(1.0f);
    // The paused frames count for nothing, so the whole 0.5 s is still to go: five frames of 0.1.
    EXPECT_EQ(FramesUntil(game, 0.1), 5);
}

TEST_F(RoutineTest, RoutineDiesWithItsHostBeingDisabledDeactivatedOrDestroyed) {
    const std::vector<std::pair<const char*, std::function<void(RoutineTest&)>>> ends = {
        {"component disabled", [](RoutineTest& t) { t.host->SetEnabled(false); }},
        {"object deactivated", [](RoutineTest& t) { t.go->SetActive(false); }},
        {"parent deactivated",
         [](RoutineTest& t) {
             GameObject* parent = t.rt.CreateGameObject("parent");
             t.go->SetParent(parent);
             parent->SetActive(false);
         }},
        {"object destroyed", [](RoutineTest& t) { t.rt.Destroy(t.go); }},
    };
    for (const auto& [name, end] : ends) {
        Runtime& r = rt;
        // Each case needs a fresh object, since the one before may be disabled or freed. The
        // fixture's own members are replaced because the end functions reach the host through
        // them.
        go = r.CreateGameObject("host");
        host = go->AddComponent<Host>();
        bool fired = false;
        const RoutineHandle h = host->StartRoutine(WaitGame(0.3, fired));
        // go may dangle once its object is destroyed, so the handle decides below whether the
        // pointers can still be used.
        const Handle<GameObject> hostObject(go);
        EXPECT_TRUE(r.routines().IsRunning(h)) << name;
        end(*this);
        // Ten frames cover 1 s, well past the 0.3 s wait, so a surviving routine would have set
        // the flag.
        r.Advance(10, 0.1);
        EXPECT_FALSE(fired) << name;
        EXPECT_FALSE(r.routines().IsRunning(h)) << name;
        if (hostObject.IsAlive()) {
            go->SetActive(true);
            host->SetEnabled(true);
            r.Advance(10, 0.1);
            EXPECT_FALSE(fired) << name << ": a stopped routine stays stopped";
        }
    }
}

TEST_F(RoutineTest, StartingOnInactiveHostDoesNothing) {
    go->SetActive(false);
    bool fired = false;
    // The captured text is thrown away; the capture only keeps the expected log output out of the
    // test run.
    Log::StartCapture();
    const RoutineHandle h = host->StartRoutine(WaitGame(0.0, fired));
    Log::StopCapture();
    EXPECT_TRUE(h.IsNone());
    // A zero wait would end after one frame, so three are enough to show that nothing was started.
    rt.Advance(3, 0.1);
    EXPECT_FALSE(fired);
}

TEST_F(RoutineTest, StopOneOrAll) {
    bool a = false;
    bool b = false;
    bool c = false;
    const RoutineHandle ha = host->StartRoutine(WaitGame(0.1, a));
    host->StartRoutine(WaitGame(0.1, b));
    host->StopRoutine(ha);
    // Both waits have the same length, so b finishing shows that a was stopped and not merely
    // late.
    rt.Advance(2, 0.1);
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);

    // a is still false from the first half and can be used again.
    host->StartRoutine(WaitGame(0.1, a));
    host->StartRoutine(WaitGame(0.1, c));
    host->StopAllRoutines();
    rt.Advance(2, 0.1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(c);
    EXPECT_EQ(rt.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, RoutineMayStopItselfOrDisableItsHostWhileRunning) {
    int after = 0;
    auto selfStop = [&]() -> Routine {
        co_await NextFrame();
        // Stopping must not tear down the coroutine that is making the call, because its code goes
        // on to the next co_await.
        host->StopAllRoutines();
        ++after;  // the current step finishes; the routine never resumes
        co_await NextFrame();
        ++after;
    };
    host->StartRoutine(selfStop());
    rt.Advance(3, 0.1);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(rt.routines().RunningCount(), 0u);

    auto hide = [&]() -> Routine {
        co_await NextFrame();
        // Same rule by another route: the host goes inactive in the middle of a step, and the wait
        // that follows never ends. go stays inactive afterwards, so no further routine could start
        // on it in this test.
        go->SetActive(false);
        co_await NextFrame();
        ++after;
    };
    host->StartRoutine(hide());
    rt.Advance(3, 0.1);
    EXPECT_EQ(after, 1);
}

TEST_F(RoutineTest, AwaitingAChildRoutineResumesWhenItEnds) {
    std::vector<std::string> order;
    auto child = [&](int frames) -> Routine {
        order.push_back("child start");
        co_await WaitFrames{frames};
        order.push_back("child end");
    };
    auto parent = [&]() -> Routine {
        co_await child(2);
        order.push_back("parent after child");
    };
    const RoutineHandle h = host->StartRoutine(parent());
    // The child runs to its own first wait inside the parent's start, before any frame.
    EXPECT_EQ(order, (std::vector<std::string>{"child start"}));
    rt.Frame(0.1);
    rt.Frame(0.1);
    // The child ends on the second frame and the parent continues in that same frame, with no
    // extra frame for the hand-over.
    EXPECT_EQ(order.back(), "parent after child");
    EXPECT_FALSE(rt.routines().IsRunning(h));

    // Stopping the parent stops the child as well.
    order.clear();
    const RoutineHandle p = host->StartRoutine(parent());
    host->StopRoutine(p);
    rt.Advance(3, 0.1);
    EXPECT_EQ(order, (std::vector<std::string>{"child start"}));
    EXPECT_EQ(rt.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, ChildThatNeverWaitsContinuesTheParentAtOnce) {
    bool done = false;
    auto child = []() -> Routine { co_return; };
    auto parent = [&]() -> Routine {
        co_await child();
        done = true;
    };
    // Nothing in the chain suspends for a frame, so done is set before StartRoutine returns.
    host->StartRoutine(parent());
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineWithALogLine) {
    auto r = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("routine exploded");
    };
    host->StartRoutine(r());
    Log::StartCapture();
    // The throw happens on the first frame; the second shows that the runtime still steps
    // afterwards.
    rt.Advance(2, 0.1);
    EXPECT_NE(Log::StopCapture().find("routine exploded"), std::string::npos);
    EXPECT_EQ(rt.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, ManyRoutinesStartedFromRoutinesAllRun) {
    int finished = 0;
    // Each routine refers to spawn itself through the capture, so the std::function must outlive
    // them all.
    std::function<Routine(int)> spawn = [&](int depth) -> Routine {
        co_await NextFrame();
        if (depth > 0) {
            // This starts new routines while the runtime is in the middle of resuming one.
            host->StartRoutine(spawn(depth - 1));
            host->StartRoutine(spawn(depth - 1));
        }
        ++finished;
    };
    host->StartRoutine(spawn(6));
    rt.Advance(10, 0.1);
    // Depths 6 down to 0 double each time: 1 + 2 + 4 + ... + 64 = 127. At one frame per level the
    // last ones finish on frame 7, inside the 10 that are run.
    EXPECT_EQ(finished, 127);
}
