// The rules user callbacks lean on, one case per promise the engine's containers make in
// their headers: the frame's hooks, routines and their wait conditions, tweens, events
// and posted actions. Each case builds a fresh scene, runs frames and compares the trace
// of what ran; a case that provokes an error names the one line it expects.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/log.h"
#include "engine/render/render_list.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_manager.h"
#include "support/log_lines.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

using Trace = std::vector<std::string>;

// A one-second tween needs about ten of these frames, so the tween cases, which run three at most,
// see it end only when something ends it early.
constexpr double kDt = 0.1;
// Marks a frame boundary in the trace, so a case can tell "later in this frame" from "on the next
// frame".
constexpr const char* kFrameEnd = "--";

// Notes its per-frame and closing hooks as "<object>.<hook>" and runs what a case asks
// of each hook.
class Probe : public Component {
  public:
    explicit Probe(Trace& trace) : trace_(trace) {}

    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onRender;
    std::function<void()> onDestroy;

  protected:
    void Start() override { Note("Start", onStart); }
    void Update() override { Note("Update", onUpdate); }
    void Render(RenderList&) override { Note("Render", onRender); }
    void OnDisable() override { Note("OnDisable", {}); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }

  private:
    // The note goes in before the case's own function runs, so a hook that throws still shows up
    // in the trace.
    void Note(const char* hook, const std::function<void()>& then) {
        trace_.push_back(gameObject()->name() + "." + hook);
        if (then) {
            then();
        }
    }

    Trace& trace_;
};

// What a case works with: the runtime, the trace, and a few shortcuts.
struct Stage {
    Runtime& rt;
    Trace& trace;

    Probe* Add(const std::string& name) {
        return rt.CreateGameObject(name)->AddComponent<Probe>(trace);
    }
    void Note(std::string line) { trace.push_back(std::move(line)); }
    // The marker is added after the whole frame, destroys included. A case that calls rt.Frame
    // directly gets no marker.
    void Frame() {
        rt.Frame(kDt);
        trace.push_back(kFrameEnd);
    }
};

// One rule: `run` drives a fresh stage, then the trace must equal `expected` exactly, order
// included. With no `expectedError`, any error line fails the case.
struct RuleCase {
    const char* name;
    std::function<void(Stage&)> run;
    Trace expected;
    const char* expectedError = nullptr;  // the one error line the case provokes
};

// The condition and the line are taken by value so that they live in the coroutine frame across
// the suspension. The stage is only referenced and must still exist when the routine resumes.
Routine WaitThenNote(Stage& s, std::function<bool()> condition, std::string line) {
    co_await WaitUntil{std::move(condition)};
    s.Note(std::move(line));
}

Routine NextFrameThenNote(Stage& s, std::string line) {
    co_await NextFrame();
    s.Note(std::move(line));
}

// Resumes after the frame's renders and before its queued destroys, as the traces below pin down.
Routine EndOfFrameThenNote(Stage& s, std::string line) {
    co_await WaitForEndOfFrame{};
    s.Note(std::move(line));
}

// Starts a routine whose wait condition is first asked on the next frame; `onAsk` runs
// then, inside the condition, before it answers true.
void WaitWithCondition(Stage& s, Probe* host, std::function<void(RoutineHandle)> onAsk) {
    // Both values are shared because the condition is copied into a std::function: each copy must
    // see the same count, and the handle is filled in only after the condition has been handed
    // over.
    auto self = std::make_shared<RoutineHandle>();
    auto asked = std::make_shared<int>(0);
    auto condition = [onAsk = std::move(onAsk), self, asked] {
        // The first ask happens inside StartRoutine, before `*self` is assigned, so it answers
        // false without calling `onAsk`. The second ask, during the next frame, has a valid handle
        // to pass on.
        if (++*asked == 1) {
            return false;  // the check at the await itself
        }
        onAsk(*self);
        // The count is 2 here, so the answer is true. Reading it after `onAsk` means the condition
        // must still be alive even if the call stopped its routine or moved the scheduler's
        // storage.
        return *asked > 1;  // reads the condition's own state after the call out
    };
    *self = host->StartRoutine(WaitThenNote(s, condition, "waiter resumed"));
}

// A tween on `target` from 0 to 1 over a second, noting each step as "<name> step".
TweenPtr Counter(Stage& s, GameObject* target, std::string name) {
    // Shared by the getter and the setter, so the number lives as long as the tween's functions
    // do.
    auto value = std::make_shared<float>(0.0f);
    auto t = DOFloat(
        target, [value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 1.0);
    // A later OnUpdate replaces this one instead of adding to it: cases that set their own
    // callback must note the step themselves if they want it in the trace.
    t->OnUpdate([&s, name] { s.Note(name + " step"); });
    return t;
}

// Built once, on first use. The entries hold no runtime state; whatever a case needs comes from
// the stage it is given or is created inside `run`.
const std::vector<RuleCase>& Cases() {
    static const std::vector<RuleCase> cases = {
        // --- the frame's hooks ---------------------------------------------------
        {"a destroy asked for in OnDestroy is flushed in the same frame",
         [](Stage& s) {
             Probe* a = s.Add("a");
             Probe* b = s.Add("b");
             // Queues a second destroy while the first is being flushed. The flush must pick it
             // up, so b's closing hooks land before the same frame marker as a's.
             a->onDestroy = [&s, b] { s.rt.Destroy(b->gameObject()); };
             s.Frame();
             // Drops the Start notes of the warm-up frame, leaving only the frame under test.
             s.trace.clear();
             s.rt.Destroy(a->gameObject());
             s.Frame();
             s.Note(s.rt.LiveComponentCount() == 0 ? "none live" : "some live");
         },
         {"a.Update", "b.Update", "a.Render", "b.Render", "a.OnDisable", "a.OnDestroy",
          "b.OnDisable", "b.OnDestroy", kFrameEnd, "none live"}},
        {"a component disabled before its first frame gets no Start",
         [](Stage& s) {
             // OnDisable is noted at once, before any frame and without a Start having run. The
             // two frames after it must add nothing but their markers.
             s.Add("a")->SetEnabled(false);
             s.Frame();
             s.Frame();
         },
         {"a.OnDisable", kFrameEnd, kFrameEnd}},
        {"a component enabled again starts on its next frame, once",
         [](Stage& s) {
             Probe* a = s.Add("a");
             a->SetEnabled(false);
             s.Frame();
             // On, off, on between two frames: the off adds one more OnDisable, and the component
             // must still get a single Start, not one for each time it was enabled.
             a->SetEnabled(true);
             a->SetEnabled(false);
             a->SetEnabled(true);
             s.Frame();
         },
         {"a.OnDisable", kFrameEnd, "a.OnDisable", "a.Start", "a.Update", "a.Render", kFrameEnd}},
        {"a component enabled by a Start starts in the same pass",
         [](Stage& s) {
             Probe* a = s.Add("a");
             Probe* b = s.Add("b");
             b->SetEnabled(false);
             // a was created first, so its Start runs while b is still disabled. The start pass
             // must notice b afterwards, or b would miss this frame's Update.
             a->onStart = [b] { b->SetEnabled(true); };
             s.Frame();
         },
         {"b.OnDisable", "a.Start", "b.Start", "a.Update", "b.Update", "a.Render", "b.Render",
          kFrameEnd}},
        {"a Render that throws: the rest renders, end-of-frame routines and destroys run",
         [](Stage& s) {
             Probe* a = s.Add("a");
             Probe* b = s.Add("b");
             s.Frame();
             s.trace.clear();
             // Set after the warm-up frame, so a has started normally and only its second Render
             // throws.
             a->onRender = [] { throw std::runtime_error("render broke"); };
             b->onUpdate = [&s, b] {
                 // Started during Update, this routine still reaches the end of the same frame,
                 // past the failed Render.
                 b->StartRoutine(EndOfFrameThenNote(s, "end of frame"));
                 // The destroy is only queued, so b still renders and its routine still resumes
                 // before OnDisable and OnDestroy run.
                 s.rt.Destroy(b->gameObject());
             };
             s.Frame();
         },
         {"a.Update", "b.Update", "a.Render", "b.Render", "end of frame", "b.OnDisable",
          "b.OnDestroy", kFrameEnd},
         "Render failed: render broke"},
        {"a draw that throws: end-of-frame routines and destroys still run",
         [](Stage& s) {
             Probe* a = s.Add("a");
             s.Frame();
             s.trace.clear();
             a->StartRoutine(EndOfFrameThenNote(s, "end of frame"));
             // Asked for before the frame begins, yet a still gets its Update and Render, because
             // the queue is flushed at the end of the frame.
             s.rt.Destroy(a->gameObject());
             // The third argument is the draw step, which fails after the renders. Calling the
             // runtime directly is why the expected trace has no frame marker.
             s.rt.Frame(kDt, {}, [] { throw std::runtime_error("present broke"); });
         },
         {"a.Update", "a.Render", "end of frame", "a.OnDisable", "a.OnDestroy"},
         "Draw failed: present broke"},

        // --- routines ------------------------------------------------------------
        {"a wait condition may start routines",
         [](Stage& s) {
             Probe* host = s.Add("host");
             WaitWithCondition(s, host, [&s, host](RoutineHandle) {
                 for (int i = 0; i < 64; ++i) {  // enough to move the scheduler's entries
                     // Only the first of the 64 writes a real line; the others write empty
                     // strings, which are erased below. Spawned in frame one, they run in frame
                     // two.
                     host->StartRoutine(NextFrameThenNote(s, i == 0 ? "spawned ran" : ""));
                 }
             });
             s.Frame();
             s.Frame();
             std::erase(s.trace, "");
         },
         {"host.Start", "host.Update", "waiter resumed", "host.Render", kFrameEnd, "host.Update",
          "spawned ran", "host.Render", kFrameEnd}},
        {"a wait condition may stop its own routine: it never resumes",
         [](Stage& s) {
             Probe* host = s.Add("host");
             // The condition still answers true after this call, so the scheduler must check that
             // the routine is alive before it resumes it; otherwise "waiter resumed" would appear.
             WaitWithCondition(s, host, [&s](RoutineHandle self) { s.rt.routines().Stop(self); });
             s.Frame();
             s.Frame();
             s.Note(std::to_string(s.rt.routines().RunningCount()) + " running");
         },
         {"host.Start", "host.Update", "host.Render", kFrameEnd, "host.Update", "host.Render",
          kFrameEnd, "0 running"}},
        {"a wait condition may disable its host: the routine never resumes",
         [](Stage& s) {
             Probe* host = s.Add("host");
             // Disabling the host in the first frame also costs it that frame's Render, and the
             // count of 0 shows the routine was ended, not merely paused.
             WaitWithCondition(s, host, [host](RoutineHandle) { host->SetEnabled(false); });
             s.Frame();
             s.Frame();
             s.Note(std::to_string(s.rt.routines().RunningCount()) + " running");
         },
         {"host.Start", "host.Update", "host.OnDisable", kFrameEnd, kFrameEnd, "0 running"}},
        {"a wait condition that throws ends its routine with a log line",
         [](Stage& s) {
             Probe* host = s.Add("host");
             WaitWithCondition(s, host,
                               [](RoutineHandle) { throw std::runtime_error("condition broke"); });
             s.Frame();
             s.Note(std::to_string(s.rt.routines().RunningCount()) + " running");
         },
         {"host.Start", "host.Update", "host.Render", kFrameEnd, "0 running"},
         "Routine wait condition failed: condition broke"},
        {"a routine may destroy its host: it finishes its step and never resumes",
         [](Stage& s) {
             Probe* host = s.Add("host");
             // Stage and host are passed as parameters because a coroutine keeps its parameters in
             // its own frame; captures would stay in the lambda object and be lost with it.
             auto routine = [](Stage& st, Probe* h) -> Routine {
                 co_await NextFrame();
                 // Queued, so the rest of this step and the host's Render still run. The flush
                 // then ends the routine while it waits at the second NextFrame.
                 st.rt.Destroy(h->gameObject());
                 st.Note("step after destroy");
                 co_await NextFrame();
                 st.Note("resumed");
             };
             host->StartRoutine(routine(s, host));
             s.Frame();
             s.Frame();
         },
         {"host.Start", "host.Update", "step after destroy", "host.Render", "host.OnDisable",
          "host.OnDestroy", kFrameEnd, kFrameEnd}},

        // --- tweens --------------------------------------------------------------
        {"a tween callback may kill every tween",
         [](Stage& s) {
             GameObject* go = s.rt.CreateGameObject("go");
             Counter(s, go, "a")->OnUpdate([&s] {
                 s.Note("a step");
                 // Called while the manager is stepping a, the first of three. b and c, still
                 // waiting for their turn in this update, must not step.
                 engine::TweenManager::Current()->KillAll();
             });
             Counter(s, go, "b");
             Counter(s, go, "c");
             s.Frame();
             s.Frame();
             s.Note(std::to_string(engine::TweenManager::Current()->ActiveCount()) + " active");
         },
         {"a step", kFrameEnd, kFrameEnd, "0 active"}},
        {"a tween callback may kill or complete its own tween",
         [](Stage& s) {
             GameObject* go = s.rt.CreateGameObject("go");
             TweenPtr a = Counter(s, go, "a");
             // The callbacks here capture raw pointers, so a tween's own callback holds no
             // TweenPtr to it.
             a->OnUpdate([&s, a = a.get()] {
                 s.Note("a step");
                 a->Kill();
             });
             TweenPtr b = Counter(s, go, "b");
             b->OnUpdate([&s, b = b.get()] {
                 s.Note("b step");
                 // Completing runs OnUpdate once more at the end value, hence "b step" twice. That
                 // nested run calls Complete again, which must do nothing, so "b complete" appears
                 // once.
                 b->Complete();
             });
             b->OnComplete([&s] { s.Note("b complete"); });
             Counter(s, go, "c");
             s.Frame();
             s.Frame();
         },
         {"a step", "b step", "b step", "b complete", "c step", kFrameEnd, "c step", kFrameEnd}},
        {"a tween added by a tween callback starts on the next update",
         [](Stage& s) {
             GameObject* go = s.rt.CreateGameObject("go");
             bool added = false;
             // `added` is captured by value and changed in the lambda's own copy, so only the
             // first step creates a tween. The first frame must show no "late step": the newcomer
             // waits for the second.
             Counter(s, go, "a")->OnUpdate([&s, go, added]() mutable {
                 if (!std::exchange(added, true)) {
                     Counter(s, go, "late");
                 }
             });
             s.Frame();
             s.Frame();
         },
         {kFrameEnd, "late step", kFrameEnd}},
        {"a tween callback may kill the tweens of another target",
         [](Stage& s) {
             GameObject* one = s.rt.CreateGameObject("one");
             GameObject* two = s.rt.CreateGameObject("two");
             Counter(s, one, "a")->OnUpdate([&s, two] {
                 s.Note("a step");
                 // b sits later in the same update and must never step, while a, on a different
                 // target, goes on in the second frame.
                 DOKill(two);
             });
             Counter(s, two, "b");
             s.Frame();
             s.Frame();
         },
         {"a step", kFrameEnd, "a step", kFrameEnd}},
        {"a tween whose callback destroys its target dies with it",
         [](Stage& s) {
             GameObject* go = s.rt.CreateGameObject("go");
             Counter(s, go, "a")->OnUpdate([&s, go] {
                 s.Note("a step");
                 // The target is gone after this frame's flush, so the second frame has no step
                 // and no tween is left active.
                 s.rt.Destroy(go);
             });
             s.Frame();
             s.Frame();
             s.Note(std::to_string(engine::TweenManager::Current()->ActiveCount()) + " active");
         },
         {"a step", kFrameEnd, kFrameEnd, "0 active"}},

        {"a tween whose callback throws ends with a log line; the others step",
         [](Stage& s) {
             GameObject* go = s.rt.CreateGameObject("go");
             // It throws on its first step. Exactly one error line over two frames shows that the
             // tween was ended and not retried.
             Counter(s, go, "a")->OnUpdate([] { throw std::runtime_error("tween broke"); });
             Counter(s, go, "b");
             s.Frame();
             s.Frame();
         },
         {"b step", kFrameEnd, "b step", kFrameEnd},
         "Tween failed: tween broke"},
        {"killing through a stale handle is harmless",
         [](Stage& s) {
             GameObject* go = s.rt.CreateGameObject("go");
             TweenPtr first = Counter(s, go, "first");
             const TweenHandle stale = first->Handle();
             first->Kill();
             s.Frame();  // the killed tween leaves; its slot goes to the next one
             Counter(s, go, "second");
             // Must not reach "second", which now sits in the reused slot; its step in the next
             // frame proves that it survived.
             stale.Kill();
             s.Note(stale.IsActive() ? "stale reads active" : "stale reads ended");
             s.Frame();
         },
         {kFrameEnd, "stale reads ended", "second step", kFrameEnd}},
        {"a tween placed in a sequence is driven by it, not through its own handle",
         [](Stage& s) {
             GameObject* go = s.rt.CreateGameObject("go");
             TweenPtr child = Counter(s, go, "child");
             // The returned sequence is not kept, so it has to run without the caller holding on
             // to it.
             NewSequence()->Append(child);
             // Has no effect once the sequence owns the child: "child step" still appears in the
             // frame.
             child->Handle().Kill();
             s.Frame();
         },
         {"child step", kFrameEnd}},

        {"a sequence callback may complete its sequence: it fires once, children end",
         [](Stage& s) {
             auto value = std::make_shared<float>(0.0f);
             TweenPtr child = DOFloat(
                 nullptr, [value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 1.0);
             child->SetEase(Ease::Linear);
             auto sequence = NewSequence();
             // With frames of 0.1 the sequence stands at 0.1, 0.2, then 0.3, so a callback at 0.25
             // fires in the third frame.
             sequence->InsertCallback(0.25, [&s, seq = sequence.get()] {
                 s.Note("callback");
                 // Without this the linear child would stand near 0.3 after the third frame;
                 // completing the sequence must carry it to 1. The single "callback" in the trace
                 // shows that Complete does not fire it again.
                 seq->Complete();
             });
             sequence->Insert(0.0, child);
             s.Frame();
             s.Frame();
             s.Frame();
             s.Note("child at " + std::to_string(*value));
             s.Note(sequence->IsComplete() ? "complete" : "running");
         },
         {kFrameEnd, kFrameEnd, "callback", kFrameEnd, "child at 1.000000", "complete"}},

        // --- events --------------------------------------------------------------
        {"a listener removed during a raise is not called",
         [](Stage& s) {
             Event<> event;
             // Declared before the first listener because that listener captures it by reference;
             // the real token arrives with the second Subscribe.
             Event<>::Token second = 0;
             event.Subscribe([&] {
                 s.Note("first");
                 event.Unsubscribe(second);
             });
             second = event.Subscribe([&] { s.Note("second"); });
             event.Invoke();
             // The first listener unsubscribes the same token again here, which must be harmless.
             event.Invoke();
         },
         {"first", "first"}},
        {"a listener may remove itself and add another, which waits for the next raise",
         [](Stage& s) {
             Event<int> event;
             Event<int>::Token self = 0;
             self = event.Subscribe([&](int n) {
                 s.Note("once " + std::to_string(n));
                 // The listener goes on using its captures after removing itself, so the raise has
                 // to keep the running callable alive until it returns.
                 event.Unsubscribe(self);
                 event.Subscribe([&](int m) { s.Note("added " + std::to_string(m)); });
             });
             event.Invoke(1);
             event.Invoke(2);
         },
         {"once 1", "added 2"}},
        {"an event cleared during a raise calls no one else",
         [](Stage& s) {
             Event<> event;
             event.Subscribe([&] {
                 s.Note("first");
                 // Clears the list that is being walked, the running listener included; the raise
                 // must stop there.
                 event.Clear();
             });
             event.Subscribe([&] { s.Note("second"); });
             event.Invoke();
             s.Note(std::to_string(event.Count()) + " listening");
         },
         {"first", "0 listening"}},

        // --- posted actions ------------------------------------------------------
        {"an action posted by a posted action runs on the next frame",
         [](Stage& s) {
             s.rt.dispatcher().Post([&s] {
                 s.Note("first");
                 // Held over to the second frame, so an action that keeps posting itself cannot
                 // trap a frame in an endless loop.
                 s.rt.dispatcher().Post([&s] { s.Note("second"); });
             });
             s.Frame();
             s.Frame();
         },
         {"first", kFrameEnd, "second", kFrameEnd}},
        {"a posted action that throws is logged and the next one runs",
         [](Stage& s) {
             s.rt.dispatcher().Post([] { throw std::runtime_error("action broke"); });
             s.rt.dispatcher().Post([&s] { s.Note("next"); });
             s.Frame();
         },
         {"next", kFrameEnd},
         "Posted action failed: action broke"},
    };
    return cases;
}

}  // namespace

TEST(CallbackRules, EachContainerHonoursWhatItsHeaderPromises) {
    // A fresh runtime for each case keeps leftover objects, tweens and posted actions from leaking
    // into the next one.
    for (const RuleCase& c : Cases()) {
        Trace trace;  // outlives the runtime, whose teardown still notes hooks
        RenderList list;
        // Capture spans the runtime's whole life, so an error logged while it is torn down counts
        // against the case too.
        Log::StartCapture();
        const Trace seen = [&] {
            Runtime rt;
            rt.SetRenderList(&list);
            Stage stage{rt, trace};
            c.run(stage);
            // Copied out before the runtime is destroyed, so the hooks noted during teardown are
            // not part of what is compared.
            return trace;
        }();
        const std::vector<std::string> errors = test_support::ErrorLines(Log::StopCapture());
        EXPECT_EQ(seen, c.expected) << c.name;
        if (c.expectedError) {
            // ElementsAre with one matcher demands exactly one error line, so a failure logged
            // twice is caught as well.
            EXPECT_THAT(errors, ElementsAre(HasSubstr(c.expectedError))) << c.name;
        } else {
            EXPECT_THAT(errors, IsEmpty()) << c.name;
        }
    }
}
