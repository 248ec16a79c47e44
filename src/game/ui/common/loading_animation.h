#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace Varnel {

// Reveals a group of objects one after another each time its object is activated:
// object k appears 0.3 * (k + 1) s later (game time), popping from nothing up to its own
// scale while turning in from -45 degrees to its own rotation.
class LoadingAnimation : public engine::Component {
  public:
    static constexpr double STEP_SECONDS = 0.3;
    static constexpr float START_ROTATION = -45.0f;

    // The objects to reveal, in order; their current scale and rotation are the poses
    // they pop into.
    void SetObjects(const std::vector<engine::GameObject*>& objects);

  protected:
    void OnEnable() override;

  private:
    struct Revealed {
        engine::Handle<engine::GameObject> object;
        engine::Vec3 scale;
        float rotation = 0.0f;
    };
    static engine::Routine Reveal(std::vector<Revealed> objects);

    std::vector<Revealed> _tfObjects;
};

}  // namespace Varnel
