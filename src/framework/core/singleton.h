#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "framework/core/type_name.h"

namespace Korvane {

// Managers reach their one instance through T::I(). Four bases, four rules:
//
//  SingletonMono<T>     placed in a scene by hand; the first one created registers,
//                       a later duplicate destroys its own object; I() never creates.
//  LazySingletonMono<T> I() finds the first active T in the loaded scenes or makes an
//                       object "[T]" carrying one.
//  LazyPersistentSingletonMono<T>  the same, and the instance survives scene loads.
//  Singleton<T>         a plain object made on first use, alive for the whole run.
//
// "Alive" means the instance's object has not been freed: a destroyed manager reads
// as empty, like an empty reference.

template <class T>
class SingletonMono : public engine::Component {
  public:
    static T* I() { return instance_.Get(); }
    static bool IsSingletonAlive() { return instance_.IsAlive(); }

  protected:
    void Awake() override {
        if (instance_.IsAlive()) {
            engine::Runtime::Current()->Destroy(gameObject());
            return;
        }
        instance_ = static_cast<T*>(this);
    }

    void OnDestroy() override {
        if (instance_.Get() == this) {
            instance_.Reset();
        }
    }

  private:
    static inline engine::Handle<T> instance_;
};

template <class T>
class LazySingletonMono : public engine::Component {
  public:
    static T* I() {
        if (!_i.IsAlive()) {
            engine::Runtime* rt = engine::Runtime::Current();
            if (T* found = rt->FindObjectOfType<T>()) {
                _i = found;
            } else {
                engine::GameObject* go = rt->CreateGameObject("[" + ShortTypeName<T>() + "]");
                // The new component's Awake reads I() and finds itself, so it stays.
                T* made = go->AddComponent<T>();
                _i = made;
            }
        }
        return _i.Get();
    }

    static bool IsSingletonAlive() { return _i.IsAlive(); }

  protected:
    void Awake() override {
        if (I() != this) {
            engine::Runtime::Current()->Destroy(gameObject());
        }
    }

    void OnDestroy() override {
        if (_i.Get() == this) {
            _i.Reset();
        }
    }

  private:
    static inline engine::Handle<T> _i;
};

template <class T>
class LazyPersistentSingletonMono : public LazySingletonMono<T> {
  protected:
    void Awake() override {
        LazySingletonMono<T>::Awake();
        if (LazySingletonMono<T>::I() == this) {
            engine::Runtime::Current()->DontDestroyOnLoad(this->gameObject());
        }
    }
};

template <class T>
class Singleton {
  public:
    static T* I() {
        static T instance;
        return &instance;
    }

  protected:
    Singleton() = default;
};

}  // namespace Korvane
