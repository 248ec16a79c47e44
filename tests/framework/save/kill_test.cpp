// Kills a saving process with SIGKILL at random moments, many times over the same
// files: every start must load the newest save that completed before the kill (or one
// in flight), never an older one and never a fresh record. The saves are written on the
// calling thread, and on the store's worker thread as the game's autosave writes them;
// the worker is also stopped at every step of its write and killed there.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/dispatcher.h"
#include "engine/log.h"
#include "save_fixture.h"

namespace {

using Json = nlohmann::ordered_json;

class KilledWhileSaving : public test_save::SaveTest {
  protected:
    // What a fresh start loads: the saved counter, or -1 for a fresh record.
    int LoadCounter() {
        engine::Log::StartCapture();
        std::string text = LoadRecordText();
        engine::Log::StopCapture();
        return text.empty() ? -1 : Json::parse(text)["counter"].get<int>();
    }

    static Json Record(int counter) {
        return Json{{"counter", counter}, {"padding", std::string(4000, 'x')}};
    }

    // In a child process: saves counter, counter + 1, ... until killed, writing to
    // `report` the counter of every save once it is on disk. With `inBackground` the
    // store's worker writes, and the loop goes on building saves meanwhile.
    [[noreturn]] void SaveForever(int counter, int report, bool inBackground) {
        engine::Log::SetConsoleLevel(engine::LogLevel::Off);
        test_save::TestParticipant user("UserData");
        auto store = MakeStore();
        engine::MainThreadDispatcher dispatcher;
        store->RegisterSaveData(user);
        if (inBackground) {
            store->WriteInBackground(dispatcher);
        }
        store->OnSaved.Subscribe([&store, report] {
            const int saved = Json::parse(store->RecordText("UserData"))["counter"].get<int>();
            [[maybe_unused]] ssize_t written = write(report, &saved, sizeof saved);
        });
        for (;; ++counter) {
            user.Change(Record(counter));
            store->Save(true);
            dispatcher.Drain();
        }
    }

    // Forks a child running `body` with the write end of a pipe; returns the child and
    // the read end.
    template <class Body>
    std::pair<pid_t, int> Fork(Body body) {
        int pipeEnds[2];
        EXPECT_EQ(pipe(pipeEnds), 0);
        pid_t child = fork();
        EXPECT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            body(pipeEnds[1]);
        }
        close(pipeEnds[1]);
        return {child, pipeEnds[0]};
    }

    [[noreturn]] static void StayUntilKilled() {
        for (;;) {
            pause();
        }
    }

    static void Kill(pid_t child) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
};

TEST_F(KilledWhileSaving, EveryStartLoadsTheLastCompletedSaveOrANewerOne) {
    struct Mode {
        const char* what;
        bool inBackground;
        // How far a start may be ahead of the last save reported: the one in flight
        // when saves are written in turn; in the background any save built since.
        std::optional<int> aheadAtMost;
    };
    const Mode modes[] = {{"on the calling thread", false, 1}, {"on the worker", true, {}}};
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.what);
        ASSERT_TRUE(SaveRecord(Json{{"counter", 0}}));
        std::mt19937 random(42);
        std::uniform_int_distribution<int> microseconds(200, 5000);
        int lastCompleted = 0;
        for (int round = 0; round < 200; ++round) {
            auto [child, report] =
                Fork([&](int write) { SaveForever(lastCompleted + 1, write, mode.inBackground); });
            std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
            Kill(child);
            int counter;
            while (read(report, &counter, sizeof counter) == sizeof counter) {
                lastCompleted = counter;
            }
            close(report);

            const int loaded = LoadCounter();
            ASSERT_GE(loaded, lastCompleted) << "after kill " << round;
            if (mode.aheadAtMost) {
                ASSERT_LE(loaded, lastCompleted + *mode.aheadAtMost) << "after kill " << round;
            }
            lastCompleted = loaded;
        }
    }
}

// The worker stopped right before each of its file calls in turn (between the temporary
// file's write and its rename, say) and the process killed there: the next start loads
// the save before, or the one in flight once its temporary file was complete.
TEST_F(KilledWhileSaving, AKillAtAnyStepOfTheWorkersWriteLosesNothingButTheSaveInFlight) {
    ASSERT_TRUE(SaveRecord(Record(1)));
    files.Reset();
    ASSERT_TRUE(SaveRecord(Record(2)));
    const std::vector<std::string> steps = files.Calls();
    const auto lastClose = std::find(steps.rbegin(), steps.rend(), "close");
    ASSERT_NE(lastClose, steps.rend());
    const int tempComplete = static_cast<int>(steps.rend() - lastClose);  // 1-based

    for (int step = 1; step <= static_cast<int>(steps.size()); ++step) {
        SCOPED_TRACE("killed before step " + std::to_string(step) + ", " + steps[step - 1]);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        files.Reset();
        ASSERT_TRUE(SaveRecord(Record(1)));
        files.Reset();
        auto [child, stopped] = Fork([&](int write) {
            engine::Log::SetConsoleLevel(engine::LogLevel::Off);
            files.OnCall([write, step](std::string_view, int call) {
                if (call == step) {
                    const char here = 1;
                    [[maybe_unused]] ssize_t written = ::write(write, &here, 1);
                    StayUntilKilled();
                }
            });
            test_save::TestParticipant user("UserData");
            auto store = MakeStore();
            engine::MainThreadDispatcher dispatcher;
            store->RegisterSaveData(user);
            store->WriteInBackground(dispatcher);
            user.Change(Record(2));
            store->Save(true);
            StayUntilKilled();
        });
        char here = 0;
        ASSERT_EQ(read(stopped, &here, 1), 1) << "the worker never reached the step";
        Kill(child);
        close(stopped);

        const int loaded = LoadCounter();
        EXPECT_TRUE(loaded == 1 || loaded == 2) << loaded;
        if (step > tempComplete) {
            EXPECT_EQ(loaded, 2) << "the complete temporary file was lost";
        }
    }
}

}  // namespace
