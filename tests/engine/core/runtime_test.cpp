/*
 * Runs the runtime frame by frame and compares what happened with exact lists of events. Most
 * tests attach a LifecycleRecorder, whose hooks append to a vector owned by the test; that vector
 * is declared before the Runtime because teardown still calls hooks. Creation and activation act
 * at once, while destruction and scene changes wait for a frame, so tests often check the state
 * both before and after Frame. The rest covers parenting, actions posted from another thread,
 * frame stages, and the Clock on its own.
 */
#include "engine/core/runtime.h"
#include "engine/log.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace engine;

namespace {

// Records its hooks into a shared log as "<name>.<hook>".
class LifecycleRecorder : public Component {
  public:
    // Keeps a reference to the log, so the vector must outlive the component.
    LifecycleRecorder(std::vector<std::string>& log, std::string name)
        : log_(log), name_(std::move(name)) {}

    // Runs after the Update entry is logged, so whatever it triggers appears later in the log.
    // Tests use it to change the world in the middle of a frame.
    std::function<void()> onUpdate;

  protected:
    void Awake() override { log_.push_back(name_ + ".Awake"); }
    void OnEnable() override { log_.push_back(name_ + ".OnEnable"); }
    void Start() override { log_.push_back(name_ + ".Start"); }
    void Update() override {
        log_.push_back(name_ + ".Update");
        if (onUpdate) {
            onUpdate();
        }
    }
    void OnDisable() override { log_.push_back(name_ + ".OnDisable"); }
    void OnDestroy() override { log_.push_back(name_ + ".OnDestroy"); }

  private:
    std::vector<std::string>& log_;
    std::string name_;
};

constexpr double kFrame = 1.0 / 60.0;

}  // namespace

TEST(Runtime, HooksRunInLifecycleOrder) {
    std::vector<std::string> log;  // outlives the runtime, whose teardown still logs
    Runtime rt;
    GameObject* go = rt.CreateGameObject("a");
    go->AddComponent<LifecycleRecorder>(log, "a");
    // Awake and OnEnable run inside AddComponent; Start waits for the first frame.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));

    rt.Frame(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));

    log.clear();
    go->SetActive(false);
    // The inactive frame adds no entry, and coming back gives only OnEnable, with no second Awake.
    rt.Frame(kFrame);
    go->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnDisable", "a.OnEnable"}));

    log.clear();
    rt.Destroy(go);
    // The object still gets its Update in the frame that destroys it. No Start appears before it
    // either, since Start ran before the object was switched off.
    rt.Frame(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "a.OnDisable", "a.OnDestroy"}));
}

TEST(Runtime, InactiveObjectDefersAwakeUntilFirstActivation) {
    std::vector<std::string> log;  // outlives the runtime, whose teardown still logs
    Runtime rt;
    GameObject* parent = rt.CreateGameObject("parent");
    parent->SetActive(false);
    // The child's own flag is on; only the parent keeps it inactive. That is enough to hold back
    // Awake as well as OnEnable.
    GameObject* child = rt.CreateGameObject("child", parent);
    child->AddComponent<LifecycleRecorder>(log, "child");
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
    EXPECT_TRUE(child->activeInHierarchy());
}

TEST(Runtime, ActivationPropagatesButKeepsChildOwnFlag) {
    Runtime rt;
    GameObject* root = rt.CreateGameObject("root");
    GameObject* a = rt.CreateGameObject("a", root);
    GameObject* b = rt.CreateGameObject("b", a);
    b->SetActive(false);
    // b now has two reasons to be inactive, its own flag and its root. Turning the root back on
    // removes just one of them.
    root->SetActive(false);
    EXPECT_FALSE(a->activeInHierarchy());
    root->SetActive(true);
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_FALSE(b->activeInHierarchy());  // its own flag still says no
    EXPECT_FALSE(b->activeSelf());
}

TEST(Runtime, DestroyWhileIteratingIsDeferredToEndOfFrame) {
    std::vector<std::string> log;  // outlives the runtime, whose teardown still logs
    Runtime rt;
    // The killer is created first so that it updates before the victim. The expected log relies on
    // that order.
    GameObject* killer = rt.CreateGameObject("killer");
    GameObject* victim = rt.CreateGameObject("victim");
    auto* k = killer->AddComponent<LifecycleRecorder>(log, "killer");
    victim->AddComponent<LifecycleRecorder>(log, "victim");
    Handle<GameObject> victimHandle(victim);
    // Uses up both Start calls, so the frame under test logs nothing but updates and the
    // destruction.
    rt.Frame(kFrame);

    bool victimReadableAfterDestroy = false;
    k->onUpdate = [&] {
        rt.Destroy(victim);
        rt.Destroy(victim);  // twice is harmless
        victimReadableAfterDestroy = victimHandle.IsAlive() && victim->name() == "victim";
    };
    log.clear();
    rt.Frame(kFrame);
    EXPECT_TRUE(victimReadableAfterDestroy);
    // The victim still had its Update this frame; it was freed only at the end.
    EXPECT_EQ(log, (std::vector<std::string>{"killer.Update", "victim.Update", "victim.OnDisable",
                                             "victim.OnDestroy"}));
    EXPECT_FALSE(victimHandle.IsAlive());
    // A handle whose object is gone compares equal to nullptr, so callers can test it like a plain
    // pointer.
    EXPECT_TRUE(victimHandle == nullptr);
}

TEST(Runtime, DestroyingParentFreesChildrenAndTheirComponents) {
    std::vector<std::string> log;  // outlives the runtime, whose teardown still logs
    Runtime rt;
    GameObject* parent = rt.CreateGameObject("p");
    GameObject* child = rt.CreateGameObject("c", parent);
    // The handles watch the child and its component, although only the parent is passed to
    // Destroy.
    Handle<LifecycleRecorder> rec(child->AddComponent<LifecycleRecorder>(log, "c"));
    Handle<GameObject> childHandle(child);
    rt.Destroy(parent);
    rt.Frame(kFrame);
    EXPECT_FALSE(childHandle.IsAlive());
    EXPECT_FALSE(rec.IsAlive());
    EXPECT_EQ(log.back(), "c.OnDestroy");
}

TEST(Runtime, ObjectCreatedDuringUpdateStartsNextFrame) {
    std::vector<std::string> log;  // outlives the runtime, whose teardown still logs
    Runtime rt;
    auto* spawner = rt.CreateGameObject("s")->AddComponent<LifecycleRecorder>(log, "s");
    // Gets the spawner's Start out of the way before the frame that is checked.
    rt.Frame(kFrame);
    bool spawned = false;
    spawner->onUpdate = [&] {
        // exchange returns the old value, so this is true on the first update only and one object
        // is spawned.
        if (!std::exchange(spawned, true)) {
            rt.CreateGameObject("n")->AddComponent<LifecycleRecorder>(log, "n");
        }
    };
    log.clear();
    rt.Frame(kFrame);
    // Awake and OnEnable run at once, in the middle of the spawner's Update, but the new component
    // gets neither Start nor Update in this frame.
    EXPECT_EQ(log, (std::vector<std::string>{"s.Update", "n.Awake", "n.OnEnable"}));
    log.clear();
    rt.Frame(kFrame);
    // The pending Start runs before any Update of the frame, even that of the older spawner.
    EXPECT_EQ(log, (std::vector<std::string>{"n.Start", "s.Update", "n.Update"}));
}

TEST(Runtime, DestroyComponentOnlyLeavesObject) {
    std::vector<std::string> log;  // outlives the runtime, whose teardown still logs
    Runtime rt;
    GameObject* go = rt.CreateGameObject("go");
    auto* rec = go->AddComponent<LifecycleRecorder>(log, "r");
    rt.Destroy(rec);
    EXPECT_EQ(go->GetComponent<LifecycleRecorder>(), nullptr);  // hidden from lookups at once
    rt.Frame(kFrame);
    // The lookup hides the component straight away, but it leaves the object's list only when the
    // frame ends.
    EXPECT_TRUE(go->Components().empty());
    EXPECT_EQ(log.back(), "r.OnDestroy");
}

TEST(Runtime, SetParentKeepsWorldPositionWhenAsked) {
    Runtime rt;
    GameObject* parent = rt.CreateGameObject("p");
    parent->transform().SetPosition({10, 5, 0});
    parent->transform().SetLocalScale({2, 2, 1});
    parent->transform().SetLocalRotation(90);
    GameObject* child = rt.CreateGameObject("c");
    // In world space the child sits 2 to the right of the parent, which is scaled by 2 and turned
    // by 90 degrees.
    child->transform().SetPosition({12, 5, 0});

    // Keeping the world position means solving for the local one: the offset (2,0) turned back by
    // 90 degrees is (0,-2), and halved it is (0,-1). The child's world scale stays 1 as well, so
    // its local scale has to become 0.5.
    child->SetParent(parent, true);
    const Vec3 world = child->transform().Position();
    EXPECT_NEAR(world.x, 12, 1e-4);
    EXPECT_NEAR(world.y, 5, 1e-4);
    EXPECT_NEAR(child->transform().LossyScale().x, 1, 1e-5);

    GameObject* other = rt.CreateGameObject("o");
    other->transform().SetLocalPosition({1, 0, 0});
    // With false the local values are kept instead, so the object moves in the world.
    other->SetParent(parent, false);
    // (1,0) scaled by 2 and turned a quarter counter-clockwise lands at (0,2) from the parent.
    EXPECT_NEAR(other->transform().Position().x, 10, 1e-4);
    EXPECT_NEAR(other->transform().Position().y, 7, 1e-4);
}

TEST(Runtime, RejectsParentingUnderOwnDescendant) {
    Runtime rt;
    GameObject* a = rt.CreateGameObject("a");
    GameObject* b = rt.CreateGameObject("b", a);
    Log::StartCapture();
    a->SetParent(b);
    EXPECT_NE(Log::StopCapture().find("own child"), std::string::npos);
    // A refused call must leave both links as they were, or a and b would form a cycle.
    EXPECT_EQ(b->Parent(), a);
    EXPECT_EQ(a->Parent(), nullptr);
}

TEST(Runtime, SingleLoadReplacesScenesButKeepsPersistentObjects) {
    Runtime rt;
    // The callback fills the scene when it loads, not when it is registered.
    rt.RegisterScene("Main", [&](Scene&) { rt.CreateGameObject("main-object"); });
    rt.RegisterScene("Game", [&](Scene&) { rt.CreateGameObject("game-object"); });
    Handle<GameObject> keeper(rt.CreateGameObject("keeper"));
    // Made before any scene is loaded, yet still removed by a single load, because only keeper was
    // marked to persist.
    Handle<GameObject> loser(rt.CreateGameObject("loser"));
    rt.DontDestroyOnLoad(keeper.Get());

    auto op = rt.LoadSceneAsync("Main");
    ASSERT_TRUE(op);
    // The load is only queued here; the next frame carries it out.
    EXPECT_FALSE(op->isDone);
    rt.Frame(kFrame);
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(keeper.IsAlive());
    EXPECT_FALSE(loser.IsAlive());
    ASSERT_NE(rt.ActiveScene(), nullptr);
    EXPECT_EQ(rt.ActiveScene()->name(), "Main");

    auto additive = rt.LoadSceneAsync("Game", LoadSceneMode::Additive);
    rt.Frame(kFrame);
    EXPECT_EQ(rt.LoadedScenes().size(), 2u);
    EXPECT_EQ(rt.ActiveScene()->name(), "Main");  // additive loads leave the active scene
    Scene* game = rt.GetSceneByName("Game");
    ASSERT_NE(game, nullptr);
    // The callback named no scene, yet its object landed in Game while Main was the active scene.
    // So objects made during a load go to the scene being loaded.
    Handle<GameObject> gameObject(game->Roots().front().get());
    EXPECT_EQ(gameObject->name(), "game-object");

    auto unload = rt.UnloadSceneAsync("Game");
    rt.Frame(kFrame);
    EXPECT_TRUE(unload->isDone);
    EXPECT_FALSE(gameObject.IsAlive());
    EXPECT_EQ(rt.GetSceneByName("Game"), nullptr);
}

TEST(Runtime, UnknownSceneIsRejectedWithALogLine) {
    Runtime rt;
    Log::StartCapture();
    // Unlike a known scene, an unknown name gives no operation object at all, so callers must
    // check for null before reading isDone.
    EXPECT_EQ(rt.LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(rt.UnloadSceneAsync("Nowhere"), nullptr);
    const std::string log = Log::StopCapture();
    EXPECT_NE(log.find("Nowhere"), std::string::npos);
}

TEST(Runtime, FindObjectOfTypeSkipsInactiveObjects) {
    std::vector<std::string> log;  // outlives the runtime, whose teardown still logs
    Runtime rt;
    GameObject* hidden = rt.CreateGameObject("hidden");
    hidden->AddComponent<LifecycleRecorder>(log, "h");
    // The hidden recorder was created first, so a search that ignored activity could return it.
    hidden->SetActive(false);
    EXPECT_EQ(rt.FindObjectOfType<LifecycleRecorder>(), nullptr);
    auto* shown = rt.CreateGameObject("shown")->AddComponent<LifecycleRecorder>(log, "s");
    EXPECT_EQ(rt.FindObjectOfType<LifecycleRecorder>(), shown);
}

TEST(Runtime, PostedActionsRunOnTheNextFrameInOrder) {
    Runtime rt;
    std::vector<int> order;
    std::thread worker([&] {
        rt.dispatcher().Post([&] { order.push_back(1); });
        rt.dispatcher().Post([&] { order.push_back(2); });
    });
    // Joining first means both posts are complete and no other thread touches order afterwards.
    // The vector is still empty, so Post only queues and the actions run inside Frame.
    worker.join();
    EXPECT_TRUE(order.empty());
    rt.Frame(kFrame);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

namespace {

// A frame stage that notes its steps and may add or remove a stage while it steps.
class NotingStage : public FrameStage {
  public:
    NotingStage(std::vector<std::string>& notes, std::string name)
        : notes_(notes), name_(std::move(name)) {}
    std::function<void()> onStep;
    void Step(double, double) override {
        notes_.push_back(name_ + ".Step");
        if (onStep) {
            onStep();
        }
    }
    void Stop() override { notes_.push_back(name_ + ".Stop"); }

  private:
    std::vector<std::string>& notes_;
    std::string name_;
};

}  // namespace

TEST(Runtime, StagesStepInOrderAfterLateUpdateAndStopAsTheRuntimeEnds) {
    std::vector<std::string> notes;
    // The stages are declared outside the inner scope because the Runtime's destructor still calls
    // Stop on them.
    NotingStage first(notes, "first");
    NotingStage second(notes, "second");
    NotingStage late(notes, "late");
    {
        Runtime rt;
        rt.AddStage(&first);
        rt.AddStage(&second);
        // A stage removed by an earlier one is not stepped; one added is stepped from the
        // next frame on.
        first.onStep = [&] {
            rt.RemoveStage(&second);
            rt.AddStage(&late);
            // Limits the change to one step. It comes last because clearing onStep destroys the
            // lambda that is running.
            first.onStep = nullptr;
        };
        rt.Frame(kFrame);
        EXPECT_EQ(notes, (std::vector<std::string>{"first.Step"}));
        notes.clear();
        rt.Frame(kFrame);
        EXPECT_EQ(notes, (std::vector<std::string>{"first.Step", "late.Step"}));
        notes.clear();
    }
    // second was removed before the end, so it gets no Stop from the runtime.
    EXPECT_EQ(notes, (std::vector<std::string>{"first.Stop", "late.Stop"}));
}

TEST(Runtime, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    std::vector<std::string> log;  // outlives the runtime, whose teardown still logs
    Runtime rt;
    // The thrower is created first, so u's update comes after the exception and proves that the
    // frame went on.
    auto* thrower = rt.CreateGameObject("t")->AddComponent<LifecycleRecorder>(log, "t");
    rt.CreateGameObject("u")->AddComponent<LifecycleRecorder>(log, "u");
    rt.Frame(kFrame);
    thrower->onUpdate = [] { throw std::runtime_error("boom"); };
    log.clear();
    Log::StartCapture();
    rt.Frame(kFrame);
    EXPECT_NE(Log::StopCapture().find("boom"), std::string::npos);
    EXPECT_EQ(log.back(), "u.Update");
}

TEST(Clock, TimeScaleZeroPausesGameTimeOnly) {
    Clock clock;
    clock.Advance(0.5);
    clock.SetTimeScale(0.0f);
    clock.Advance(0.5);
    EXPECT_DOUBLE_EQ(clock.Time(), 0.5);
    EXPECT_DOUBLE_EQ(clock.UnscaledTime(), 1.0);
    EXPECT_DOUBLE_EQ(clock.DeltaTime(), 0.0);
    EXPECT_EQ(clock.FrameCount(), 2);
    clock.SetTimeScale(-3.0f);
    // Negative scales are clamped to zero, so game time cannot run backwards.
    EXPECT_EQ(clock.TimeScale(), 0.0f);
    clock.SetTimeScale(2.0f);
    clock.Advance(0.25);
    // 0.5 from the first step, nothing while paused, then 0.25 at scale 2 adds 0.5 and makes 1.0.
    EXPECT_DOUBLE_EQ(clock.Time(), 1.0);
}

TEST(Clock, HoldsStopGameTimeUntilTheLastOneIsReleased) {
    Clock clock;
    clock.SetTimeScale(2.0f);
    // Holds are kept by name, not counted, so one Release undoes any number of Hold calls with the
    // same name.
    clock.Hold("video");
    clock.Hold("video");  // held again: still one hold
    clock.Hold("app-open");
    clock.Release("settings");  // never held: nothing changes
    clock.Advance(0.5);
    EXPECT_DOUBLE_EQ(clock.Time(), 0.0);
    EXPECT_DOUBLE_EQ(clock.DeltaTime(), 0.0);
    EXPECT_DOUBLE_EQ(clock.UnscaledTime(), 0.5);
    clock.Release("video");
    EXPECT_TRUE(clock.IsHeld()) << "the app-open hold is still there";
    EXPECT_FALSE(clock.IsHeldFor("video"));
    clock.Advance(0.5);
    EXPECT_DOUBLE_EQ(clock.Time(), 0.0);
    clock.Release("app-open");
    clock.Advance(0.5);
    // Only the last step counts: 0.5 at scale 2 gives 1.0. The holds left the time scale itself
    // untouched.
    EXPECT_DOUBLE_EQ(clock.Time(), 1.0) << "the time scale applies again";
    EXPECT_EQ(clock.TimeScale(), 2.0f);
}
