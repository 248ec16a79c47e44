/*
 * Hides a list of objects and brings them back one at a time. SetObjects records each pose,
 * OnEnable hides the objects and starts the routine, and the routine animates towards the recorded
 * poses, so the list must be set before the enable that is to reveal it.
 */
#include "game/ui/common/loading_animation.h"

#include "engine/core/game_object.h"
#include "engine/tween/shortcuts.h"

namespace Varnel {

void LoadingAnimation::SetObjects(const std::vector<engine::GameObject*>& objects) {
    _tfObjects.clear();
    for (engine::GameObject* object : objects) {
        if (object) {
            _tfObjects.push_back(
                {object, object->transform().LocalScale(), object->transform().LocalRotation()});
        }
    }
}

void LoadingAnimation::OnEnable() {
    for (const Revealed& r : _tfObjects) {
        if (engine::GameObject* object = r.object.Get()) {
            // A reveal cut short by the last deactivation must not resume.
            engine::DOKill(object, false);
            object->SetActive(false);
        }
    }
    // The routine takes its own copy of the list, so a later SetObjects cannot change the vector
    // it is walking.
    StartRoutine(Reveal(_tfObjects));
}

engine::Routine LoadingAnimation::Reveal(std::vector<Revealed> objects) {
    for (const Revealed& r : objects) {
        // Waits before looking at the object, so a destroyed one still uses up its step and the
        // later ones keep their times.
        co_await engine::WaitForSeconds{STEP_SECONDS};
        engine::GameObject* object = r.object.Get();
        if (!object) {
            continue;
        }
        object->SetActive(true);
        object->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
        object->transform().SetLocalRotation(START_ROTATION);
        auto pop = engine::NewSequence();
        pop->Append(engine::DOScale(object, r.scale, STEP_SECONDS));
        pop->Join(engine::DOLocalRotate(object, r.rotation, STEP_SECONDS));
        pop->SetTarget(object);
    }
}

}  // namespace Varnel
