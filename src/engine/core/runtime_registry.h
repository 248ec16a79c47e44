#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// What a runtime owns on behalf of code that wants "one per game": manager instances,
// the plain single-instance objects, class-wide events and flags. Everything here is
// made on first use and destroyed when the runtime ends (newest first), so one test's
// runtime never sees what an earlier one left behind.
//
// Two ways in: by a type (one value per Key type; `Slot<Key, Value>()`), and by an
// address (one value per static object that stands in for it; `At<Value>(key)`).
class RuntimeRegistry {
  public:
    RuntimeRegistry() = default;
    RuntimeRegistry(const RuntimeRegistry&) = delete;
    RuntimeRegistry& operator=(const RuntimeRegistry&) = delete;
    ~RuntimeRegistry() { Clear(); }

    template <class Key, class Value>
    Value& Slot() {
        const size_t index = SlotIndex<Key>();
        if (index >= typed_.size()) {
            typed_.resize(index + 1);
        }
        if (!typed_[index]) {
            typed_[index] = Made<Value>(index, nullptr);
        }
        return *static_cast<Value*>(typed_[index]);
    }

    // Null while nothing has asked for the slot yet.
    template <class Key, class Value>
    Value* FindSlot() const {
        const size_t index = SlotIndex<Key>();
        return index < typed_.size() ? static_cast<Value*>(typed_[index]) : nullptr;
    }

    template <class Value>
    Value& At(const void* key) {
        auto [it, added] = keyed_.try_emplace(key, nullptr);
        if (added) {
            it->second = Made<Value>(kNoIndex, key);
        }
        return *static_cast<Value*>(it->second);
    }

    template <class Value>
    Value* FindAt(const void* key) const {
        const auto it = keyed_.find(key);
        return it == keyed_.end() ? nullptr : static_cast<Value*>(it->second);
    }

    // Destroys every value, newest first; a value's destructor may still reach the
    // registry (it then makes a fresh value, destroyed in the same pass).
    void Clear();

    size_t Size() const { return owned_.size(); }

  private:
    static constexpr size_t kNoIndex = static_cast<size_t>(-1);

    // Where a value is filed, so it can be unfiled before it is destroyed.
    struct Owned {
        void* value;
        void (*destroy)(void*);
        size_t index;
        const void* key;
    };

    // Slot numbers are handed out once per process, one per Key type: an id allocator,
    // not state any runtime can observe.
    static size_t NextSlotIndex();
    template <class Key>
    static size_t SlotIndex() {
        static const size_t index = NextSlotIndex();
        return index;
    }

    template <class Value>
    void* Made(size_t index, const void* key) {
        auto* value = new Value();
        owned_.push_back({value, [](void* v) { delete static_cast<Value*>(v); }, index, key});
        return value;
    }

    std::vector<void*> typed_;
    std::unordered_map<const void*, void*> keyed_;
    std::vector<Owned> owned_;
};

// The registry of the runtime that is current, or null when none runs.
RuntimeRegistry* CurrentRegistry();

}  // namespace engine
