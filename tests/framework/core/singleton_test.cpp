/*
 * Pins down when singleton instances appear, which one wins and when they go, for scene-bound,
 * lazy, persistent and plain variants. Their lifetime hangs on the Runtime: a test creates one,
 * asks I() or IsSingletonAlive(), and steps a frame wherever a destroyed object has to be gone.
 * Later tests end or nest runtimes to show that instances and class-wide listeners do not cross
 * from one run to another. The last two cover ObservableValue, which decides on a write whether
 * its listener is called.
 */
#include "framework/core/singleton.h"

#include <gtest/gtest.h>

#include "engine/core/class_event.h"
#include "engine/core/runtime.h"
#include "framework/core/invoker.h"
#include "framework/core/observable_value.h"

using namespace engine;
using namespace Korvane;

namespace {

// One type per kind of singleton: AudioBoard exists only once a component is added, LazyThing can
// make its own object on demand, and Counter is a plain object without a GameObject.
class AudioBoard : public SingletonMono<AudioBoard> {};
class LazyThing : public LazySingletonMono<LazyThing> {};
class Counter : public Singleton<Counter> {
  public:
    int value = 0;
};

// Objects made on demand carry their type name in square brackets, so counting by name reveals
// whether a lookup created one.
size_t CountObjectsNamed(Runtime& rt, const std::string& name) {
    size_t n = 0;
    rt.ForEachObject([&](GameObject& g) {
        n += g.name() == name ? 1 : 0;
        return true;
    });
    return n;
}

}  // namespace

TEST(SingletonMono, FirstCreatedWinsAndTheDuplicateObjectIsGoneAfterTheFrame) {
    Runtime rt;
    GameObject* first = rt.CreateGameObject("first");
    auto* a = first->AddComponent<AudioBoard>();
    GameObject* second = rt.CreateGameObject("second");
    second->AddComponent<AudioBoard>();
    // A handle can still be asked after the object is destroyed, when the raw pointer may no
    // longer be used.
    Handle<GameObject> secondHandle(second);

    EXPECT_EQ(AudioBoard::I(), a);
    EXPECT_TRUE(secondHandle.IsAlive());  // both exist until the end of the frame
    rt.Frame(0.1);
    EXPECT_FALSE(secondHandle.IsAlive());
    EXPECT_EQ(AudioBoard::I(), a);
}

TEST(SingletonMono, DestroyingTheInstanceEmptiesIDestroyingADuplicateDoesNot) {
    Runtime rt;
    GameObject* first = rt.CreateGameObject("first");
    auto* a = first->AddComponent<AudioBoard>();
    GameObject* dup = rt.CreateGameObject("dup");
    dup->AddComponent<AudioBoard>();
    // The frame removes the duplicate's object. Its going must not clear the slot that the first
    // instance holds.
    rt.Frame(0.1);
    EXPECT_EQ(AudioBoard::I(), a);

    rt.Destroy(first);
    // Destruction needs this frame to take effect, and only then does I() turn null.
    rt.Frame(0.1);
    EXPECT_EQ(AudioBoard::I(), nullptr);
    EXPECT_FALSE(AudioBoard::IsSingletonAlive());

    // A new one may register once the old one is gone.
    auto* b = rt.CreateGameObject("again")->AddComponent<AudioBoard>();
    EXPECT_EQ(AudioBoard::I(), b);
}

TEST(SingletonMono, NeverCreatesAndIsEmptyWithoutARuntimeObject) {
    Runtime rt;
    EXPECT_EQ(AudioBoard::I(), nullptr);
    EXPECT_FALSE(AudioBoard::IsSingletonAlive());
    EXPECT_EQ(CountObjectsNamed(rt, "[AudioBoard]"), 0u);
}

TEST(LazySingletonMono, AliveCheckNeverCreatesThenIFindsOrCreates) {
    Runtime rt;
    // Has to come before the first I(), since that call creates the object.
    EXPECT_FALSE(LazyThing::IsSingletonAlive());
    EXPECT_EQ(CountObjectsNamed(rt, "[LazyThing]"), 0u);

    LazyThing* made = LazyThing::I();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "[LazyThing]");
    EXPECT_EQ(LazyThing::I(), made);
    rt.Frame(0.1);
    EXPECT_EQ(CountObjectsNamed(rt, "[LazyThing]"), 1u);
    EXPECT_TRUE(made->IsActiveAndEnabled());  // its own creation did not destroy it
}

TEST(LazySingletonMono, FindsAnInstancePlacedInTheSceneAndRemovesLaterOnes) {
    Runtime rt;
    auto* placed = rt.CreateGameObject("placed")->AddComponent<LazyThing>();
    // An instance already in the scene is adopted, which is why no "[LazyThing]" object exists at
    // the end of the test.
    EXPECT_EQ(LazyThing::I(), placed);
    Handle<GameObject> extra(rt.CreateGameObject("extra"));
    extra->AddComponent<LazyThing>();
    rt.Frame(0.1);
    // The whole object carrying the later component is removed, not just the component.
    EXPECT_FALSE(extra.IsAlive());
    EXPECT_EQ(CountObjectsNamed(rt, "[LazyThing]"), 0u);
}

TEST(LazyPersistentSingletonMono, InvokerIsMadeOnceAndSurvivesSceneLoads) {
    Runtime rt;
    rt.RegisterScene("Main", [](Scene&) {});
    EXPECT_FALSE(Invoker::IsSingletonAlive());
    Invoker* invoker = Invoker::I();
    EXPECT_EQ(invoker->gameObject()->name(), "[Invoker]");
    EXPECT_TRUE(rt.IsPersistent(invoker->gameObject()));

    // Invoker is marked persistent, so loading a scene leaves the same instance in place and no
    // second one is made.
    rt.LoadSceneAsync("Main");
    rt.Frame(0.1);
    EXPECT_TRUE(Invoker::IsSingletonAlive());
    EXPECT_EQ(Invoker::I(), invoker);
    EXPECT_EQ(CountObjectsNamed(rt, "[Invoker]"), 1u);
}

TEST(Singleton, PlainInstanceIsOneForTheWholeRun) {
    Runtime rt;
    // The write and the increment go through separate I() calls, so 42 is reached only if both
    // return the same object.
    Counter::I()->value = 41;
    ++Counter::I()->value;
    EXPECT_EQ(Counter::I()->value, 42);
    EXPECT_EQ(Counter::I(), Counter::I());
}

// What one run made — managers, plain instances, class-wide listeners — is gone when the
// next run starts, so one test can never see what an earlier one left behind.
TEST(Singleton, TwoRunsOneAfterTheOtherShareNothing) {
    // Static, so the event itself outlives both runtimes. An empty listener list after the first
    // block is therefore the work of the ending run, not of the event's destructor.
    static engine::ClassEvent<int> scoreChanged;
    int heard = 0;
    {
        Runtime first;
        first.CreateGameObject("AudioBoard")->AddComponent<AudioBoard>();
        ASSERT_NE(AudioBoard::I(), nullptr);
        ASSERT_NE(Invoker::I(), nullptr);
        Counter::I()->value = 7;
        scoreChanged.Subscribe([&](int) { ++heard; });
        scoreChanged.Invoke(1);
        ASSERT_EQ(heard, 1);
    }
    EXPECT_EQ(AudioBoard::I(), nullptr) << "no runtime, no managers";
    EXPECT_EQ(scoreChanged.Count(), 0u);
    scoreChanged.Invoke(2);  // nobody to tell, and no harm done

    // Created only after the block above has ended the first run; otherwise the two would be
    // nested, which is the case the next test covers.
    Runtime second;
    EXPECT_FALSE(AudioBoard::IsSingletonAlive());
    EXPECT_FALSE(Invoker::IsSingletonAlive());
    EXPECT_EQ(Counter::I()->value, 0) << "a fresh instance for the new run";
    EXPECT_EQ(scoreChanged.Count(), 0u);
    scoreChanged.Invoke(3);
    EXPECT_EQ(heard, 1) << "the first run's listener was not carried over";
}

TEST(Singleton, AnInstanceDuringANestedRunIsThatRunsOwn) {
    Runtime outer;
    Counter::I()->value = 1;
    {
        Runtime inner;
        // While the inner runtime lives, I() resolves to that run's instance, which starts at 0
        // although the outer one holds 1.
        EXPECT_EQ(Counter::I()->value, 0);
        Counter::I()->value = 2;
    }
    EXPECT_EQ(Counter::I()->value, 1) << "the outer run's instance is back, untouched";
}

TEST(ObservableValue, CallsOnlyOnRealChanges) {
    ObservableValue<bool> dragging(false);
    int calls = 0;
    bool seen = false;
    dragging.SetListener([&](const bool& v) {
        ++calls;
        seen = dragging.Value() == v;  // the listener sees the new value stored
    });
    dragging = true;
    // Equal to the held value, so it makes no call: three writes in this test give two calls.
    dragging = true;
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(seen);
    dragging = false;
    EXPECT_EQ(calls, 2);
}

TEST(ObservableValue, ConstructionCallsNothingAndEmptyNullableAlwaysNotifies) {
    ObservableValue<int> plain;
    EXPECT_EQ(plain.Value(), 0);
    ObservableValue<std::shared_ptr<int>> ref;
    int calls = 0;
    ref.SetListener([&](const std::shared_ptr<int>&) { ++calls; });
    ref = nullptr;
    ref = nullptr;  // empty held value: every write stores and calls
    EXPECT_EQ(calls, 2);
    auto five = std::make_shared<int>(5);
    // The held pointer is still empty, so this write makes the third call. The repeat finds an
    // equal, non-empty value and stays silent.
    ref = five;
    ref = five;
    EXPECT_EQ(calls, 3);
}
