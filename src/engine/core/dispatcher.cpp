/*
 * Collects actions under a mutex and runs them in batches on whichever thread calls Drain.
 */
#include "engine/core/dispatcher.h"

#include <exception>

#include "engine/log.h"

namespace engine {

void MainThreadDispatcher::Post(std::function<void()> action) {
    if (!action) {
        return;
    }
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(action));
}

size_t MainThreadDispatcher::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole queue and releasing the lock before running lets an action call Post
        // without deadlock; what it posts stays for the next Drain.
        batch.swap(queue_);
    }
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            Log::Error("Posted action failed: ", e.what());
        }
    }
    return batch.size();
}

size_t MainThreadDispatcher::Pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace engine
