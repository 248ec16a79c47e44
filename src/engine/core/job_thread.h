#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// Runs jobs one after another on a thread of its own, so slow calls to the outside (a
// bus, another program) never hold a frame. The thread starts with the first job: most
// runs never need it. A job may post further jobs; it must not wait for the thread
// (WaitIdle) nor destroy it. Destruction runs every job posted before it, then stops.
class JobThread {
  public:
    using Job = std::function<void()>;

    JobThread() = default;
    // `between` runs on the thread every `period` while no job waits (to read a bus for
    // signals, say), from the first job on.
    JobThread(Job between, std::chrono::milliseconds period);
    ~JobThread();
    JobThread(const JobThread&) = delete;
    JobThread& operator=(const JobThread&) = delete;

    void Post(Job job);
    // Blocks until every job posted so far has run (tests, and a mode that ends when its
    // calls are made).
    void WaitIdle();

  private:
    void Run();

    Job between_;
    std::chrono::milliseconds period_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: it starts once everything above is ready
};

}  // namespace engine
