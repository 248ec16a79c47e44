#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Korvane {

// Runs the save store's file writes on a thread of its own, one at a time, so the main
// thread never waits for the storage device.
//
// A save handed over while another is being written waits behind it; a newer one
// handed over before it has started takes its place: every save holds the whole state,
// so only the newest needs to reach the disk. Results are kept, oldest first, until the
// owner takes them; after each one `onResult` runs on the worker thread to wake the
// owner (a post to the main thread's dispatcher), never to act on the result there.
class SaveWriteWorker {
  public:
    struct Job {
        std::uint64_t serial = 0;
        std::string text;
        bool hasBackup = true;
    };
    struct Result {
        std::uint64_t serial = 0;
        bool written = false;
    };
    // Writes the save; runs on the worker thread.
    using Write = std::function<bool(std::string text, bool hasBackup)>;

    SaveWriteWorker(Write write, std::function<void()> onResult);
    // Finishes the write in flight and the one waiting behind it, then ends the thread.
    ~SaveWriteWorker();
    SaveWriteWorker(const SaveWriteWorker&) = delete;
    SaveWriteWorker& operator=(const SaveWriteWorker&) = delete;

    // Queues `job`, replacing a job that is still waiting.
    void Submit(Job job);
    // Returns once no job waits and none is being written.
    void WaitUntilIdle();
    // The results since the last call, oldest first.
    std::vector<Result> TakeResults();
    // No call of `onResult` starts after this returns (its target is about to go).
    void StopNotifying();

  private:
    void Run();

    Write _write;
    std::function<void()> _onResult;
    std::mutex _mutex;
    std::condition_variable _wake;  // a job waits, or the thread is to end
    std::condition_variable _idle;  // a write finished
    std::optional<Job> _waiting;
    bool _writing = false;
    bool _stopping = false;
    std::vector<Result> _results;
    std::thread _thread;  // last: it starts once everything above is ready
};

}  // namespace Korvane
