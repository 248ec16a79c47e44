/*
 * Drives delayed callbacks, scene routines and the cooldown timer by stepping a Runtime by hand,
 * so that time passes only when a test calls Frame or Advance. The fixture supplies one active
 * object with a component to host the routines. Callbacks write to locals captured by reference,
 * and the checks read these after a known number of steps. Scaled and unscaled time are told apart
 * by setting the time scale to zero.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/log.h"
#include "framework/core/auto_invoke_with_delay.h"
#include "framework/core/coroutine_helper.h"
#include "framework/core/invoke_delay.h"
#include "framework/core/invoker.h"
#include "framework/core/scene_utils.h"
#include "framework/core/timer.h"

using namespace engine;
using namespace Korvane;

namespace {

class Popup : public Component {};

struct DeferredTest : ::testing::Test {
    Runtime rt;
    GameObject* go = rt.CreateGameObject("popup");
    Popup* host = go->AddComponent<Popup>();
};

}  // namespace

TEST_F(DeferredTest, FrameDelayZeroRunsAtOnceOneRunsNextFrame) {
    int zero = 0;
    int one = 0;
    // Counts of zero or below run the action inside the call itself, so both increments are there
    // before any frame has run.
    InvokeDelayFrame(host, 0, [&] { ++zero; });
    InvokeDelayFrame(host, -3, [&] { ++zero; });
    EXPECT_EQ(zero, 2);
    InvokeDelayFrame(host, 1, [&] { ++one; });
    EXPECT_EQ(one, 0);
    rt.Frame(0.1);
    EXPECT_EQ(one, 1);
}

TEST_F(DeferredTest, GameDelayWaitsOutPausesRealtimeDoesNot) {
    bool game = false;
    bool real = false;
    InvokeDelay(host, 1.0f, [&] { game = true; });
    InvokeDelayRealtime(host, 1.0f, [&] { real = true; });
    rt.clock().SetTimeScale(0.0f);
    // Ten steps of 0.1 cover the full second in unscaled time, while game time stands still. The
    // game delay therefore still needs its whole second once the scale is back at 1.
    rt.Advance(10, 0.1);
    EXPECT_TRUE(real);
    EXPECT_FALSE(game);
    rt.clock().SetTimeScale(1.0f);
    rt.Advance(10, 0.1);
    EXPECT_TRUE(game);
}

TEST_F(DeferredTest, HidingTheHostBeforeTheDelayCancelsTheAction) {
    bool ran = false;
    InvokeDelay(host, 0.5f, [&] { ran = true; });
    rt.Advance(2, 0.1);
    go->SetActive(false);  // the popup closes
    rt.Advance(10, 0.1);
    // Only 0.2 of the 0.5 seconds had passed at the hide. Showing the host again does not resume
    // the wait, although the next full second would cover the remaining 0.3.
    go->SetActive(true);
    rt.Advance(10, 0.1);
    EXPECT_FALSE(ran);
}

TEST_F(DeferredTest, MissingActionIsFine) {
    InvokeDelay(host, 0.1f, nullptr);
    InvokeDelayFrame(host, 0, nullptr);
    rt.Advance(3, 0.1);
    EXPECT_EQ(rt.routines().RunningCount(), 0u);
}

TEST_F(DeferredTest, InvokerStopsNeverCreateIt) {
    // Both stop calls must cope with there being no Invoker yet, and neither may bring one into
    // being.
    Invoker::StopAllInvoke();
    Invoker::StopInvoke(RoutineHandle{1, 1});
    EXPECT_FALSE(Invoker::IsSingletonAlive());

    int ran = 0;
    // The callbacks add 1, 10 and 100, so the sum tells which of them ran: 10 means the realtime
    // one alone.
    const RoutineHandle a = Invoker::InvokeDelay(0.2f, [&] { ran += 1; });
    Invoker::InvokeDelayRealtime(0.2f, [&] { ran += 10; });
    Invoker::StopInvoke(a);
    rt.Advance(3, 0.1);
    EXPECT_EQ(ran, 10);
    Invoker::InvokeDelayFrame(2, [&] { ran += 100; });
    Invoker::StopAllInvoke();
    rt.Advance(3, 0.1);
    EXPECT_EQ(ran, 10);
}

TEST_F(DeferredTest, AutoInvokeFiresAfterEachShow) {
    GameObject* banner = rt.CreateGameObject("banner");
    // Hidden first, so that the delay and the callback are set before the show that starts the
    // wait.
    banner->SetActive(false);
    auto* auto_invoke = banner->AddComponent<AutoInvokeWithDelay>();
    auto_invoke->_delay = 0.3f;
    int fired = 0;
    auto_invoke->OnInvoke = [&] { ++fired; };
    banner->SetActive(true);
    rt.Advance(3, 0.1);
    EXPECT_EQ(fired, 1);
    banner->SetActive(false);
    banner->SetActive(true);
    auto_invoke->_useRealtime = true;
    // The hide drops the wait begun by the previous show, and the next show starts one in
    // realtime. It can finish at time scale zero, taking the count from 1 to 2.
    banner->SetActive(false);
    banner->SetActive(true);
    rt.clock().SetTimeScale(0.0f);
    rt.Advance(3, 0.1);
    EXPECT_EQ(fired, 2);
}

TEST_F(DeferredTest, SceneLoadRoutineLoadsAdditivelySetsActiveAndCompletes) {
    rt.RegisterScene("Game", [&](Scene&) { rt.CreateGameObject("field"); });
    rt.DontDestroyOnLoad(go);
    bool completed = false;
    host->StartRoutine(SceneUtils::CRLoadSceneAsync("Game", true, true, [&] { completed = true; }));
    rt.Advance(3, 0.1);
    EXPECT_TRUE(completed);
    ASSERT_NE(rt.ActiveScene(), nullptr);
    EXPECT_EQ(rt.ActiveScene()->name(), "Game");
    // Two scenes are loaded because the additive load keeps the one that was there before.
    EXPECT_EQ(rt.LoadedScenes().size(), 2u);

    bool unloaded = false;
    host->StartRoutine(SceneUtils::CRUnloadScene("Game", [&] { unloaded = true; }));
    rt.Advance(3, 0.1);
    EXPECT_TRUE(unloaded);
    EXPECT_EQ(rt.GetSceneByName("Game"), nullptr);
}

TEST_F(DeferredTest, SceneLoadWithoutNameLogsAndNeverCompletes) {
    bool completed = false;
    Log::StartCapture();
    host->StartRoutine(SceneUtils::CRLoadSceneAsync("", true, false, [&] { completed = true; }));
    rt.Advance(2, 0.1);
    EXPECT_NE(Log::StopCapture().find("error: Invalid sceneName: "), std::string::npos);
    EXPECT_FALSE(completed);
}

namespace {
// Lets a test set the inherited stop flag directly.
class ProbeTimer : public Timer {
  public:
    void Stop(bool stop) { isStoppingTime = stop; }
};
}  // namespace

TEST_F(DeferredTest, TimerExpiresOnGameTimeAndHoldsWhileStopped) {
    ProbeTimer t;
    t.SetCooldownTime(1.0f);
    EXPECT_FALSE(t.CheckTimer());
    rt.Advance(10, 0.1);
    EXPECT_TRUE(t.CheckTimer());
    // Stopping masks even a timer that has already expired.
    t.Stop(true);
    EXPECT_FALSE(t.CheckTimer());
    t.Stop(false);
    t.StartTimer();
    // StartTimer begins a new full second: nine steps reach 0.9 and the tenth completes it.
    rt.Advance(9, 0.1);
    EXPECT_FALSE(t.CheckTimer());
    rt.Advance(1, 0.1);
    EXPECT_TRUE(t.CheckTimer());
}
