#pragma once

#include <string>

namespace engine {

class Clock;
class Component;
class EventSystem;
class GameObject;
class Input;
class MainThreadDispatcher;
class RoutineScheduler;

// The current runtime's parts, for code that uses one of them and not the whole runtime:
// `engine::CurrentRun::clock()` is `Runtime::Current()->clock()` without including
// runtime.h, whose every change would rebuild the unit. Each needs a current runtime, as
// `Runtime::Current()->` does. Defined with the runtime (runtime.cpp).
namespace CurrentRun {

Clock& clock();
Input& input();
EventSystem& events();
RoutineScheduler& routines();
MainThreadDispatcher& dispatcher();
// As Runtime::CreateGameObject and Runtime::Destroy.
GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);
void Destroy(GameObject* object);
void Destroy(Component* component);

}  // namespace CurrentRun
}  // namespace engine
