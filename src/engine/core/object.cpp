/*
 * Keeps a process-wide table that maps each ObjectId to its live object. The constructor claims a
 * slot and stamps the id with the slot's generation, the destructor clears the slot and moves the
 * generation on, and Resolve returns a pointer only while the two generations agree.
 */
#include "engine/core/object.h"

#include <cassert>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct Registry {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty so a zero id never resolves
    std::vector<uint32_t> freeSlots;
    size_t live = 0;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

Object::Object() {
    Registry& r = TheRegistry();
    uint32_t index;
    if (!r.freeSlots.empty()) {
        index = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(r.slots.size());
        r.slots.push_back(Slot{});
    }
    r.slots[index].object = this;
    id_ = ObjectId{index, r.slots[index].generation};
    ++r.live;
}

Object::~Object() {
    Registry& r = TheRegistry();
    Slot& slot = r.slots[id_.index];
    assert(slot.object == this);
    slot.object = nullptr;
    // Once slot 1 has moved on to generation 2, the old id {1, 1} stays dead even if a new object
    // takes the slot. Zero is skipped because it means no object.
    if (++slot.generation == 0) {
        slot.generation = 1;
    }
    r.freeSlots.push_back(id_.index);
    --r.live;
}

Object* Object::Resolve(ObjectId id) {
    if (id.IsNone()) {
        return nullptr;
    }
    Registry& r = TheRegistry();
    if (id.index >= r.slots.size()) {
        return nullptr;
    }
    const Slot& slot = r.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

size_t Object::LiveCount() {
    return TheRegistry().live;
}

}  // namespace engine
