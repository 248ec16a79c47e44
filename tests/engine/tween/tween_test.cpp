/*
 * Checks tweens, sequences, shakes and easing curves by stepping a Runtime in fixed frames and
 * reading the target's values. A shortcut such as DOLocalMove creates a tween that the current
 * TweenManager then runs, and rt.Advance(n, dt) gives it n frames of dt. Expected values follow
 * from frames times step, so 5 frames of 0.1 are half of a 1.0 tween. Linear easing is set where a
 * midpoint is compared, so those numbers do not depend on the default curve.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_tweens.h"

using namespace engine;

namespace {

// Has no behaviour of its own; it gives StartRoutine a component to run on.
class Host : public Component {};

struct TweenTest : ::testing::Test {
    Runtime rt;
    // Its initialiser uses rt, so it must stay declared after it.
    GameObject* go = rt.CreateGameObject("target");

    float X() const { return go->transform().LocalPosition().x; }
};

}  // namespace

TEST_F(TweenTest, LinearMoveReachesEndExactlyAtDuration) {
    bool completed = false;
    DOLocalMove(go, {10, 0, 0}, 1.0)->SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    rt.Advance(5, 0.1);
    EXPECT_NEAR(X(), 5.0f, 1e-4);
    EXPECT_FALSE(completed);
    rt.Advance(5, 0.1);
    EXPECT_NEAR(X(), 10.0f, 1e-4);
    EXPECT_TRUE(completed);
    EXPECT_EQ(engine::TweenManager::Current()->ActiveCount(), 0u);
}

TEST_F(TweenTest, DelayHoldsTheStartAndStartValuesAreTakenAfterIt) {
    auto t = DOLocalMove(go, {10, 0, 0}, 1.0);
    t->SetEase(Ease::Linear).SetDelay(0.5);
    rt.Advance(3, 0.1);
    go->transform().SetLocalPosition({4, 0, 0});  // moved during the delay
    rt.Advance(2, 0.1);                           // delay over, first step at t=0
    EXPECT_NEAR(X(), 4.0f, 1e-4);
    rt.Advance(5, 0.1);
    // Starting from 4, half the duration covers half of the remaining 6: 4 + 3 = 7.
    EXPECT_NEAR(X(), 7.0f, 1e-4);
}

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    double at;
    float expected;
};

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    // With loops of 1.0, yoyo at 1.25 is 0.25 into the way back, 10 - 2.5 = 7.5, and the endless
    // one at 7.25 is 0.25 into its eighth loop, 2.5.
    const std::vector<LoopCase> cases = {
        {"restart mid second loop", 3, LoopType::Restart, 1.5, 5.0f},
        {"restart ends at end", 3, LoopType::Restart, 3.0, 10.0f},
        {"yoyo mid second loop", 2, LoopType::Yoyo, 1.25, 7.5f},
        {"yoyo ends at start", 2, LoopType::Yoyo, 2.0, 0.0f},
        {"yoyo three ends at end", 3, LoopType::Yoyo, 3.0, 10.0f},
        {"endless still going", -1, LoopType::Restart, 7.25, 2.5f},
    };
    for (const auto& c : cases) {
        go->transform().SetLocalPosition({0, 0, 0});
        auto t = DOLocalMove(go, {10, 0, 0}, 1.0);
        t->SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        // Adding 0.5 rounds to the nearest frame count, as a quotient such as 1.25 / 0.05 could
        // come out just under 25 and be cut to 24.
        rt.Advance(static_cast<int>(c.at / 0.05 + 0.5), 0.05);
        EXPECT_NEAR(X(), c.expected, 1e-3) << c.name;
        t->Kill();
        // A frame of zero length lets the manager deal with the kill before the next case starts,
        // without moving time on.
        rt.Frame(0.0);
    }
}

TEST_F(TweenTest, FromModeJumpsToTheGivenValueAndReturns) {
    go->transform().SetLocalScale({1, 1, 1});
    // From turns the tween round: the given 0 is applied at once, and the scale the object had, 1,
    // becomes the end.
    DOScale(go, 0.0f, 0.2)->SetEase(Ease::Linear).From();
    EXPECT_FLOAT_EQ(go->transform().LocalScale().x, 0.0f);
    rt.Advance(1, 0.1);
    EXPECT_NEAR(go->transform().LocalScale().x, 0.5f, 1e-4);
    rt.Advance(1, 0.1);
    EXPECT_NEAR(go->transform().LocalScale().x, 1.0f, 1e-4);
}

TEST_F(TweenTest, UpdateRunsEachStepAndCompleteOnceAfterTheLastUpdate) {
    std::vector<std::string> calls;
    DOLocalMove(go, {1, 0, 0}, 0.3)->OnUpdate([&] { calls.push_back("update"); }).OnComplete([&] {
        calls.push_back("complete");
    });
    rt.Advance(10, 0.1);
    // 0.3 takes three steps of 0.1; the other seven frames come after the end and must add no
    // calls.
    EXPECT_EQ(calls, (std::vector<std::string>{"update", "update", "update", "complete"}));
}

TEST_F(TweenTest, KillByTargetWithAndWithoutCompletion) {
    bool completed = false;
    DOLocalMove(go, {10, 0, 0}, 1.0)->OnComplete([&] { completed = true; });
    rt.Advance(2, 0.1);
    // Gives the number of tweens killed, and leaves the position where the last frame put it.
    EXPECT_EQ(DOKill(go), 1);
    const float stopped = X();
    rt.Advance(10, 0.1);
    EXPECT_FLOAT_EQ(X(), stopped);
    EXPECT_FALSE(completed);

    DOLocalMove(go, {20, 0, 0}, 1.0)->OnComplete([&] { completed = true; });
    // With true, the tween jumps to its end value and runs OnComplete before the call returns.
    DOKill(go, true);
    EXPECT_FLOAT_EQ(X(), 20.0f);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, HandleNamesTheTweenUntilItEnds) {
    bool completed = false;
    const TweenHandle h = DOLocalMove(go, {10, 0, 0}, 1.0)
                              ->SetEase(Ease::Linear)
                              .OnComplete([&] { completed = true; })
                              .Handle();  // the manager alone keeps the tween
    rt.Advance(5, 0.1);
    ASSERT_NE(h.Get(), nullptr);
    EXPECT_NEAR(h.Get()->Elapsed(), 0.5, 1e-9);
    h.Kill(true);
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(h.IsActive());
    rt.Frame(0.1);
    h.Kill();  // long gone: nothing happens
    EXPECT_FALSE(TweenHandle{}.IsActive());
    TweenHandle{}.Kill();
}

TEST_F(TweenTest, TargetDestroyedKillsAndInactiveTargetPauses) {
    // Keeping t lets the test ask about the tween after the manager has dropped it.
    auto t = DOLocalMove(go, {10, 0, 0}, 1.0);
    t->SetEase(Ease::Linear);
    rt.Advance(2, 0.1);
    go->SetActive(false);
    rt.Advance(5, 0.1);
    go->SetActive(true);
    // The five frames spent inactive do not count, so the move is still 0.2 of the way along and
    // goes on from there.
    EXPECT_NEAR(X(), 2.0f, 1e-4);
    rt.Advance(1, 0.1);
    EXPECT_NEAR(X(), 3.0f, 1e-4);

    rt.Destroy(go);
    rt.Frame(0.1);
    rt.Frame(0.1);
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(engine::TweenManager::Current()->ActiveCount(), 0u);
}

TEST_F(TweenTest, GameTimeTweensStopAtTimeScaleZeroRealTimeOnesDoNot) {
    GameObject* other = rt.CreateGameObject("other");
    DOLocalMove(go, {10, 0, 0}, 1.0)->SetEase(Ease::Linear);
    DOLocalMove(other, {10, 0, 0}, 1.0)->SetEase(Ease::Linear).SetRealTime();
    // Scaled time stops, but frames still bring a real step of 0.1, which moves the real-time
    // tween alone.
    rt.clock().SetTimeScale(0.0f);
    rt.Advance(5, 0.1);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_NEAR(other->transform().LocalPosition().x, 5.0f, 1e-4);
}

TEST_F(TweenTest, SequencePlacesChildrenAtAppendJoinAndInsertTimes) {
    GameObject* b = rt.CreateGameObject("b");
    std::vector<std::string> events;
    auto seq = NewSequence();
    seq->Append(DOLocalMove(go, {10, 0, 0}, 1.0));  // 0..1
    seq->Join(DOLocalMove(b, {0, 10, 0}, 0.5));     // 0..0.5
    seq->Insert(2.0, DOScale(go, 2.0f, 0.5));       // 2..2.5
    seq->InsertCallback(1.5, [&] { events.push_back("1.5"); });
    // Lands at the current end, 2.5, which the inserted scale has already pushed out past the
    // appended move; so it fires after the callback at 1.5.
    seq->AppendCallback([&] { events.push_back("end"); });
    seq->OnComplete([&] { events.push_back("complete"); });
    EXPECT_DOUBLE_EQ(seq->Duration(), 2.5);
    // Children move with the sequence, not on their own.
    EXPECT_EQ(engine::TweenManager::Current()->ActiveCount(), 1u);

    rt.Advance(10, 0.1);  // t = 1.0
    EXPECT_NEAR(X(), 10.0f, 1e-3);
    EXPECT_NEAR(b->transform().LocalPosition().y, 10.0f, 1e-3);
    EXPECT_FLOAT_EQ(go->transform().LocalScale().x, 1.0f);
    rt.Advance(5, 0.1);  // t = 1.5
    EXPECT_EQ(events, (std::vector<std::string>{"1.5"}));
    rt.Advance(10, 0.1);
    EXPECT_NEAR(go->transform().LocalScale().x, 2.0f, 1e-3);
    EXPECT_EQ(events, (std::vector<std::string>{"1.5", "end", "complete"}));
}

TEST_F(TweenTest, SequenceLoopsReplayTheirChildren) {
    auto seq = NewSequence();
    auto move = DOLocalMove(go, {10, 0, 0}, 1.0);
    move->SetEase(Ease::Linear);
    seq->Append(move);
    seq->SetLoops(2, LoopType::Restart);
    rt.Advance(15, 0.1);  // halfway through the second loop
    // 1.5 of 2.0 in total: the restart has to put the move back to its start for x to read 5
    // again.
    EXPECT_NEAR(X(), 5.0f, 1e-3);
    rt.Advance(10, 0.1);
    EXPECT_NEAR(X(), 10.0f, 1e-3);
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(TweenTest, RoutineCanAwaitATween) {
    auto* host = go->AddComponent<Host>();
    bool after = false;
    auto t = DOLocalMove(go, {1, 0, 0}, 0.5);
    // The routine reaches t and after through the lambda's captures, so wait itself must outlive
    // the routine and cannot be a temporary.
    auto wait = [&]() -> Routine {
        co_await t->AwaitCompletion();
        after = true;
    };
    host->StartRoutine(wait());
    rt.Advance(4, 0.1);
    EXPECT_FALSE(after);
    rt.Advance(2, 0.1);
    EXPECT_TRUE(after);
}

TEST_F(TweenTest, ShakeWandersWithinStrengthAndEndsWhereItStarted) {
    go->transform().SetLocalPosition({3, 4, 0});
    ShakeSettings s;
    s.duration = 0.5;
    s.strength = {0.2f, 0.2f, 0.0f};
    s.vibrato = 20;
    s.seed = 7;
    auto shake = DOShakePosition(go, s);
    float maxOffset = 0.0f;
    for (int i = 0; i < 10; ++i) {
        rt.Frame(0.05);
        const Vec3 p = go->transform().LocalPosition();
        maxOffset = std::max(maxOffset, Vec2::Distance(p.XY(), {3, 4}));
    }
    EXPECT_GT(maxOffset, 0.05f);
    // Each axis may reach 0.2, so the farthest corner is 0.2 * sqrt(2), about 0.283, plus a little
    // float slack.
    EXPECT_LE(maxOffset, 0.2f * 1.4143f + 1e-4f);
    EXPECT_EQ(go->transform().LocalPosition(), (Vec3{3, 4, 0}));
    // A vibrato of 20 over a duration of 0.5 gives 10 waypoints; the last is a zero offset, which
    // brings the target back to exactly where it was.
    EXPECT_EQ(shake->Waypoints().size(), 10u);
    EXPECT_EQ(shake->Waypoints().back(), Vec3{});
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Relies on the enum's order, with the curves to check running from Linear up to Flash. Flash
    // is left out because it can end at 0, as with two flashes below.
    for (int e = static_cast<int>(Ease::Linear); e < static_cast<int>(Ease::Flash); ++e) {
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0.0f), 0.0f, 1e-5) << e;
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1.0f), 1.0f, 1e-5) << e;
    }
}

TEST(Ease, KnownMidpoints) {
    EXPECT_NEAR(Evaluate(Ease::InQuad, 0.5f), 0.25f, 1e-6);
    EXPECT_NEAR(Evaluate(Ease::OutQuad, 0.5f), 0.75f, 1e-6);
    // The first half of this curve is 2 * t * t, so 0.25 gives 0.125; OutSine below is sin(pi /
    // 4).
    EXPECT_NEAR(Evaluate(Ease::InOutQuad, 0.25f), 0.125f, 1e-6);
    EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-6);
    EXPECT_NEAR(Evaluate(Ease::OutSine, 0.5f), 0.70710678f, 1e-6);
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);   // backs up first
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f);  // overshoots
}

TEST(Ease, FlashBlinksTheGivenNumberOfTimes) {
    // Two flashes: up to full at the middle, back to none at the end.
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.5f, 2.0f), 1.0f, 1e-5);
    EXPECT_NEAR(Evaluate(Ease::Flash, 1.0f, 2.0f), 0.0f, 1e-5);
    // 0.25 of the time is halfway through the first of two flashes, so the value is halfway up.
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.25f, 2.0f), 0.5f, 1e-5);
    // Three flashes end lit.
    EXPECT_NEAR(Evaluate(Ease::Flash, 1.0f, 3.0f), 1.0f, 1e-5);
    // A positive period fades the later flashes.
    EXPECT_LT(Evaluate(Ease::Flash, 1.0f, 3.0f, 0.5f), 1.0f);
}

TEST_F(TweenTest, AnchoredPositionTweenMovesTheRectangleAndStopsWithIt) {
    auto* rect = go->AddComponent<RectTransform>();
    rect->SetAnchoredPosition({0, 100});
    DOAnchorPos(rect, {200, 300}, 1.0)->SetEase(Ease::Linear);
    DOAnchorPosX(rect, 50, 0.5);  // a second tween on x only, finishing first
    rt.Advance(5, 0.1);
    // x is not compared here, as the shorter tween has been writing to it as well; y is 100 + 200
    // * 0.5 = 200.
    EXPECT_NEAR(rect->AnchoredPosition().y, 200.0f, 1e-3);
    rt.Advance(5, 0.1);
    EXPECT_NEAR(rect->AnchoredPosition().x, 200.0f, 1e-3);
    EXPECT_NEAR(rect->AnchoredPosition().y, 300.0f, 1e-3);
    DOSizeDelta(rect, {10, 10}, 1.0);
    rt.Destroy(go);
    rt.Advance(3, 0.1);  // destroyed with its target: no crash, nothing left running
    EXPECT_EQ(engine::TweenManager::Current()->ActiveCount(), 0u);
}
