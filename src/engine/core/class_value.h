#pragma once

#include <utility>

#include "engine/core/runtime_registry.h"

namespace engine {

// A class-wide setting or flag ("an ad is on screen, don't show the app-open ad"),
// declared as a static member with its starting value:
//
//   static inline engine::ClassValue<bool> ResumeFromAds{false};
//
// Like ClassEvent it holds only the starting value: what is set lives in the current
// runtime's registry and ends with it, so every run starts from the starting value.
// Without a runtime it reads as the starting value and setting it does nothing.
template <class T>
class ClassValue {
  public:
    constexpr explicit ClassValue(T initial) : initial_(std::move(initial)) {}
    ClassValue(const ClassValue&) = delete;

    const T& Get() const {
        RuntimeRegistry* registry = CurrentRegistry();
        if (!registry) {
            return initial_;
        }
        const Stored* stored = registry->FindAt<Stored>(this);
        return stored && stored->set ? stored->value : initial_;
    }

    void Set(T value) {
        if (RuntimeRegistry* registry = CurrentRegistry()) {
            Stored& stored = registry->At<Stored>(this);
            stored.value = std::move(value);
            stored.set = true;
        }
    }

    operator const T&() const { return Get(); }
    ClassValue& operator=(T value) {
        Set(std::move(value));
        return *this;
    }

  private:
    struct Stored {
        T value{};
        bool set = false;
    };

    const T initial_;
};

}  // namespace engine
