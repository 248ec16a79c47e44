#pragma once

#include <cstdint>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;
class RenderList;
class Runtime;

// Behaviour attached to a scene object. Hooks run in this order over a component's
// life: Awake (once, when its object is first active), OnEnable (each time it becomes
// active and enabled), Start (once, before its first Update, at the start of a frame),
// Update / LateUpdate / Render (each frame while active and enabled), OnDisable, and
// OnDestroy (once, at the end of the frame in which it or its object was destroyed).
//
// Routines started on a component belong to it: they stop when it is disabled, its
// object is deactivated, or it is destroyed.
class Component : public Object {
  public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Awake has run and OnDestroy has not: the component can host routines and tweens.
    bool IsAwake() const { return awoken_ && !destroyed_; }
    // Destroy was asked for; the component goes at the end of the frame.
    bool IsDestroyRequested() const { return destroyRequested_; }

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void Render(RenderList&) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class GameObject;
    friend class Runtime;

    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunDestroy();

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool destroyed_ = false;
    bool destroyRequested_ = false;
    int32_t liveIndex_ = -1;  // slot in the runtime's list of live components
};

}  // namespace engine
