#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Actions posted from any thread, run on the main thread once per frame (in posting
// order). An action may post more (from any thread): those run on the next frame. An
// action that throws is logged and the rest still run.
class MainThreadDispatcher {
  public:
    void Post(std::function<void()> action);
    // Runs what was queued before the call; returns how many ran.
    size_t Drain();
    size_t Pending() const;

  private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace engine
