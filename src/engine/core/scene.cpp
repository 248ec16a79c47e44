/*
 * Frees a scene's root objects where GameObject is a complete type.
 */
#include "engine/core/scene.h"

#include "engine/core/game_object.h"

namespace engine {

Scene::~Scene() {
    roots_.clear();
}

}  // namespace engine
