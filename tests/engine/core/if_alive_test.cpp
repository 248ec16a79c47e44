#include "engine/core/if_alive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"

namespace engine {
namespace {

class Listener : public Component {
  public:
    void Hear(const std::string& word) { heard.push_back(word); }
    void Ping() { heard.push_back("ping"); }
    std::vector<std::string> heard;
};

TEST(IfAliveTest, RunsTheMemberOrCallableWhileTheObjectLivesAndNothingAfter) {
    Runtime rt;
    auto* listener = rt.CreateGameObject("Listener")->AddComponent<Listener>();
    const Handle<Listener> handle(listener);
    auto hear = IfAlive(handle, &Listener::Hear);
    auto ping = IfAlive(handle, &Listener::Ping);
    int extra = 0;
    auto counted = IfAlive(handle, [&extra](Listener& live, int times) {
        extra += times;
        live.Ping();
    });
    hear(std::string("water"));
    ping();
    counted(2);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"water", "ping", "ping"}));
    EXPECT_EQ(extra, 2);

    rt.Destroy(listener->gameObject());
    rt.Frame(1.0 / 60.0);  // the destroy is flushed at the end of the frame
    hear(std::string("fire"));
    ping();
    counted(5);
    EXPECT_EQ(extra, 2);

    // A new object, wherever it lands, is not the one the callback was bound to.
    auto* next = rt.CreateGameObject("Next")->AddComponent<Listener>();
    hear(std::string("air"));
    EXPECT_TRUE(next->heard.empty());
}

}  // namespace
}  // namespace engine
