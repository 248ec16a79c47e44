#include "engine/core/object.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

struct Probe : Object {
    explicit Probe(int n) : number(n) {}
    int number;
};

// A freed object's slot is given to the next object made: every handle kept from an
// earlier occupant must stay empty, however often the slot turns over.
TEST(ObjectHandle, StaysDeadAfterItsSlotIsReused) {
    auto first = std::make_unique<Probe>(0);
    const ObjectId firstId = first->Id();
    std::vector<Handle<Probe>> earlier{Handle<Probe>(first.get())};
    first.reset();

    std::unique_ptr<Probe> current;
    for (int n = 1; n <= 1000; ++n) {
        current = std::make_unique<Probe>(n);
        ASSERT_EQ(current->Id().index, firstId.index) << "the freed slot is the one reused";
        for (const Handle<Probe>& handle : earlier) {
            ASSERT_FALSE(handle.IsAlive()) << "occupant " << n;
            ASSERT_EQ(handle.Get(), nullptr);
            ASSERT_FALSE(handle == current.get());
        }
        const Handle<Probe> now(current.get());
        ASSERT_EQ(now.Get(), current.get());
        ASSERT_EQ(now->number, n);
        earlier.push_back(now);
        current.reset();
        ASSERT_FALSE(now.IsAlive());
    }
    EXPECT_FALSE(Handle<Probe>(nullptr).IsAlive());
    EXPECT_EQ(Object::Resolve(firstId), nullptr);
}

}  // namespace
}  // namespace engine
