#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/runtime_registry.h"
#include "framework/core/type_name.h"

namespace Korvane {

// Managers reach their one instance through T::I(). Four bases, four rules:
//
//  SingletonMono<T>     placed in a scene by hand; the first one created registers,
//                       a later duplicate destroys its own object; I() never creates.
//  LazySingletonMono<T> I() finds the first active T in the loaded scenes or makes an
//                       object "[T]" carrying one.
//  LazyPersistentSingletonMono<T>  the same, and the instance survives scene loads.
//  Singleton<T>         a plain object made on first use, alive until its runtime ends.
//
// Every instance is filed in the current runtime's registry, so ending a runtime ends
// them all and the next runtime starts with none. "Alive" means the instance's object
// has not been freed: a destroyed manager reads as empty, like an empty reference.
// Without a runtime there are no managers: I() reads null.

namespace singleton_detail {
// The runtime calls the bases need, kept out of this header so that including it does
// not pull in the whole runtime.
void DestroyDuplicate(engine::Component& duplicate);
void KeepAcrossSceneLoads(engine::Component& instance);
// The first active, enabled component `matches` accepts, or null.
engine::Component* FindFirstComponent(bool (*matches)(const engine::Component&));
engine::Component* AddToNewObject(const std::string& name,
                                  engine::Component* (*add)(engine::GameObject&));
void ReportNoRuntime(const std::string& typeName);
}  // namespace singleton_detail

// The registry slot that holds T's instance handle; null without a runtime.
template <class Key, class T>
engine::Handle<T>* InstanceSlot() {
    engine::RuntimeRegistry* registry = engine::CurrentRegistry();
    return registry ? &registry->Slot<Key, engine::Handle<T>>() : nullptr;
}

template <class T>
class SingletonMono : public engine::Component {
  public:
    static T* I() {
        engine::Handle<T>* slot = InstanceSlot<SingletonMono, T>();
        return slot ? slot->Get() : nullptr;
    }
    static bool IsSingletonAlive() { return I() != nullptr; }

  protected:
    void Awake() override {
        engine::Handle<T>* slot = InstanceSlot<SingletonMono, T>();
        if (slot->IsAlive()) {
            singleton_detail::DestroyDuplicate(*this);
            return;
        }
        *slot = static_cast<T*>(this);
    }

    void OnDestroy() override {
        engine::Handle<T>* slot = InstanceSlot<SingletonMono, T>();
        if (slot && slot->Get() == this) {
            slot->Reset();
        }
    }
};

template <class T>
class LazySingletonMono : public engine::Component {
  public:
    static T* I() {
        engine::Handle<T>* slot = InstanceSlot<LazySingletonMono, T>();
        if (!slot) {
            return nullptr;
        }
        if (!slot->IsAlive()) {
            if (engine::Component* found =
                    singleton_detail::FindFirstComponent([](const engine::Component& c) {
                        return dynamic_cast<const T*>(&c) != nullptr;
                    })) {
                *slot = static_cast<T*>(found);
            } else {
                // The new component's Awake reads I() and finds itself, so it stays.
                *slot = static_cast<T*>(singleton_detail::AddToNewObject(
                    "[" + ShortTypeName<T>() + "]",
                    [](engine::GameObject& go) -> engine::Component* {
                        return go.AddComponent<T>();
                    }));
            }
        }
        return slot->Get();
    }

    static bool IsSingletonAlive() {
        engine::Handle<T>* slot = InstanceSlot<LazySingletonMono, T>();
        return slot && slot->IsAlive();
    }

  protected:
    void Awake() override {
        if (I() != this) {
            singleton_detail::DestroyDuplicate(*this);
        }
    }

    void OnDestroy() override {
        engine::Handle<T>* slot = InstanceSlot<LazySingletonMono, T>();
        if (slot && slot->Get() == this) {
            slot->Reset();
        }
    }
};

template <class T>
class LazyPersistentSingletonMono : public LazySingletonMono<T> {
  protected:
    void Awake() override {
        LazySingletonMono<T>::Awake();
        if (LazySingletonMono<T>::I() == this) {
            singleton_detail::KeepAcrossSceneLoads(*this);
        }
    }
};

template <class T>
class Singleton {
  public:
    static T* I() {
        engine::RuntimeRegistry* registry = engine::CurrentRegistry();
        if (!registry) {
            singleton_detail::ReportNoRuntime(ShortTypeName<T>());
            return nullptr;
        }
        std::unique_ptr<T>& instance = registry->Slot<Singleton, std::unique_ptr<T>>();
        if (!instance) {
            instance.reset(new T());
        }
        return instance.get();
    }

  protected:
    Singleton() = default;
};

}  // namespace Korvane
