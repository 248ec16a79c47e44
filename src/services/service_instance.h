#pragma once

#include "engine/core/object.h"
#include "engine/core/runtime_registry.h"

namespace engine {
class GameObject;
}

namespace services {

// What ServiceInstance asks of the current runtime, out of line so that the managers'
// headers do not pull in the whole runtime.
namespace ServiceInstanceRuntime {
// The first manager survives scene loads.
void KeepAcrossLoads(engine::GameObject& object);
// A later one removes its own object.
void Remove(engine::GameObject& object);
}  // namespace ServiceInstanceRuntime

// The service managers (ads, remote configuration...) keep their own static instance
// rather than the framework's single-instance bases: the first one registers and
// survives scene loads, a later one removes its own object. Reads empty once the
// registered manager's object is gone. The handle lives in the runtime's registry.
template <class T>
class ServiceInstance {
  public:
    static T* Get() {
        engine::RuntimeRegistry* registry = engine::CurrentRegistry();
        return registry ? registry->Slot<ServiceInstance, engine::Handle<T>>().Get() : nullptr;
    }

    // From the manager's Awake; false when this one is a duplicate (already removed).
    static bool Register(T* self) {
        if (handle().IsAlive() && handle().Get() != self) {
            ServiceInstanceRuntime::Remove(*self->gameObject());
            return false;
        }
        handle() = self;
        ServiceInstanceRuntime::KeepAcrossLoads(*self->gameObject());
        return true;
    }

    static void Unregister(T* self) {
        engine::RuntimeRegistry* registry = engine::CurrentRegistry();
        if (registry && handle().Get() == self) {
            handle().Reset();
        }
    }

  private:
    static engine::Handle<T>& handle() {
        return engine::CurrentRegistry()->Slot<ServiceInstance, engine::Handle<T>>();
    }
};

}  // namespace services
