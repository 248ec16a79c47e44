// Kills a saving process with SIGKILL at random moments, many times over the same
// files: every start must load the newest save that completed before the kill (or the
// one in flight), never an older one and never a fresh record.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "save_fixture.h"

namespace {

using Json = nlohmann::ordered_json;

class KilledWhileSaving : public test_save::SaveTest {
  protected:
    // What a fresh start loads: the saved counter, or -1 for a fresh record.
    int LoadCounter() {
        std::string text = LoadRecordText();
        return text.empty() ? -1 : Json::parse(text)["counter"].get<int>();
    }

    // In a child process: saves counter, counter + 1, ... until killed, writing each
    // counter to `report` once its save has returned.
    [[noreturn]] void SaveForever(int counter, int report) {
        engine::Log::SetConsoleLevel(engine::LogLevel::Off);
        test_save::TestParticipant user("UserData");
        auto store = MakeStore();
        store->RegisterSaveData(user);
        for (;; ++counter) {
            user.Change(Json{{"counter", counter}, {"padding", std::string(4000, 'x')}});
            if (store->Save(true)) {
                [[maybe_unused]] ssize_t written = write(report, &counter, sizeof counter);
            }
        }
    }
};

TEST_F(KilledWhileSaving, EveryStartLoadsTheLastCompletedSaveOrANewerOne) {
    ASSERT_TRUE(SaveRecord(Json{{"counter", 0}}));
    std::mt19937 random(42);
    std::uniform_int_distribution<int> microseconds(200, 5000);
    int lastCompleted = 0;
    for (int round = 0; round < 200; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            SaveForever(lastCompleted + 1, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        int counter;
        while (read(pipeEnds[0], &counter, sizeof counter) == sizeof counter) {
            lastCompleted = counter;
        }
        close(pipeEnds[0]);

        engine::Log::StartCapture();
        const int loaded = LoadCounter();
        engine::Log::StopCapture();
        ASSERT_GE(loaded, lastCompleted) << "after kill " << round;
        ASSERT_LE(loaded, lastCompleted + 1) << "after kill " << round;
        lastCompleted = loaded;
    }
}

}  // namespace
