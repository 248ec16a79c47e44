/*
 * Moves a component through its hooks with a set of flags, so that repeating a call to a Run
 * method has no further effect. Becoming active or enabled leads to RunAwake and then RunEnable;
 * the reverse leads to RunDisable. RunEnable registers the component with the runtime, and
 * RunDisable undoes that and stops its routines.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/guarded_call.h"
#include "engine/core/runtime.h"
#include "engine/log.h"

namespace engine {

Component::~Component() {
    // A component deleted while still in the live list would leave the runtime with a dangling
    // pointer.
    if (liveIndex_ >= 0) {
        if (Runtime* rt = Runtime::Current()) {
            rt->RemoveLive(this);
        }
    }
}

Transform& Component::transform() const {
    return owner_->transform();
}

bool Component::IsActiveAndEnabled() const {
    return live_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) {
        return;
    }
    // Stored even while the object is inactive, since RunEnable reads it when the object is
    // activated later.
    enabled_ = value;
    if (!owner_ || !owner_->activeInHierarchy() || destroyed_) {
        return;
    }
    if (value) {
        RunAwake();
        RunEnable();
    } else {
        RunDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner_ || !owner_->activeInHierarchy() || !enabled_ || destroyed_) {
        Log::Warning("A routine cannot start on an inactive object: ",
                     owner_ ? owner_->name() : std::string("(none)"));
        return {};
    }
    return Runtime::Current()->routines().Start(std::move(routine), Id());
}

void Component::StopRoutine(RoutineHandle handle) {
    if (Runtime* rt = Runtime::Current()) {
        rt->routines().Stop(handle);
    }
}

void Component::StopAllRoutines() {
    if (Runtime* rt = Runtime::Current()) {
        rt->routines().StopAllOf(Id());
    }
}

void Component::RunAwake() {
    if (awoken_) {
        return;
    }
    // Set before the hook, so an Awake that calls SetEnabled or SetActive cannot enter itself
    // again.
    awoken_ = true;
    GuardedCall("Awake", [this] { Awake(); });
}

void Component::RunEnable() {
    if (live_ || !enabled_ || destroyed_ || destroyRequested_) {
        return;
    }
    live_ = true;
    Runtime* rt = Runtime::Current();
    rt->AddLive(this);
    if (!started_) {
        rt->QueueStart(this);
    }
    GuardedCall("OnEnable", [this] { OnEnable(); });
}

void Component::RunDisable() {
    if (!live_) {
        return;
    }
    live_ = false;
    StopAllRoutines();
    if (Runtime* rt = Runtime::Current()) {
        rt->RemoveLive(this);
    }
    GuardedCall("OnDisable", [this] { OnDisable(); });
}

void Component::RunDestroy() {
    if (destroyed_) {
        return;
    }
    // Disabling first puts OnDisable ahead of OnDestroy, which is skipped if Awake never ran.
    RunDisable();
    if (awoken_) {
        GuardedCall("OnDestroy", [this] { OnDestroy(); });
    }
    destroyed_ = true;
}

}  // namespace engine
