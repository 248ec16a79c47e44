/*
 * Runs posted jobs in order on one thread, with the queue and its flags guarded by a single mutex.
 * Post wakes the thread, WaitIdle waits for it to finish, and the destructor asks it to stop and
 * joins it.
 */
#include "engine/core/job_thread.h"

namespace engine {

JobThread::JobThread(Job between, std::chrono::milliseconds period)
    : between_(std::move(between)), period_(period) {}

JobThread::~JobThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void JobThread::Post(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        // Checked under the lock, so two threads posting at once cannot both start a thread.
        if (!thread_.joinable()) {
            thread_ = std::thread([this] { Run(); });
        }
    }
    wake_.notify_all();
}

void JobThread::WaitIdle() {
    std::unique_lock lock(mutex_);
    // A running job has already left the queue, so busy_ is needed as well.
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void JobThread::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        const auto ready = [this] { return stopping_ || !jobs_.empty(); };
        if (between_) {
            if (!wake_.wait_for(lock, period_, ready)) {
                // Released so that Post does not have to wait for between_.
                lock.unlock();
                between_();
                lock.lock();
                continue;
            }
        } else {
            wake_.wait(lock, ready);
        }
        if (jobs_.empty()) {
            return;  // stopping, and everything asked for is done
        }
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        job();
        lock.lock();
        busy_ = false;
        idle_.notify_all();
    }
}

}  // namespace engine
