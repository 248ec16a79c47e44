#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {
class GameObject;
}

namespace Varnel {

// The meeting point between the screens and the tutorials drawn over them. A screen
// publishes the things a tutorial points at under the names below when it builds its
// view (objects are held weakly, so a destroyed view simply stops answering); a tutorial
// looks a name up when it needs it. A name nobody published, or whose object is gone or
// hidden, finds nothing and the tutorial falls back to its own layout.
//
// Main thread only.
namespace TutorialTargets {

// The endless screen's library button: the library tutorial's first step draws its own
// library button over it.
inline constexpr const char* ENDLESS_LIBRARY_BUTTON = "EndlessMenu/LibraryButton";

// Replaces whatever the name had.
void Publish(const std::string& name, engine::GameObject& object);
void Withdraw(const std::string& name);
// The object now, or null when the name has nothing alive and active in the hierarchy.
engine::GameObject* Find(const std::string& name);

// Where a UI object's rectangle centre is, on the canvas (y down) and in play field world
// units (y up, through the main camera). The combine tutorial takes world positions.
engine::Vec2 CanvasCentreOf(const engine::GameObject& object);
engine::Vec2 WorldPositionOf(const engine::GameObject& object);

}  // namespace TutorialTargets
}  // namespace Varnel
