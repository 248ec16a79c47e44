/*
 * Hands a manager's object to the current runtime, which must exist by then.
 */
#include "services/service_instance.h"

#include "engine/core/runtime.h"

namespace services {
namespace ServiceInstanceRuntime {

void KeepAcrossLoads(engine::GameObject& object) {
    engine::Runtime::Current()->DontDestroyOnLoad(&object);
}

void Remove(engine::GameObject& object) {
    // The object stays until the frame's end, so Register can still return false to it.
    engine::Runtime::Current()->Destroy(&object);
}

}  // namespace ServiceInstanceRuntime

}  // namespace services
