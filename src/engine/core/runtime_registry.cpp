#include "engine/core/runtime_registry.h"

#include <atomic>

#include "engine/core/class_event.h"
#include "engine/log.h"

namespace engine {

size_t RuntimeRegistry::NextSlotIndex() {
    static std::atomic<size_t> next{0};
    return next.fetch_add(1);
}

void RuntimeRegistry::Clear() {
    // One at a time, newest first: a value being destroyed still finds the older ones.
    while (!owned_.empty()) {
        const Owned last = owned_.back();
        owned_.pop_back();
        if (last.index != kNoIndex) {
            typed_[last.index] = nullptr;
        } else {
            keyed_.erase(last.key);
        }
        last.destroy(last.value);
    }
}

void ReportSubscribeWithoutRuntime() {
    Log::Error(
        "A class-wide event was subscribed to with no runtime running; the listener is dropped");
}

}  // namespace engine
