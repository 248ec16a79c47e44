/*
 * Drives pointer input through whole runtime frames and compares the handler calls that come out.
 * A test places squares on objects, the raycaster reports those under the point, and the event
 * system picks a target and calls its handlers, which write "<object>.<event>" to a shared log.
 * Down, Move and Up each take a frame of their own, so state such as the pressed object has to
 * carry over between frames; Tap puts a press and a release in one frame.
 */
#include "engine/core/pointer_events.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/log.h"
#include "support/log_lines.h"

using namespace engine;

namespace {

// A square hit area on the canvas, at the object's position, with a sorting order.
class Square : public Component {
  public:
    Square(Rect r, int o) : rect(r), order(o) {}
    Rect rect;
    int order;
};

// Reports each active object whose square contains the point, in visiting order and unsorted.
// Choosing the topmost by sorting order is left to the event system, which is what the tests
// check.
class SquareRaycaster : public Raycaster {
  public:
    explicit SquareRaycaster(Runtime& rt) : rt_(rt) {}
    void Raycast(Vec2 p, std::vector<RaycastHit>& hits) override {
        rt_.ForEachObject([&](GameObject& g) {
            if (auto* s = g.GetComponent<Square>();
                s && g.activeInHierarchy() && s->rect.Contains(p)) {
                hits.push_back(RaycastHit{&g, 0, s->order});
            }
            return true;
        });
    }

  private:
    Runtime& rt_;
};

class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
  public:
    explicit Recorder(std::vector<std::string>& log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnBeginDrag(PointerEventData&) override { Add("begin"); }
    void OnDrag(PointerEventData&) override { Add("drag"); }
    void OnEndDrag(PointerEventData&) override { Add("end"); }

  private:
    void Add(const char* what) { log_.push_back(gameObject()->name() + "." + what); }
    std::vector<std::string>& log_;
};

// A press handler placed before a Recorder on the same object, so it hears each press
// first and can change the scene before the others are called.
class FirstToHear : public Component, public IPointerDownHandler {
  public:
    FirstToHear(std::vector<std::string>& log, std::function<void(FirstToHear&)> onFirstDown)
        : log_(log), onFirstDown_(std::move(onFirstDown)) {}
    void OnPointerDown(PointerEventData&) override {
        log_.push_back(gameObject()->name() + ".first down");
        // The action is taken out before it is called, so it runs on the first press only, even if
        // it throws. Later presses are just logged.
        if (auto act = std::exchange(onFirstDown_, {})) {
            act(*this);
        }
    }

  private:
    std::vector<std::string>& log_;
    std::function<void(FirstToHear&)> onFirstDown_;
};

struct PointerTest : ::testing::Test {
    // Member order matters: the log is declared before the runtime because the components keep
    // references to it, and the raycaster comes after the runtime it refers to.
    std::vector<std::string> log;
    Runtime rt;
    SquareRaycaster raycaster{rt};

    PointerTest() { rt.events().AddRaycaster(&raycaster); }
    // Runs before any member is destroyed, so the runtime never holds a pointer to a dead
    // raycaster.
    ~PointerTest() override { rt.events().RemoveRaycaster(&raycaster); }

    GameObject* Make(const std::string& name, Rect r, int order, bool handler = true) {
        GameObject* g = rt.CreateGameObject(name);
        g->AddComponent<Square>(r, order);
        if (handler) {
            g->AddComponent<Recorder>(log);
        }
        return g;
    }
    void Down(Vec2 p) {
        // The callback feeds the input as part of the frame, so the handlers have run by the time
        // this returns.
        rt.Frame(0.016, [p](Input& in) { in.FeedPointerDown(p); });
    }
    void Move(Vec2 p) {
        rt.Frame(0.016, [p](Input& in) { in.FeedPointerMove(p); });
    }
    void Up(Vec2 p) {
        rt.Frame(0.016, [p](Input& in) { in.FeedPointerUp(p); });
    }
    void Tap(Vec2 p) {  // down and up within one frame
        rt.Frame(0.016, [p](Input& in) {
            in.FeedPointerDown(p);
            in.FeedPointerUp(p);
        });
    }
};

}  // namespace

TEST_F(PointerTest, TopmostObjectTakesThePressAndTheClick) {
    Make("back", {0, 0, 200, 200}, 0);
    Make("front", {50, 50, 100, 100}, 5);
    // Inside both squares, since front covers 50 to 150 on each axis; order 5 beats order 0. The
    // point (10, 10) below lies in back alone.
    Down({60, 60});
    Up({60, 60});
    EXPECT_EQ(log, (std::vector<std::string>{"front.down", "front.up", "front.click"}));
    log.clear();
    Down({10, 10});
    Up({10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"back.down", "back.up", "back.click"}));
}

TEST_F(PointerTest, MovingPastTheThresholdDragsInsteadOfClicking) {
    Make("piece", {0, 0, 500, 500}, 0);
    Down({100, 100});
    Move({105, 100});  // under the 10-unit threshold: still a press
    // 30 units from the press, so the drag begins here and the same frame also sends the first
    // drag. The next move sends the second, and the release gives up and end but no click.
    Move({130, 100});
    Move({160, 100});
    Up({160, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"piece.down", "piece.begin", "piece.drag",
                                             "piece.drag", "piece.up", "piece.end"}));
}

TEST_F(PointerTest, ReleasingOverAnotherObjectIsNoClick) {
    Make("a", {0, 0, 100, 100}, 0);
    Make("b", {200, 0, 100, 100}, 0);
    // Keeps the 200-unit move below from becoming a drag, so the missing click can only come from
    // releasing over b. The up still goes to a, where the press began.
    rt.events().dragThreshold = 1000.0f;
    Down({50, 50});
    Move({250, 50});
    Up({250, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"a.down", "a.up"}));
}

TEST_F(PointerTest, EventGoesToTheNearestAncestorWithAHandler) {
    GameObject* button = rt.CreateGameObject("button");
    button->AddComponent<Recorder>(log);
    GameObject* label = rt.CreateGameObject("label", button);
    // The label has the hit area but no handler, and the button has the handler but no hit area,
    // so a call on the button must have climbed from child to parent.
    label->AddComponent<Square>(Rect{0, 0, 100, 100}, 0);
    Down({10, 10});
    Up({10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"button.down", "button.up", "button.click"}));
}

TEST_F(PointerTest, LockedEventSystemSendsNothing) {
    Make("a", {0, 0, 100, 100}, 0);
    rt.events().enabled = false;
    Down({10, 10});
    Up({10, 10});
    // The press and release made while locked must leave nothing pending: the next pair gives
    // exactly three calls, down, up and click.
    rt.events().enabled = true;
    EXPECT_TRUE(log.empty());
    Down({10, 10});
    Up({10, 10});
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(PointerTest, HandlerDestroyingItsObjectMidPressIsSafe) {
    GameObject* a = Make("a", {0, 0, 100, 100}, 0);
    Down({10, 10});
    rt.Destroy(a);
    // The destroy is only queued above; this frame carries it out while the pointer is still held
    // down.
    rt.Frame(0.016);
    Up({10, 10});  // the pressed object is gone: no call, no crash
    EXPECT_EQ(log, (std::vector<std::string>{"a.down"}));
}

// One change made from inside the first press, with the calls expected over two taps. The second
// tap shows what state the change left behind.
struct MidPressCase {
    const char* name;
    std::function<void(FirstToHear&)> onFirstDown;
    std::vector<std::string> expected;  // over two taps
    const char* expectedError = nullptr;
};

// In the locking case, the press already being delivered still reaches the Recorder, but the up
// and click of the first tap are dropped; after the unlock, the second tap gives all four calls.
// In the hiding case the Recorder is skipped at once, and the second tap finds no active object to
// hit.
TEST_F(PointerTest, HandlersMayChangeTheSceneMidPress) {
    const std::vector<MidPressCase> cases = {
        {"a handler that throws: the others still run",
         [](FirstToHear&) { throw std::runtime_error("handler broke"); },
         {"a.first down", "a.down", "a.up", "a.click", "a.first down", "a.down", "a.up", "a.click"},
         "OnPointerDown failed: handler broke"},
        {"a handler that locks touch: nothing follows until it is unlocked",
         [this](FirstToHear&) { rt.events().enabled = false; },
         {"a.first down", "a.down", "a.first down", "a.down", "a.up", "a.click"}},
        {"a handler that hides its object: no further calls",
         [](FirstToHear& h) { h.gameObject()->SetActive(false); },
         {"a.first down"}},
        {"a handler that disables the next one: that one is skipped",
         [](FirstToHear& h) { h.gameObject()->GetComponent<Recorder>()->SetEnabled(false); },
         {"a.first down", "a.first down"}},
    };
    for (const MidPressCase& c : cases) {
        log.clear();
        GameObject* a = rt.CreateGameObject("a");
        a->AddComponent<Square>(Rect{0, 0, 100, 100}, 0);
        // Added before the Recorder because handlers on one object are called in the order they
        // were added; the other way round, the change would come too late to affect it.
        a->AddComponent<FirstToHear>(log, c.onFirstDown);
        a->AddComponent<Recorder>(log);
        Log::StartCapture();
        Tap({10, 10});
        // Undoes the locking case so that its second tap gets through; the other cases leave this
        // flag alone.
        rt.events().enabled = true;
        Tap({10, 10});
        const auto errors = test_support::ErrorLines(Log::StopCapture());
        EXPECT_EQ(log, c.expected) << c.name;
        if (c.expectedError) {
            // Exactly one line over both taps, since the action throws on the first press only.
            EXPECT_THAT(errors, ::testing::ElementsAre(::testing::HasSubstr(c.expectedError)))
                << c.name;
        } else {
            EXPECT_THAT(errors, ::testing::IsEmpty()) << c.name;
        }
        rt.Destroy(a);
        // Flushes the destroy, so the next case's taps cannot hit this object, which covers the
        // same square.
        rt.Frame(0.016);
    }
}
