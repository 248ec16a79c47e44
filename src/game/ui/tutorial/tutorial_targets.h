#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"

namespace engine {
class GameObject;
}

namespace Varnel {

// What a tutorial points at: an object on screen and, for an element tile, the element
// it shows.
struct TutorialTarget {
    engine::GameObject* object = nullptr;
    std::string elementId;

    explicit operator bool() const { return object != nullptr; }
};

// The meeting point between the screens and the tutorials drawn over them. A screen
// publishes the things a tutorial points at under the names below when it builds its
// view (objects are held weakly, so a destroyed view simply stops answering); a tutorial
// looks a name up when it needs it. A name nobody published, or whose object is gone or
// hidden, finds nothing and the tutorial falls back to its own layout.
//
// Main thread only.
namespace TutorialTargets {

// The endless screen's library button: the library tutorial's first step sits over it.
inline constexpr const char* ENDLESS_LIBRARY_BUTTON = "EndlessMenu/LibraryButton";
// The library tile the library tutorial's last step points at (the last tile of the
// library's second row) with its element id. Tiles are recycled by the scroll list, so
// the library publishes a provider that answers with the tile showing that row now.
inline constexpr const char* LIBRARY_TUTORIAL_ELEMENT = "LibraryMenu/TutorialElement";

using Provider = std::function<TutorialTarget()>;

// A fixed object; replaces whatever the name had.
void Publish(const std::string& name, engine::GameObject& object, std::string elementId = {});
// An answer worked out at each lookup; replaces whatever the name had. The provider must
// stay safe to call after its screen is gone (capture handles, not pointers) or be
// withdrawn when the screen is destroyed.
void PublishProvider(const std::string& name, Provider provider);
void Withdraw(const std::string& name);
// The target now, or an empty one when the name has nothing alive and active in the
// hierarchy.
TutorialTarget Find(const std::string& name);

// Where a UI object's rectangle centre is, on the canvas (y down) and in play field world
// units (y up, through the main camera). The combine tutorial takes world positions.
engine::Vec2 CanvasCentreOf(const engine::GameObject& object);
engine::Vec2 WorldPositionOf(const engine::GameObject& object);

}  // namespace TutorialTargets
}  // namespace Varnel
