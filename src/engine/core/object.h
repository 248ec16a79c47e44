#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Identifies an object by slot and generation: once the object is freed, the slot's
// generation moves on and every old id resolves to nothing.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live object

    bool IsNone() const { return generation == 0; }
    friend bool operator==(ObjectId, ObjectId) = default;
};

// Base of everything a weak handle can name (scene objects and components).
class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }

    // The object itself, if `id` still names it.
    static Object* Resolve(ObjectId id);
    // Live objects, for leak checks in tests.
    static size_t LiveCount();

  private:
    ObjectId id_;
};

// A weak reference that reads empty once its object has been freed: the way to keep
// an object across frames or across a co_await.
template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : id_(object ? static_cast<const Object*>(object)->Id() : ObjectId{}) {}

    T* Get() const { return static_cast<T*>(Object::Resolve(id_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    ObjectId Id() const { return id_; }
    void Reset() { id_ = {}; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

  private:
    ObjectId id_;
};

}  // namespace engine
